/*
 * Fills a column with the cards of one level's stages and acts on taps. Start picks the level,
 * GetStageData_load takes the rows from the cache or the server, and both ways meet in
 * GetStageDataRetreive, which also serves later reloads and so updates cards that exist already.
 * After drawing, a stored stage is entered at once if that was asked for; otherwise the first list
 * is revealed. A tap enters an open stage, offers a locked one for coins or explains the lock. The
 * level, the stage and the flags that steer this are stored settings, so the order in which they
 * are read and reset matters.
 */
#include "study/stages/stage_load_control.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/coins/purchase.h"
#include "core/text/text_functions.h"
#include "study/map/level_list.h"
#include "study/map/new_learner_guide.h"
#include "study/review/review_popups.h"
#include "study/steps/stage_detail_view.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kCost{"011"};
constexpr MessageCode kUseCoinsTitle{"013"};
constexpr MessageCode kNotBegun{"048"};
constexpr MessageCode kStage{"049"};
constexpr MessageCode kSteps{"050"};
constexpr MessageCode kLocked{"051"};
constexpr MessageCode kCleared{"060"};
constexpr MessageCode kAskToOpenStage{"Q014"};

constexpr Rgb kLockedCard{230, 230, 230};
constexpr Rgb kProgressText{135, 146, 167};
constexpr Rgb kClearedText{255, 120, 1};
constexpr double kFullBarWidth = 1200;
constexpr double kLeastTitleHeight = 180;
constexpr double kTitlePadding = 20;
constexpr double kBannerRoom = 150;

constexpr LayoutShift kListShifts[] = {{"LevelTopInfo", Shift::Up + Shift::Wider},
                                       {"LevelImage", Shift::Wider},
                                       {"ScrollView", Shift::Up + Shift::Taller + Shift::Wider}};

bool IsOpen(const Record& stage) { return stage.Text("stage_enable") == "1"; }

// 0 unless the stage is locked and can be bought.
int PriceOf(const Record& stage) {
  // A negative quantity counts as no price, so such a stage is locked and not for sale.
  return IsOpen(stage) ? 0 : std::max(stage.Number("enter_quantity"), 0);
}

void DrawProgress(Element& status, const StageProgress& progress) {
  status.SetText(progress.text);
  status.SetTextColor(progress.rate >= 1 ? kClearedText : kProgressText);
  // At rate 0 the bar is hidden altogether. Otherwise its width is a share of the full 1200: a
  // rate of 0.25 gives 300.
  status.SetShown("StatusImage", progress.rate > 0);
  status.SetShown("ProgressImage", progress.rate > 0);
  status["ProgressImage"].SetWidth(progress.rate * kFullBarWidth);
}

}  // namespace

// A locked stage for sale gets no text, as its card shows the price instead. For an open one with
// 3 of 12 steps done the rate is 0.25. The cleared test comes first, so the division is reached
// only with done above 0 and below total, hence never with a total of 0.
StageProgress ProgressOf(const Record& stage) {
  if (!IsOpen(stage)) return {PriceOf(stage) > 0 ? QString() : kLocked};
  const int done = stage.Number("step_complete_count");
  const int total = stage.Number("step_count");
  if (done >= total) return {kCleared, 1};
  if (done <= 0) return {kNotBegun};
  return {QString("%1 /  %2 ").arg(done).arg(total) + kSteps, double(done) / total};
}

// ---- Loading

void stage_load_control::Start() {
  // Without ads the list takes over the room kept for the banner.
  if (AreAdsRemoved()) Child("ScrollView").Grow(0, kBannerRoom);
  // A flag left from an earlier visit would otherwise bring up a review window with the first
  // request below.
  SetStageClearNowYN("N");
  LogEvent("enter_study");

  // A card of my page names its level, which need not be the one entered last.
  const Record card = Record::Parse(IsEnteredFromMyCard() ? GetMyCardStageInfo() : QString());
  const Record level = card.IsObject() ? card : Record::Parse(GetEnterLevelInfo());
  if (!level.IsObject()) return Scene::Load("1_lobby");
  // The list stays out of sight while a stage from my page may be entered directly.
  // EnterStoredStageIfAsked opens it if none is.
  if (card.IsObject()) Self().Park();
  GetStageData_load(level);
}

void stage_load_control::GetStageData_load(const Record& level) {
  RequestStudyLevel = level.Id("level_seq");
  // The stored record is as old as the tap that stored it, so the cached one knows better.
  SetLevelHeaderView(CachedLevel(RequestStudyLevel).value_or(level));
  if (!IsNeedStageDataFromServer(RequestStudyLevel)) {
    return GetStageDataRetreive(GetStageDataFromCache(RequestStudyLevel));
  }
  // Stays up until EnterStoredStageIfAsked reveals the first list or Enter opens a stage.
  LoadingView::Show();
  GetStageDataServer();
}

