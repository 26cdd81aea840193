/*
 * Shows a level's videos as a list and opens one of them in a detail panel with text, picture and
 * player. A level choice takes the rows from the cache or the server, and a press on a row hands
 * its numbers to movie_item_load, which fetches the record or reuses the last one loaded. Both
 * classes compare a reply with the latest request before showing it, so a late reply can't replace
 * a newer choice. The player's signals pause and resume the main sound around a video.
 */
#include "practice/movies/movie_load_control.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/effects/touch_utility.h"
#include "core/media/main_sound.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "lesson/video/video_player.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr int kShortDescriptionLength = 50;
constexpr double kBannerRoom = 120;
constexpr double kTextLineSpacing = 1.3;
// The detail counts as open this near its place.
constexpr double kOpenSlack = 10;

constexpr LayoutShift kListShifts[] = {{"MovieHeader", Shift::Up},
                                       {"LevelBlock", Shift::Up},
                                       {"ScrollView", Shift::Up + Shift::Taller}};
constexpr LayoutShift kDetailShifts[] = {{"MovieDetailHeader", Shift::Up},
                                         {"ScrollView", Shift::Up + Shift::Taller},
                                         {"btnChannnel", Shift::Down}};

bool IsDetailOpen() {
  // The panel is closed by parking it to the side, so its x position tells whether it is open.
  return std::abs(Scene::Object("MovieDetailView").Position().x()) < kOpenSlack;
}

}  // namespace

QString ShortDescription(const QString& slide_desc1) {
  // Line breaks are converted before the cut, so the limit applies to the text as shown. Exactly
  // 50 characters stay whole; 51 become the first 50 plus "...".
  const QString text = WithLineBreaks(slide_desc1);
  return text.size() > kShortDescriptionLength ? text.left(kShortDescriptionLength) + "..." : text;
}

// ---- The list

void movie_load_control::Awake() {
  Screen::SetNeverSleep(true);
  TouchUtility::SetDragThreshold();
}

void movie_load_control::OnDestroy() { Screen::SetNeverSleep(false); }

void movie_load_control::Start() {
  // Stays up until GetMovieDataRetreive has built the rows and hides it.
  LoadingView::Show();
  MainSound::MainSound_Play();
  if (AreAdsRemoved()) View()["ScrollView"].Grow(0, kBannerRoom);
  levels_.Load(*this, View()["LevelDropdown"],
               [this](int level_seq) { OnChanged_LevelDropdown(level_seq); });
  LogEvent("enter_movie");
}

void movie_load_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackKey();
}

void movie_load_control::OnChanged_LevelDropdown(int level_seq) {
  // Set before the cache check, because GetMovieDataServer binds this value to its callback.
  RequestLevelSeq = QString::number(level_seq);
  if (IsNeedMovieDataFromServer(RequestLevelSeq)) return GetMovieDataServer(level_seq);
  // A request for an earlier level is no longer wanted once this level's rows come from the cache.
  list_request_.Stop();
  Server_Movie_Dictionay_Cache = GetMovieDataFromCache(RequestLevelSeq);
  GetMovieDataRetreive();
}

void movie_load_control::GetMovieDataServer(int level_seq) {
  list_request_.Stop();
  list_request_ = PostWhileLoading(
      "/movie/get/list", Envelope::Full({{"level_seq", level_seq}}),
      std::bind_front(&movie_load_control::GetMovieDataServerCallBack, this, RequestLevelSeq));
}

void movie_load_control::GetMovieDataServerCallBack(const QString& level_seq, const Reply& reply) {
  // A reply without an OK status leads to the error screen, while one that fails only the second
  // test leaves the present list in place.
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk()) return;
  const Rows movies = reply.List();
  // Stored under the level that was asked for, even when another has been chosen since; only the
  // display below depends on the current choice.
  SetMovieDataCache(level_seq, movies);
  SetMovieDateTimeFromServer(level_seq);
  if (level_seq != RequestLevelSeq) return;
  Server_Movie_Dictionay_Cache = movies;
  GetMovieDataRetreive();
}

void movie_load_control::GetMovieDataRetreive() {
  Element& rows = View()["MovieRows"];
  rows.DestroyChildren();
  if (auto* scroll = View()["ScrollView"].Get<ScrollView>()) scroll->ScrollToTop();
  for (int position = 0; position < int(Server_Movie_Dictionay_Cache.size()); ++position) {
    Element& row = rows.Instantiate("Prefab/MovieRow");
    row.SetName("MovieItem" + QString::number(position));
    FillRow(row, Server_Movie_Dictionay_Cache[position], position);
  }
  LoadingView::Hide();
  // An empty list brings the notice to x 0, and one with rows parks it out of view.
  View()["NodataFound"].SetX(Server_Movie_Dictionay_Cache.empty() ? 0 : kParkingX);
}

void movie_load_control::FillRow(Element& row, const Record& movie, int position) {
  row.SetText("slide_title", movie.Text("slide_title"));
  row.SetText("slide_desc", ShortDescription(movie.Text("slide_desc1")));
  ShowPicture(row["MovieImage"], movie.Text("slide_image1"));
  row.SetShown("NewImage", movie.Text("new_open") == "Y");
  // The record is captured by value, so the handler doesn't depend on the list cache, which is
  // replaced at each level change.
  row.SetOnClick(this, [this, movie, position, &row] {
    onClick_btnMovieDetail(movie.Id("level_seq"), movie.Id("slide_detail_seq"), position, &row);
  });
}

void movie_load_control::onClick_btnMovieDetail(const QString& level_seq,
                                                const QString& slide_detail_seq, int iCurrent,
                                                Element* image) {
  AfterPress(image, Click::Silent, [level_seq, slide_detail_seq, iCurrent] {
    movie_item_load::Current().GetData_Detail(level_seq, slide_detail_seq, iCurrent);
  });
}

