/*
 * Shows seven rankings on one screen, each described by an entry of kRankingTabs whose member
 * pointers say where its rows, its fetch time and the learner's own figures are kept. Choosing a
 * tab stores it in chosen_ and, after the press delay, either draws the cached rows or requests
 * them; a good reply fills the cache and is drawn by the same method. Another tab may be chosen in
 * between, so both the delayed call and the reply compare their tab with chosen_. The learner's
 * own row is filled by my_rangking_view and is left out for the VIP ranking.
 */
#include "community/ranking/rangking_view_control.h"

#include "account/profile/user_profile_setup.h"
#include "core/effects/touch_utility.h"
#include "core/prefs/preferences.h"
#include "core/text/text_functions.h"
#include "platform/device/input.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;
using Caches = ServerDataCaches;
using Times = ListFetchTimes;

constexpr MessageCode kDaysUnit{"054"};
constexpr Rgb kChosenTab{255, 169, 13};
// The VIP ranking, third in kRankingTabs, is the one the screen opens with.
constexpr int kFirstTab = 3;
constexpr int kLastRankWithMedal = 3;
// Far enough to the side to be out of sight: the empty-list marker is moved away instead of being
// hidden.
constexpr double kHiddenX = -30000;
// The list's top, and its height above the own row, with and without the ad banner below.
constexpr double kListTop = -432;
constexpr double kListHeight = 1118;
constexpr double kListHeightWithoutAds = 1268;
// Added to the list's height when the own row is not shown, so that the list fills its place.
constexpr double kOwnRowRoom = 150;
constexpr double kOwnRowLift = 150;
constexpr double kOwnRowLiftWithoutAds = 24;

constexpr LayoutShift kShifts[] = {{"HeaderbackImage", Shift::Up}, {"RangkingViewTitle", Shift::Up},
                                   {"btnBack", Shift::Up},         {"btnHelp", Shift::Up},
                                   {"crown_back", Shift::Up},      {"Body", Shift::Up}};

// Tabs count from 1 and the table from 0. Nothing is checked here, so callers must pass 1 to 7.
const RankingTab& TabOf(int number) { return kRankingTabs[number - 1]; }

// A figure that the learner keeps as text, such as "12" or "".
double Real(const QString& text) { return text.toDouble(); }

// Rounds to whole points first: 1234.5 is shown as 1235, with its digits grouped.
QString Points(double points) { return Grouped(qRound64(points)) + " pt"; }

}  // namespace

// The entries stand in tab order. One without a period sends the learner's own figure instead, so
// each entry needs one of the two. The VIP entry can leave its own-row pointers null because
// is_vip skips the own row and its last flag keeps the reply from writing to them; the point
// rankings' null figure is not read for the same two reasons: they have a period, and that flag is
// false.
const RankingTab kRankingTabs[7] = {
    {"/rangking/get/stage", &AppConstants::STAGE_COMPLETE_COUNT, nullptr,
     &Caches::Rangking_Dictionay_Cache1, &Times::SERVER_LAST_GETTIME_RANGKING1,
     Figure::StagePercent, false, "1", &AppConstants::MyRangking1, &AppConstants::MyRangking1_data,
     true},
    {"/rangking/get/continue", &AppConstants::CONTINUE_STUDY_DAYS, nullptr,
     &Caches::Rangking_Dictionay_Cache2, &Times::SERVER_LAST_GETTIME_RANGKING2, Figure::Days, false,
     "2", &AppConstants::MyRangking2, &AppConstants::MyRangking2_data, true},
    {"/rangking/get/vip", &AppConstants::STAGE_COMPLETE_COUNT, nullptr,
     &Caches::Rangking_Dictionay_Cache3, &Times::SERVER_LAST_GETTIME_RANGKING3,
     Figure::StagePercent, true, nullptr, nullptr, nullptr, false},
    // The speaking ranking keeps the learner's figures in slot 3.
    {"/rangking/get/speak", &AppConstants::SPEAK_COMPLETE_COUNT, nullptr,
     &Caches::Rangking_Dictionay_Cache4, &Times::SERVER_LAST_GETTIME_RANGKING4,
     Figure::SpeakingPercent, false, "3", &AppConstants::MyRangking3,
     &AppConstants::MyRangking3_data, false},
    {"/studypoint/get/ranking", nullptr, "day", &Caches::Rangking_Dictionay_Cache5,
     &Times::SERVER_LAST_GETTIME_RANGKING5, Figure::StudyPoints, false, "5",
     &AppConstants::MyRangking5, &AppConstants::MyRangking5_data, false},
    {"/studypoint/get/ranking", nullptr, "week", &Caches::Rangking_Dictionay_Cache6,
     &Times::SERVER_LAST_GETTIME_RANGKING6, Figure::StudyPoints, false, "6",
     &AppConstants::MyRangking6, &AppConstants::MyRangking6_data, false},
    {"/studypoint/get/ranking", nullptr, "month", &Caches::Rangking_Dictionay_Cache7,
     &Times::SERVER_LAST_GETTIME_RANGKING7, Figure::StudyPoints, false, "7",
     &AppConstants::MyRangking7, &AppConstants::MyRangking7_data, false},
};