void stage_load_control::GetStageData_Reload() {
  // While the cache is fresh the cards are left alone. The header is refreshed either way.
  if (IsNeedStageDataFromServer(RequestStudyLevel)) GetStageDataServer();
  RefreshLevelHeader();
}

void stage_load_control::ReloadAfterClear() {
  GetStageDataServer();
  RefreshLevelHeader();
}

void stage_load_control::GetStageDataServer() {
  // Each request for the list is also the moment to ask for a review. Without a new stage clear
  // the call returns at once.
  SetReviewPopup();
  // The level is bound to the request, so the reply is cached under the level it was asked for,
  // even if RequestStudyLevel has changed since.
  Post("/stage/get/list", Envelope::Full({{"level_seq", RequestStudyLevel}}),
       std::bind_front(&stage_load_control::GetStageDataServerCallBack, this, RequestStudyLevel));
}

void stage_load_control::GetStageDataServerCallBack(const QString& level_seq, const Reply& reply) {
  if (!OkOrErrorScene(reply)) return;
  const Rows stages = reply.List();
  // An empty list is not cached, as its time stamp would make it pass for fresh data.
  // GetStageDataRetreive then leaves for the lobby.
  if (!stages.empty()) {
    SetStageDataCache(level_seq, stages);
    SetStageDateTimeFromServer(level_seq);
  }
  GetStageDataRetreive(stages);
}

void stage_load_control::RefreshLevelHeader() {
  RefreshLevels(*this, [this] {
    // A level missing from the cache leaves the header as it was.
    if (const auto level = CachedLevel(RequestStudyLevel)) SetLevelHeaderView(*level);
  });
}

void stage_load_control::SetLevelHeaderView(const Record& level) {
  Self().SetText("LevelName", level.Text("level_name"));
  Self().SetText("StageCount", level.Id("stage_count"));
  Self().SetText("CompleteStageCount", level.Id("stage_complete_count"));
  const QString picture = level.Text("level_image_name2");
  // The exchange stores the new name and compares the old one, so a refresh with the same picture
  // does not load it again.
  if (std::exchange(level_image_name_pre, picture) != picture)
    ShowPicture(Child("LevelImage"), picture);
}

// ---- The cards

void stage_load_control::GetStageDataRetreive(const Rows& stages) {
  if (stages.empty()) return Scene::Load("1_lobby");
  // A new learner sees just the first stage, even if the server sent 12. Enter ends that state.
  const int shown = IsNewLearner() ? 1 : int(stages.size());
  for (int index = 0; index < shown; ++index) {
    Element& card = CardOf(stages[index]);
    // Puts reused and new cards alike in the order of the server's list.
    card.SetSiblingIndex(index);
    FillCard(card, stages[index], index + 1);
    // The click handler holds a copy of the record, so it is set anew with each update; a stage
    // just bought would otherwise still react as locked.
    BindCard(card, stages[index]);
  }
  ShowGuideToNewLearner();
  EnterStoredStageIfAsked();
}

// A card is built once and then updated in place.
Element& stage_load_control::CardOf(const Record& stage) {
  // The name carries the stage's id and is the key by which a later update finds the card.
  const QString name = "Stage_ChildInstance" + stage.Id("stage_seq");
  Element& column = Child("StageCards");
  if (Element* existing = column.Find(name)) return *existing;

  Element& card = column.Instantiate("Prefab/StageCard");
  card.SetName(name);
  // The shifts and the picture are applied only when the card is made; FillCard sets what may
  // change later.
  ApplyShift(card, Shift::Wider);
  ApplyShift(card["StageBackImage"], Shift::Wider);
  ShowPicture(card["StageImage"], stage.Text("stage_image_name1"));
  return card;
}

