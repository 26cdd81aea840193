/*
 * Lists the saved words of a level, plays their voices and opens a word in the voice-practice
 * page. A pick in the level dropdown leads to GeBookmarkDataServer(), whose reply is cached and
 * turned into rows by GetMovieDataRetreive(). All rows share one audio source, and
 * IsVoicePlayCompleted is the lock that lets one voice sound at a time. Opening a word first
 * fetches its details, then fills the page found in the scene.
 */
#include "practice/words/bookmark_data_load.h"

#include <QFileInfo>

#include "core/ads/banner_view_control.h"
#include "core/media/main_sound.h"
#include "core/media/media.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "lesson/voice/voice_page.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// Anchored heights of the word's lines, with the reading line shown and hidden.
constexpr double kHangulY = 0;
constexpr double kHangulAloneY = 50;
constexpr double kMeaningY = -80;
constexpr double kMeaningAloneY = -50;
// Saved words are phrases of the voice-practice template, which keeps their own recordings.
constexpr int kVoicePracticeTemplate = 2;
// A shorter file is no whole recording.
constexpr qint64 kSmallestRecording = 1536;

bool IsWholeRecording(const QString& path) {
  const QFileInfo file(path);
  // The limit itself passes: 1536 bytes count as whole, 1535 do not.
  return file.exists() && file.size() >= kSmallestRecording;
}

}  // namespace

void bookmark_data_load::Start() { IsVoicePlayCompleted = true; }

AudioSource& bookmark_data_load::Voices() const { return Self().Ensure<AudioSource>(); }

// ---- The list

void bookmark_data_load::GetData_List() {
  // Back_Action() starts the music again.
  MainSound::MainSound_Pause();
  BannerViewControl::AdMobBannerHide();
  levels_.Load(*this, Child("LevelDropdown"),
               [this](int level_seq) { GeBookmarkDataServer(level_seq); });
}

void bookmark_data_load::GeBookmarkDataServer(int level_seq) {
  // Set before the request goes out, because the reply is compared with it.
  RequestLevelSeq = QString::number(level_seq);
  list_request_.Stop();
  list_request_ = PostWhileLoading(
      "/myword/get/list", Envelope::Full({{"level_seq", level_seq}}),
      std::bind_front(&bookmark_data_load::GetBookmarkDataServerCallBack, this, RequestLevelSeq));
}

void bookmark_data_load::GetBookmarkDataServerCallBack(const QString& level_seq,
                                                       const Reply& reply) {
  // A reply without an OK status gives up the list for the error scene. One that fails only
  // IsOk(), or belongs to a level left since, keeps the present rows.
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk() || level_seq != RequestLevelSeq) return;
  Server_Bookmark_Dictionay_Cache = reply.List();
  GetMovieDataRetreive();
}

void bookmark_data_load::GetMovieDataRetreive() {
  // The rows go, and with them the voice that one of them plays.
  voice_.Stop();
  Voices().Stop();
  // The stopped routine cannot be counted on to call VoicePlayCompleted(). Left false, this flag
  // would make every voice button ignore its presses.
  IsVoicePlayCompleted = true;

  Element& rows = Child("BookmarkRows");
  rows.DestroyChildren();
  if (auto* scroll = Child("ScrollView").Get<ScrollView>()) scroll->ScrollToTop();
  const bool kana_hidden = GetKatakanaHidden() == "Y";
  for (int position = 0; position < int(Server_Bookmark_Dictionay_Cache.size()); ++position) {
    Element& row = rows.Instantiate("Prefab/SavedWordRow");
    row.SetName("BookmarkItem" + QString::number(position));
    FillRow(row, Server_Bookmark_Dictionay_Cache[position], position, kana_hidden);
  }
  // The notice is moved and not hidden: to 0 when there are no words, otherwise out to kParkingX.
  Child("NodataFound2").SetX(Server_Bookmark_Dictionay_Cache.empty() ? 0 : kParkingX);
}