// A total of 0 gives "0.0%" instead of a division by zero, and the share stops at 100: 45 of 120
// gives "37.5%", 130 of 120 gives "100.0%".
QString CappedPercent(qint64 part, int total) {
  const double percent = total == 0 ? 0 : std::min(100.0, 100.0 * double(part) / total);
  return QString::number(percent, 'f', 1) + '%';
}

QString ListFigure(Figure figure, const Record& row) {
  switch (figure) {
    case Figure::StagePercent:
      return CappedPercent(row.Id("complete_count").toLongLong(), AppConst->TOTAL_STATGE_COUNT);
    case Figure::Days: return row.Id("complete_count") + kDaysUnit;
    case Figure::SpeakingPercent:
      return CappedPercent(row.Id("complete_count").toLongLong(), AppConst->TOTAL_SPEAK_COUNT);
    case Figure::StudyPoints: return Points(row.Real("study_point"));
  }
  return {};
}

// The key is not the tab number: "3" is the speaking ranking, which is tab 4. An unknown key gives
// an empty text, and SetMyRangking then leaves the figure on the row as it is.
QString OwnFigure(const QString& kbn, const QString& rangking_data) {
  if (kbn == "1") return Percent(rangking_data.toInt(), AppConst->TOTAL_STATGE_COUNT);
  if (kbn == "2") return rangking_data + kDaysUnit;
  if (kbn == "3") return Percent(rangking_data.toInt(), AppConst->TOTAL_SPEAK_COUNT);
  if (kbn == "5" || kbn == "6" || kbn == "7")
    return rangking_data.isEmpty() ? "0 pt" : Points(Real(rangking_data));
  return {};
}

// ---- The screen

void rangking_view_control::Awake() { TouchUtility::SetDragThreshold(); }

void rangking_view_control::Start() {
  LoadingView::Show();
  // The own row keeps to the bottom of a tall screen, as the list keeps to its top.
  Scene::Object("MyRangkingItem")
      .SetY((AreAdsRemoved() ? kOwnRowLiftWithoutAds : kOwnRowLift) - AppConst->newPlusPosition);
  GetRangkingData_List_Start(kFirstTab);
  LogEvent("enter_rangking");
}

void rangking_view_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackSpace();
}

void rangking_view_control::GetRangkingData_List(int tab, Element* ButtonImage) {
  // Must come before chosen_ changes, since the table is indexed without a check from here on.
  if (tab < 1 || tab > std::ssize(kRankingTabs)) return;
  Pulse(ButtonImage, Click::Audible);
  GetRangkingData_List_Start(tab);
}

// Start calls this directly, so the first tab opens without the sound and pulse of a press.
void rangking_view_control::GetRangkingData_List_Start(int tab) {
  chosen_ = tab;
  for (int number = 1; number <= std::ssize(kRankingTabs); ++number) {
    Child("RangkingButton" + QString::number(number)).SetTint(number == tab ? kChosenTab : kWhite);
  }
  After(kPressDelay, [this, tab] {
    // Pressing tab 1 and then tab 2 within the delay leaves chosen_ at 2, so the call for tab 1
    // stops here and sends no request.
    if (tab != chosen_) return;
    LoadingView::Show();
    if (IsNeedDataFromServer(tab)) return GetRangkingDataServer(tab);
    GetRangkingDataRetreive(tab);
  });
}