void stage_load_control::FillCard(Element& card, const Record& stage, int position) {
  const QString title = stage.Text("stage_name");
  card.SetText("StageName", kStage + " " + QString::number(position));
  card.SetText("StageHotspotName", stage.Text("stage_hotspot_name"));
  card.SetText("StageTitle", title);
  // The title grows with its text but keeps a least height: a text of 140 gives 160 and is raised
  // to 180, one of 200 gives 220.
  card["StageTitle"].SetHeight(
      std::max(GetDesiredHeight(card["StageTitle"], title) + kTitlePadding, kLeastTitleHeight));
  card.SetShown("Lock", !IsOpen(stage));
  card.SetShown("StageBonus5", stage.Id("present_amount") == "5");
  card.SetShown("StageBonus10", stage.Id("present_amount") == "10");
  card.SetShown("SpecialMovieImage", stage.Flag("special_movie"));
  card.SetShown("NewImage", stage.Flag("NewStage"));
  card.SetShown("CoinBlock", PriceOf(stage) > 0);
  card.SetText("CoinBlock", Spaced(stage.Id("enter_quantity"), kCoinsUnit));
  card.SetTint(IsOpen(stage) ? kWhite : kLockedCard);
  DrawProgress(card["ProgressStatus"], ProgressOf(stage));
}

void stage_load_control::BindCard(Element& card, const Record& stage) {
  // The record is captured by value because the rows it comes from need not outlive the drawing.
  // The tests mirror the card's look: open, for sale, or locked without a price.
  card.SetOnClick(this, [this, stage, &card] {
    if (IsOpen(stage)) return onClick_btnEntry(stage, &card);
    if (PriceOf(stage) > 0)
      return onClick_btnBuy_GameItem(stage.Id("game_item_seq"), PriceOf(stage));
    onClick_btnRockHelp_Open(&card);
  });
}

void stage_load_control::EnterStoredStageIfAsked() {
  const bool is_asked = GetEnterAutoContinue() == "Y";
  // Reset before it is acted on, so that the next reload does not enter the stage a second time.
  SetEnterAutoContinue("N");
  const Record stage =
      Record::Parse(IsEnteredFromMyCard() ? GetMyCardStageInfo() : GetEnterStageInfo());
  if (is_asked && stage.IsObject()) {
    LoadingView::Show();
    return onClick_btnEntry(stage, nullptr);
  }
  // Only the first list is awaited behind the loading view; later it may be a lesson's.
  if (std::exchange(is_first_list_, false)) {
    LoadingView::Hide();
    Self().Open();
  }
}

// ---- Taps

void stage_load_control::onClick_btnEntry(const Record& stage, Element* card) {
  // A list that arrives from now on must neither open this view over the steps nor take down their
  // loading view.
  is_first_list_ = false;
  // A second tap during the delay starts no second entry; the first stage tapped wins. The card is
  // null when the stage is entered without a tap.
  if (!entry_.IsRunning()) entry_ = After(kPressDelay, [this, stage] { Enter(stage); });
  Pulse(card, Click::Audible);
}

void stage_load_control::Enter(const Record& stage) {
  if (IsNewLearner()) {
    SetNewUser("N");
    // So that the way back fetches the list, and with it shows every card.
    Server_Data_Collection->Stage_Server_GetDateTime_Cache[RequestStudyLevel].MarkStale();
  }
  // From here on only a clear made in the stage now entered can set the flag.
  SetStageClearNowYN("N");
  // Coming from my page, the stage entered last from the list stays stored as it was.
  if (!IsEnteredFromMyCard()) SetEnterStageInfo(stage.ToString());
  BannerViewControl::AdMobBannerHide();
  LoadingView::Hide();

  auto& steps = stage_detail_view::Current();
  // The back button of the steps does nothing while this is false.
  steps.IsStepActiveMode = true;
  steps.Self().Open();
  steps.GetStepData_Load(stage);
  Self().Park();
}

void stage_load_control::onClick_btnBuy_GameItem(const QString& item_seq, int price) {
  const QString cost = kCost + "：" + Spaced(QString::number(price), kCoinsUnit);
  Ask(
      {kUseCoinsTitle, kAskToOpenStage + "\n (" + cost + ")"},
      [this, item_seq] { BuyGameItem(item_seq); }, "WindowBuyStagePopUp");
}

void stage_load_control::BuyGameItem(const QString& buy_gameitem_seq) {
  // The first callback makes the cached list count as stale, and the second reloads it. Without
  // the first, GetStageData_Reload could find the cache fresh and leave the bought stage locked.
  BuyWithCoins(
      *this, buy_gameitem_seq, [this] { SetStageClearServerTimeClear(RequestStudyLevel); },
      [this] { GetStageData_Reload(); });
}

void stage_load_control::onClick_btnRockHelp_Open(Element* card) {
  AfterPress(card, Click::Audible, [] { ShowPanel("WindowStageRockHelp"); });
}

void stage_load_control::onClick_btnBack(Element* image) {
  AfterPress(image, Click::Audible, [] {
    LoadingView::Show();
    Scene::Load("5_main");
  });
}

leveltopview_layout_resize::leveltopview_layout_resize() : LayoutAdjuster(kListShifts) {}

}  // namespace velomar