void movie_load_control::OnClick_BackKey() {
  // With the detail open the key only closes it; the next press leaves for the main screen.
  if (!IsDetailOpen()) return Scene::Load("5_Main");
  Scene::Object("MovieDetailView").Park();
  BannerViewControl::AdMobBannerShow();
  movie_item_load::Current().StopVideo();
}

// ---- The detail

void movie_item_load::Start() {
  if (AreAdsRemoved()) {
    Child("ScrollView").Grow(0, kBannerRoom);
    Child("btnChannnel").MoveBy(0, -kBannerRoom);
  }
  connect(&Player(), &VideoPlayer::shown, this, [] { MainSound::MainSound_Pause(); });
  // The flag drops and the main sound returns when the player reports the end, whatever brought
  // that end about.
  connect(&Player(), &VideoPlayer::ended, this, [this] {
    is_video_under_way_ = false;
    MainSound::MainSound_Play();
  });
}

VideoPlayer& movie_item_load::Player() const { return Scene::Get<VideoPlayer>("MoviePlayer"); }

void movie_item_load::GetData_Detail(const QString& level_seq, const QString& slide_detail_seq,
                                     int /*iCurrent*/) {
  // Both request fields are set before the early return, so a reply still on its way for another
  // video is recognised as outdated even when this one needs no fetch.
  RequestLevelSeq = level_seq;
  RequestSlideDetailSeq = slide_detail_seq;
  if (!LoadedSlideDetailSeq.isEmpty() && slide_detail_seq == LoadedSlideDetailSeq) {
    // The cache has a first record here, since LoadedSlideDetailSeq is set only together with a
    // non-empty reply.
    return SetDetailData(Server_Data_Dictionay_Cache.front());
  }
  detail_request_.Stop();
  detail_request_ = PostWhileLoading(
      "/slide3/get/info", Envelope::Full({{"slide_detail_seq", slide_detail_seq}}),
      std::bind_front(&movie_item_load::GetDataServerCallBack, this, slide_detail_seq));
}

void movie_item_load::GetDataServerCallBack(const QString& slide_detail_seq, const Reply& reply) {
  // A video counts as loaded only with its record, so another's never stands in for it.
  const Rows movies = reply.List();
  if (!reply.IsOk() || movies.empty()) return;
  Server_Data_Dictionay_Cache = movies;
  LoadedSlideDetailSeq = slide_detail_seq;
  // Suppose 7 is loaded, 8 is requested and 7 is opened again before the reply. Record 7 shows at
  // once; the reply for 8 then becomes the loaded record but leaves the panel alone.
  if (slide_detail_seq == RequestSlideDetailSeq) SetDetailData(movies.front());
}

void movie_item_load::SetDetailData(const Record& movie) {
  Element& picture = Child("SlideImage");
  const QString picture_name = movie.Text("slide_image2");
  // The frame is a separate element and would stand empty around a missing picture.
  Child("SlideImageFrame").SetShown(!picture_name.isEmpty());
  ShowPicture(picture, picture_name);
  Self().SetText("SlideTitle", movie.Text("slide_title"));
  Element& text = Child("SlideText");
  text.SetText(WithLineBreaks(movie.Text("slide_desc1")));
  text.SetLineSpacing(kTextLineSpacing);

  const QString link = movie.Text("slide_youtube");
  Element& play = Child("btnYoutube");
  // The link is captured by value because it belongs to this record and the handler runs after
  // this call has ended.
  play.SetTrigger(PointerEvent::Up, this, [this, link, &play] { onClick_btnPlay(link, &play); });
  Element& channel = Child("btnChannnel");
  // The channel depends on the level, not on the video, and a level without an address gets no
  // button.
  const QString address = AppConst->GetYouTubeChannel(RequestLevelSeq);
  channel.SetTrigger(PointerEvent::Up, this,
                     [this, address, &channel] { onClick_btnWebOpen(address, &channel); });
  channel.SetShown(!address.isEmpty());

  // The scroll view is shared by all videos, so it would otherwise open where the last one was
  // left.
  if (auto* scroll = Child("ScrollView").Get<ScrollView>()) scroll->ScrollToTop();
  ShowPanel(Self());
}

void movie_item_load::onClick_btnPlay(const QString& slide_youtube, Element* image) {
  Pulse(image, Click::Silent);
  // A link that yields no video id stops here, before the flag claims that a video is under way.
  if (VideoIdOf(slide_youtube).isEmpty()) return;
  // Set before Play, so that an end reported during the call isn't overwritten by a late true.
  is_video_under_way_ = true;
  Player().Play(slide_youtube);
}

// The result tells the caller whether there was a video to stop; the flag itself is cleared by the
// ended handler.
bool movie_item_load::StopVideo() {
  if (!is_video_under_way_) return false;
  Player().Stop();
  return true;
}

void movie_item_load::onClick_btnWebOpen(const QString& address, Element* image) {
  // The address is captured by value because the page opens only after the press effect.
  AfterPress(image, Click::Silent, [address] { Device::OpenAddress(address); });
}

void movie_item_load::onClick_btnBack(Element* image) {
  Pulse(image, Click::Audible);
  BannerViewControl::AdMobBannerShow();
  After(kPressDelay, [this] { Self().Park(); });
}

movielist_layout_resize::movielist_layout_resize() : LayoutAdjuster(kListShifts) {}
moviedetail_layout_resize::moviedetail_layout_resize() : LayoutAdjuster(kDetailShifts) {}

}  // namespace velomar