bool rangking_view_control::IsNeedDataFromServer(int tab) const {
  // The dot before fetched binds tighter than ".*", so the member pointer is taken from the tab's
  // entry first and then applied to AppConst.
  return ((*AppConst).*TabOf(tab).fetched).IsOlderThan(AppConstants::SERVER_IDLE_MMINITUES);
}

// The point rankings name their period; the others send the learner's own figure.
void rangking_view_control::GetRangkingDataServer(int tab) {
  const RankingTab& form = TabOf(tab);
  const Record fields = form.period != nullptr
                            ? Record{{"ranking_period", form.period}}
                            : Record{{"rangking_data", (*AppConst).*form.own_figure}};
  Post(form.path, Envelope::FullWithNumber(fields),
       [this, tab](const Reply& reply) { RangkingDataLoadCallBack(tab, reply); });
}

void rangking_view_control::RangkingDataLoadCallBack(int tab, const Reply& reply) {
  // A failed request leads to the error scene even if its tab has been left. A refusal touches
  // neither the cache nor the fetch time, so the tab asks again when it is next chosen.
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (reply.Result() != "OK") {
    // The reply of a tab that has been left must not hide the view, because the open tab may still
    // be loading.
    if (tab == chosen_) LoadingView::Hide();
    return;
  }
  const RankingTab& form = TabOf(tab);
  ((*AppConst).*form.fetched).Stamp();
  Rows& cache = (*Server_Data_Collection).*form.cache;
  cache = reply.List();
  // An empty ranking leaves the learner's rank and figure as they were. So does a "value" that is
  // no whole number, but for the rank alone: the figure is copied in any case, so that the own row
  // shows it as it stood at this fetch.
  if (form.takes_own_rank && !cache.empty()) {
    bool is_number = false;
    const QString rank = reply.json().Text("value");
    rank.toInt(&is_number);
    if (is_number) (*AppConst).*form.own_rank = rank;
    (*AppConst).*form.own_data = (*AppConst).*form.own_figure;
  }
  // A reply for a tab that the learner has left is kept, and drawn when the tab comes back.
  if (tab == chosen_) GetRangkingDataRetreive(tab);
}

// Draws from the cache alone, which serves a fresh cache and a new reply alike. Each path that
// shows the LoadingView and gets its rows ends here, where it is hidden again.
void rangking_view_control::GetRangkingDataRetreive(int tab) {
  const RankingTab& form = TabOf(tab);
  Element& own = Scene::Object("MyRangkingItem");
  own.SetShown(!form.is_vip);
  if (!form.is_vip) {
    // The VIP entry's pointers are null, so they may be followed only inside this test.
    own.Get<my_rangking_view>()->SetMyRangking((*AppConst).*form.own_rank, form.kbn,
                                               (*AppConst).*form.own_data);
  }

  Element& list = Child("RangkingParent");
  // The old rows go first, since Instantiate adds to the list.
  list.DestroyChildren();
  for (const Record& ranked : (*Server_Data_Collection).*form.cache) {
    Element& row =
        list.Instantiate(form.is_vip ? "Prefab/VipRangkingDetail" : "Prefab/RangkingDetail");
    FillRow(row, form, ranked);
  }
  const bool is_empty = ((*Server_Data_Collection).*form.cache).empty();
  Scene::Object("NodataFound").SetX(is_empty ? 0 : kHiddenX);
  Child("crown_back").SetShown(form.is_vip);
  PlaceList(!form.is_vip);
  LoadingView::Hide();
}

void rangking_view_control::FillRow(Element& row, const RankingTab& tab, const Record& ranked) {
  const QString rank = ranked.Id("rank");
  if (!tab.is_vip) row.SetText("rangking", rank);
  Element& avatar = row["ProfileImage"];
  avatar.SetSprite("Character/" + ranked.Id("user_profile"));
  avatar.SetOnClick(
      this, [this, &avatar, user = ranked.Id("user_seq")] { OnClick_Profile(&avatar, user); });
  row.SetText("user_name", ranked.Text("user_name"));
  // Rank 2 gets "Character/Medal2" and rank 7 gets "Character/Pride". In the other rankings the
  // medal is looked up with Find, so a row template without one will do.
  if (!tab.is_vip && tab.figure != Figure::StudyPoints) {
    Element& medal = row["MedalImage"];
    medal.SetShown(true);
    medal.SetSprite(rank.toInt() <= kLastRankWithMedal ? "Character/Medal" + rank
                                                       : "Character/Pride");
  } else if (Element* medal = row.Find("MedalImage")) {
    medal->SetShown(false);
  }
  row.SetText("rangking_data", ListFigure(tab.figure, ranked));
  row.SetShown("BadgeImage", ranked.Text("badge_have_yn") == "Y");
  row.SetText("BadgeImage", BadgeTextOr(ranked.Text("badge_text")));
}