void bookmark_data_load::FillRow(Element& row, const Record& word, int position, bool kana_hidden) {
  const QString slide_detail_seq = word.Id("slide_detail_seq");

  Element& mark = row["CompleteImageIcon"];
  mark.SetShown(word.Text("IsCompleteSlide") == "1");
  // Either source is enough, so a success in the local history counts even when the fetched list
  // does not have it.
  const bool succeeded =
      word.Number("IsVoiceSuccessSlide") == 1 ||
      ClientOperationHistory::IsOperation(ClientOperationHistory::kSlideReports, slide_detail_seq);
  mark.SetSprite(succeeded ? "Character/voice_success" : "Character/voice_fail");

  Element& hangul = row["voice_hangul"];
  hangul.SetY(kana_hidden ? kHangulAloneY : kHangulY);
  hangul.SetText(word.Text("slide_hangul1"));
  Element& meaning = row["voice_japanese"];
  meaning.SetText(word.Text("slide_kana"));
  meaning.SetY(kana_hidden ? kMeaningAloneY : kMeaningY);
  row.SetText("voice_kana", kana_hidden ? QString() : word.Text("slide_pronounce1"));

  Element& voice = row["btnVoice"];
  const QString voice_name = word.Text("voice_name1");
  voice.SetShown(!voice_name.isEmpty());
  voice.SetTrigger(PointerEvent::Up, this,
                   [this, voice_name, &voice] { onClick_btnVoice1(voice_name, &voice); });

  Element& own = row["btnMyVoice"];
  const QString recording = VoicePage::OwnRecordingOf(kVoicePracticeTemplate, slide_detail_seq);
  // Only existence is tested here; onClick_btnMyVoice() checks the size at the press, when the
  // file may have changed.
  own.SetShown(QFileInfo::exists(recording));
  own.SetTrigger(PointerEvent::Up, this,
                 [this, recording, &own] { onClick_btnMyVoice(recording, &own); });

  Element& detail = row["btnDetail"];
  // The position and the id are copied. The row is held by reference, which works because the
  // button is part of that row and goes with it.
  detail.SetTrigger(PointerEvent::Up, this, [this, position, slide_detail_seq, &row] {
    onClick_btnSlideDetail(&row, position, slide_detail_seq);
  });
}

// ---- Voices: one at a time

void bookmark_data_load::onClick_btnVoice1(const QString& voice_name, Element* button) {
  // A press during another voice is dropped, not queued.
  if (!IsVoicePlayCompleted) return;
  // Set before the routine starts, so that a voice that ends at once is not marked as playing
  // afterwards.
  IsVoicePlayCompleted = false;
  Pulse(button, Click::Silent);
  voice_ = Run(
      AudioSourceDownload(voice_name, &Voices(), button, Guard([this] { VoicePlayCompleted(); })));
}

// An own recording is played from its file only: it is never fetched, so nothing can replace it.
void bookmark_data_load::onClick_btnMyVoice(const QString& path, Element* button) {
  if (!IsVoicePlayCompleted) return;
  IsVoicePlayCompleted = false;
  Pulse(button, Click::Silent);
  // Releases the lock straight away, as no routine will run to do it.
  if (!IsWholeRecording(path)) return VoicePlayCompleted();
  voice_ =
      Run(MyVoiceDownloadSpeack(path, &Voices(), button, Guard([this] { VoicePlayCompleted(); })));
}

// ---- Into the voice-practice page

void bookmark_data_load::onClick_btnSlideDetail(Element* ButtonImage, int pCurrrent_slide_order,
                                                const QString& slide_detail_seq) {
  // Stored at the press, before the delay and the request, so it changes even if the details never
  // come.
  currrent_slide_order = pCurrrent_slide_order;
  AfterPress(ButtonImage, Click::Audible, [this, slide_detail_seq] {
    // A second word opened before the first reply replaces it, so one page opens and not two.
    detail_request_.Stop();
    detail_request_ =
        Post("/slide/get/info", Envelope::Full({{"slide_detail_seq", slide_detail_seq}}),
             [this](const Reply& reply) { GetSlideDetailDataServerCallBack(reply); });
  });
}

void bookmark_data_load::GetSlideDetailDataServerCallBack(const Reply& reply) {
  if (reply.Result() != "OK") return;
  // Every record goes to the same page, so the last one stays on it; an empty list opens nothing.
  for (const Record& slide : reply.List()) SetSlideDetailView(slide);
}

void bookmark_data_load::SetSlideDetailView(const Record& DetailData) {
  auto* page = Scene::Find<PageView>(kSavedWordView);
  // Without the page in the scene the press has no further effect.
  if (page == nullptr) return;
  MainSound::MainSound_Pause();
  page->Self().OpenInFront();
  // The level comes from this list, the step and the stage from the reply. All three are set
  // before SetDetailData(), so the page has them when it takes the details.
  page->level_seq = RequestLevelSeq;
  page->step_seq = DetailData.Id("step_seq");
  page->stage_seq = DetailData.Id("stage_seq");
  page->SetDetailData(DetailData);
}

// ---- Back

void bookmark_data_load::onClick_btnBack(Element* image) {
  Pulse(image, Click::Audible);
  BannerViewControl::AdMobBannerShow();
  After(kPressDelay, [this] { Back_Action(); });
}

void bookmark_data_load::Back_Action() {
  MainSound::MainSound_Play();
  if (GetSettingInfoEnter() == "B") {
    // The mark is used up before the scene changes, so the next way back does not follow it again.
    // Without "B" the view is only parked and the scene stays.
    SetSettingInfoEnter("");
    return Scene::Load("5_Main");
  }
  BannerViewControl::AdMobBannerShow();
  Self().Park();
}

}  // namespace velomar