// The list grows at both ends on a tall screen. With a newPlusPosition of 20, the banner and an
// own row, the top goes from -432 to -412 and the height from 1118 to 1158, so the lower edge
// drops by 20 as well. Without an own row the height is 150 more.
void rangking_view_control::PlaceList(bool has_own_row) {
  Element& scroll = Child("ScrollView");
  // Otherwise a short ranking could open at the place where a long one was scrolled to.
  scroll.Get<ScrollView>()->ScrollToTop();
  const double height = (AreAdsRemoved() ? kListHeightWithoutAds : kListHeight) +
                        (has_own_row ? 0 : kOwnRowRoom) + 2 * AppConst->newPlusPosition;
  scroll.SetPosition({0, kListTop + AppConst->newPlusPosition});
  scroll.SetHeight(height);
}

void rangking_view_control::OnClick_Back(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [] { Scene::Load("5_main"); });
}

void rangking_view_control::OnClick_Help(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [] {
    Element& help = Scene::Object("WindowRankingHelp");
    // One line for each ranking, which read best from a common left edge.
    help["WindowsMessage2Text"].SetTextAlign(TextAlign::Left);
    help.OpenInFront();
  });
}

void rangking_view_control::OnClick_Profile(Element* ButtonImage, const QString& p_user_seq) {
  OpenProfileCard(*this, ButtonImage, p_user_seq);
}

void rangking_view_control::OnClick_BackSpace() {
  // A window found open uses up the key press; the screen is left only when there is none.
  if (ParkTopOpen({"WindowRankingHelp", kProfileCard}) != nullptr) return;
  Scene::Load("5_Main");
}

// ---- The own row

void my_rangking_view::SetMyRangking(const QString& pRangking, const QString& kbn,
                                     const QString& rangking_data) {
  // The same row serves each ranking, so whatever an earlier tab set is still there. That is why
  // every branch below sets the medal's visibility outright.
  Self().SetText("rangking", pRangking);
  Element& avatar = Child("ProfileImage");
  avatar.SetSprite("Character/" + QString::number(GetUserProfile()));
  avatar.SetOnClick(this,
                    [this, &avatar] { OnClick_Profile(&avatar, QString::number(GetUserSeq())); });
  Self().SetText("user_name", GetUserName());

  Element& medal = Child("MedalImage");
  const bool is_points = kbn == "5" || kbn == "6" || kbn == "7";
  const int total = AppConst->TOTAL_STATGE_COUNT;
  // The order decides the medal. Point rankings show none. A learner who has completed all stages
  // wears the crown whatever the rank; the test for a total above 0 keeps 0 of 0 from counting as
  // complete. Ranks 1 to 3 come next, and the lower bound matters because toInt gives 0 for an
  // empty rank, which would otherwise ask for a medal without a number.
  if (is_points) {
    medal.SetShown(false);
  } else if (total > 0 && AppConst->STAGE_COMPLETE_COUNT.toInt() >= total) {
    medal.SetSprite("Character/crown");
    medal.SetShown(true);
  } else if (pRangking.toInt() >= 1 && pRangking.toInt() <= kLastRankWithMedal) {
    medal.SetSprite("Character/Medal" + pRangking);
    medal.SetShown(true);
  } else {
    medal.SetShown(false);
  }
  if (const QString figure = OwnFigure(kbn, rangking_data); !figure.isEmpty())
    Self().SetText("rangking_data", figure);
  Self().SetShown("BadgeImage", AppConst->BADGE_HAVE_YN == "Y");
  Self().SetText("BadgeImage", BadgeTextOr(AppConst->BADGE_TEXT));
}

void my_rangking_view::OnClick_Profile(Element* ButtonImage, const QString& p_user_seq) {
  OpenProfileCard(*this, ButtonImage, p_user_seq);
}

rankinglist_layout_resize::rankinglist_layout_resize() : LayoutAdjuster(kShifts) {}

}  // namespace velomar
