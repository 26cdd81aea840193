/*
 * Builds the pages of one step from its slide records, lays them out in a row and moves the
 * learner along it by gliding the tagged views. Records come from the cache or the server, and
 * both paths end in Slide_Action_Start, which resets the step's state, adds the pages and opens
 * the view once the pictures have settled. SlideMasterDic holds the kind of each page in order,
 * and an index past its end stands for the step-complete view, on which paging and requeueing
 * rely. Closing stops the build, destroys the pages and returns to the step view.
 */
#include "lesson/player/slide_load_control.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/effects/small_effects.h"
#include "core/media/main_sound.h"
#include "core/media/media.h"
#include "core/popups/windows.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "lesson/page/page_view.h"
#include "lesson/player/neighbours.h"
#include "lesson/player/page_kinds.h"
#include "platform/device/clock.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kPageTag[] = "ActiveSlide";
constexpr double kPageDistance = 2500;
constexpr double kGapAfterSummary = 2000;
// The pages wait hidden for their pictures, but not longer than this for each page.
constexpr double kBuildSecondsPerRecord = 0.15;
constexpr int kCheerupPageIndex = 4;
constexpr int kFewestPagesForCheerup = 10;

StepView& Steps() { return Scene::Get<StepView>("StageDetailView"); }

}  // namespace

// ---- Starting a step

void slide_load_control::GetStartSlideData_List(const QString& level_seq, const QString& stage_seq,
                                                const QString& step_seq,
                                                const QString& pCurrent_step_name) {
  RequestLevelSeq = level_seq;
  RequestStageSeq = stage_seq;
  RequestStepSeq = step_seq;
  current_step_name = pCurrent_step_name;
  // A build of the previous step may still be waiting for its pictures. Left running, it would
  // open the player in the middle of the new request.
  build_.Stop();
  if (IsNeedSlideDataFromServer(step_seq)) return GetSlideDataServer();
  build_ = Run(Slide_Action_Start(GetSlideDataFromCache(step_seq)));
}

void slide_load_control::GetSlideDataServer() {
  MainSound::MainSound_Pause();
  // The step is bound by value here, because RequestStepSeq may name another step by the time the
  // reply comes.
  PostWhileLoading(
      "/slide/get/list", Envelope::Full({{"step_seq", RequestStepSeq}}),
      std::bind_front(&slide_load_control::GetSlideDataServerCallBack, this, RequestStepSeq));
}

void slide_load_control::GetSlideDataServerCallBack(const QString& step, const Reply& reply) {
  const Rows slides = reply.IsOk() ? reply.List() : Rows();
  if (!slides.empty()) {
    SetSlideDataCache(step, slides);
    SetSlideDateTimeFromServer(step);
  }
  // A late reply for another step has still filled the cache above, but it must neither build
  // pages nor show its error over the current step.
  if (step != RequestStepSeq) return;
  // A step without pages would open on its completion and be reported done.
  if (!slides.empty()) {
    build_.Stop();
    build_ = Run(Slide_Action_Start(slides));
    return;
  }
  // Undoes the pause made before the request, as no lesson is going to open.
  MainSound::MainSound_Play();
  ReturnToStepView();
  ShowMessage({step_name, kRequestFailed});
}

Routine slide_load_control::Slide_Action_Start(Rows slides) {
  // Lives in the routine's frame, so the hold lasts across the wait for pictures until the view is
  // opened.
  const auto loading = LoadingView::Hold();
  // Unknown kinds go before anything is counted, so that the total, the page indexes and the
  // positions agree.
  std::erase_if(slides, [](const Record& slide) { return !PageKind(slide).IsKnown(); });
  ResetForStep(slides);

  const int record_count = int(slides.size());
  const bool has_summary = !SlideType2_Data_Dictionay_Cache.empty();
  const int total = record_count + (has_summary ? 1 : 0);
  for (const Record& slide : slides) {
    const PageKind kind(slide);
    AddPage(kind.ViewTemplate(), kind.Name(), total).SetDetailData(slide);
  }
  if (has_summary) {
    auto& summary =
        dynamic_cast<SummaryPage&>(AddPage("Prefab/SlideTemplate2TotalView", kSummaryKind, total));
    summary.SetHeaderData(step_number, QString::number(total));
    summary.GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
  }
  // With 12 records and a summary, the summary is the page at index 12 and x = 30000, and this
  // view lands at 12 * 2500 + 2000 = 32000. Without a summary it takes x = 30000 itself.
  PlaceStepCompleteView(record_count * kPageDistance + (has_summary ? kGapAfterSummary : 0));
  current_slide = 0;
  current_slide_name = SlideMasterDic.value(0, kStepCompleteKind);

  // Hidden until the pictures have come, which is at once when they are cached: a long step would
  // keep its first page from the learner for seconds otherwise.
  const double give_up_at = Time::SinceStart() + record_count * kBuildSecondsPerRecord;
  const auto settled = [give_up_at] {
    return PicturesOnTheirWay() == 0 || Time::SinceStart() >= give_up_at;
  };
  co_await Until(settled);
  // Counts the summary too, so nine records with one reach the ten needed for the cheer-up. Pages
  // requeued later do not raise it.
  SlideMasterDic_Count = total;
  Self().Open();
}

void slide_load_control::ResetForStep(const Rows& slides) {
  DestroyPages();
  SlideMasterDic.clear();
  IsSlideActiveMode = true;
  IsSlideIntermediate = IsSlideIntermediateAdStart = false;
  for (const char* name : {"QuizSuccessView", "QuizFailView"}) {
    auto& toast = Scene::Get<AnswerToast>(name);
    toast.SuccessCount = toast.FailCount = 0;
  }
  Server_Data_Collection->Quiz_Result_Cache.clear();

  const auto graded =
      std::ranges::find_if(slides, [](const Record& slide) { return PageKind(slide).IsGraded(); });
  IsAutoClearStep = graded == slides.end();
  // The first graded record decides: a voice practice placed before a quiz makes this false and
  // leaves swiping on. The first operand also keeps the end iterator from being dereferenced.
  IsQuizStep = !IsAutoClearStep && PageKind(*graded).IsQuiz();
  IsSwipeEnable = IsSwipeEnableOriginal = !IsQuizStep;

  SlideType2_Data_Dictionay_Cache = slides;
  std::erase_if(SlideType2_Data_Dictionay_Cache,
                [](const Record& slide) { return !PageKind(slide).IsVoicePractice(); });
}

PageView& slide_load_control::AddPage(const QString& view_template, const QString& kind,
                                      int total) {
  // Taken before the kind is appended, so it is the zero-based place of the new page. slide_number
  // below is one more than that, while this_slide_count stays zero-based.
  const int index = int(SlideMasterDic.size());
  SlideMasterDic << kind;
  Element& view = Child("SlidePages").Instantiate(view_template);
  view.SetName("Slide" + QString::number(index));
  // MoveTo finds the pages by this tag; a page without it would stay where it is when the others
  // glide.
  view.SetTag(kPageTag);
  view.SetPosition({index * kPageDistance, 0});

  auto& info = view.Ensure<slide_info>();
  info.slide_type_name = kind;
  info.slide_number = index + 1;

  auto& page = *view.Get<PageView>();
  page.step_number = step_number;
  page.step_data_index = step_data_index;
  page.total_slide_count = total;
  page.this_slide_count = index;
  page.level_seq = RequestLevelSeq;
  page.stage_seq = RequestStageSeq;
  page.step_seq = RequestStepSeq;
  return page;
}

void slide_load_control::PlaceStepCompleteView(double x) {
  Element& view = StepCompleteView();
  view.SetPosition({x, 0});
  view.SetText("StepTitle", step_name);
  view.SetText("StepDesc", WithLineBreaks(step_desc));
  auto& info = view.Ensure<slide_info>();
  info.slide_type_name = kStepCompleteKind;
  // One past the last page: with 13 pages it is 14, so moving to index 13 gives it place 14 - 1 -
  // 13 = 0.
  info.slide_number = int(SlideMasterDic.size()) + 1;
}

void slide_load_control::DestroyPages() {
  Child("SlidePages").DestroyChildren();
  // This view is kept from step to step, so it is parked while the pages built for the step are
  // destroyed.
  StepCompleteView().Park();
  StepCompleteView().Ensure<swipe_move_horizontal>().movestart = false;
}

// ---- Paging

bool slide_load_control::Next_Slide_Move() {
  // A due cheer-up takes three stages: the first call opens it and stays on the page, calls made
  // while IsCheerupPopup is set do nothing, and the next one closes it and leads to the move.
  if (!IsSlideActiveMode || current_slide_name == kStepCompleteKind) return false;
  auto& cheerup = Scene::Get<MidLessonCheerup>("WindowInterCheerup");
  if (IsCheerupDue()) {
    IsSwipeEnable = false;
    IsSlideIntermediate = IsSlideIntermediateAdStart = IsCheerupPopup = true;
    cheerup.Cheerup_Open(IsQuizStep);
    return false;
  }
  if (IsCheerupPopup) return false;
  // The flag is cleared before Cheerup_Close, which leads back into this method. Still set, it
  // would send that call into this branch again.
  if (std::exchange(IsSlideIntermediateAdStart, false)) {
    cheerup.Cheerup_Close();  // Comes back here and makes the move.
    IsSwipeEnable = IsSwipeEnableOriginal;
    return false;
  }
  MainSound::MainSound_Pause();
  // Must come before the move: if the last of 10 pages has failed, the list grows to 11 and index
  // 10 is the repeated page, not the step-complete view.
  RequeueFailedPages();
  MoveTo(current_slide + 1);
  return true;
}

bool slide_load_control::Prev_Slide_Move() {
  if (current_slide == 0 || current_slide_name == kStepCompleteKind) return false;
  MoveTo(current_slide - 1);
  return true;
}

void slide_load_control::TurnByGesture(Swipe swipe) {
  if (swipe == Swipe::None || !Self().IsOpen()) return;
  // The exchange stores the current frame and yields the earlier one. A second reader in frame 120
  // finds 120 already stored and leaves, while one in frame 121 gets through.
  if (std::exchange(last_gesture_frame_, Time::FrameCount()) == Time::FrameCount()) return;
  swipe == Swipe::Forward ? Next_Slide_Move() : Prev_Slide_Move();
}

bool slide_load_control::IsCheerupDue() const {
  // The first forward move from index 4, the fifth page, or from a later one brings it.
  // IsSlideIntermediate then holds it back until the next reset.
  return !IsSlideIntermediate && !IsRankingQuiz && current_slide >= kCheerupPageIndex &&
         SlideMasterDic_Count >= kFewestPagesForCheerup;
}

void slide_load_control::RequeueFailedPages() {
  for (PageView* page : Self().GetAllBelow<PageView>()) {
    slide_info& info = page->Info();
    if (!info.IsFirstFail || info.IsLastQuizSlide) continue;
    info.IsFirstFail = false;
    // The failed page itself is renumbered to the end, with no second view made. With 12 pages,
    // one that failed as number 4 becomes number 13 and the step-complete view 14.
    SlideMasterDic << info.slide_type_name;
    info.slide_number = int(SlideMasterDic.size());
    StepCompleteView().Ensure<slide_info>().slide_number = info.slide_number + 1;
    page->OnRequeued();
  }
}

void slide_load_control::MoveTo(int index) {
  current_slide = index;
  current_slide_name = SlideMasterDic.value(index, kStepCompleteKind);
  for (Element* view : Scene::FindTagged(kPageTag)) {
    // Places are relative to the current page: for index 3, the page numbered 4 gets 0 and the one
    // numbered 5 gets 1, which is 2500 to the right.
    const int place = view->Ensure<slide_info>().slide_number - 1 - index;
    view->Ensure<swipe_move_horizontal>().GlideTo({place * kPageDistance, view->Position().y()});
    for (Element* area : view->FindAll("ScrollView")) {
      if (auto* scroll = area->Get<ScrollView>()) scroll->ScrollToTop();
    }
  }
}

// ---- Results

void slide_load_control::Step_Auto_Compalete_Call() {
  using namespace ClientOperationHistory;
  // The history entry is written only after an accepted reply, so a failed report can be sent
  // again by a later call.
  if (IsOperation(kStepReports, RequestStepSeq)) return;
  // The learner may be in another step by the time the reply comes.
  const auto StepCompaleteCallBack = [level = RequestLevelSeq, stage = RequestStageSeq,
                                      step = RequestStepSeq](const Reply& reply) {
    if (!reply.IsOk()) return;
    SetStepClearServerTimeClear(level, stage, step);
    SetStageClearServerTimeClear(level);
    Steps().GetStepData_Reload();
    OperationAdd(kStepReports, step);
  };
  Post("/step/complete/info",
       Envelope::UserOnly({{"step_seq", RequestStepSeq}, {"stage_seq", RequestStageSeq}}),
       StepCompaleteCallBack);
}

void slide_load_control::SlideTYpe2TotalRefresh(const QString& pSlide_detail_seq,
                                                const QString& pResult) {
  for (Record& slide : SlideType2_Data_Dictionay_Cache) {
    if (slide.Id("slide_detail_seq") != pSlide_detail_seq) continue;
    // The fields are shared with the slide cache, so the result reaches it too. A skipped record
    // is also marked complete, with 3 as its result.
    slide.Set("IsCompleteSlide", "1").Set("IsVoiceSuccessSlide", pResult.toInt());
  }
  for (SummaryPage* summary : Self().GetAllBelow<SummaryPage>()) {
    summary->GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
  }
}

void slide_load_control::StageComlpleteStatusAppear(bool IsFirstClear) {
  Run(StageCheerupRoutine(IsFirstClear));
}

Routine slide_load_control::StageCheerupRoutine(bool IsFirstClear) {
  auto& cheerup = Scene::Get<StageCheerup>("WindowMyStageStatus");
  StepCompleteView().SetShown(false);
  co_await Seconds(kPressDelay);
  cheerup.CheerupSetup(IsFirstClear, AppConst->STAGE_COMPLETE_COUNT.toInt());
  co_await Seconds(kPressDelay);
  cheerup.CheerupAppear(true);
  StepCompleteView().SetShown(true);
}

// ---- Closing

void slide_load_control::onClick_btnBack(Element* ButtonImage, bool IsNextButtonClicked) {
  Pulse(ButtonImage, Click::Audible);
  Run(BackKey_Action(IsNextButtonClicked));
}

void slide_load_control::OnClick_NextStep(bool IsNextButtonClicked) {
  Run(BackKey_Action(IsNextButtonClicked));
  // The routine waits out the press delay before it closes anything, so the carousel is told to
  // move while the lesson is still up.
  Scene::Get<StepCarousel>("StageDetailView").Next_Move_Step();
}

Routine slide_load_control::BackKey_Action(bool IsNextButtonClicked) {
  co_await Seconds(kPressDelay);
  // Checked after the wait, because another press may have closed the lesson meanwhile; the second
  // routine then ends here. A cheer-up whose closing move is still due also keeps the lesson open.
  if (!IsSlideActiveMode || IsSlideIntermediateAdStart) co_return;
  if (!IsNextButtonClicked && StepCompleteView().IsOpen()) co_return;

  Dismiss();
  if (!IsNextButtonClicked) MainSound::MainSound_Play();
  if (IsNeedStepDataFromServer(RequestStageSeq)) Steps().GetStepData_Reload();
  if (Screen::CurrentOrientation() != Screen::Orientation::Portrait) {
    Screen::SetOrientation(Screen::Orientation::Portrait);
    LoadingView::Hide();
  }
  ReturnToStepView();
}

void slide_load_control::Dismiss() {
  // Comes first, so that a build waiting for pictures cannot open the view again after its pages
  // are destroyed.
  build_.Stop();
  Self().Park();
  IsSlideActiveMode = false;
  DestroyPages();
}

void slide_load_control::ReturnToStepView() {
  Steps().IsStepActiveMode = true;
  Scene::Object("StageDetailView").Open();
}

void slide_load_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackKey2();
}

void slide_load_control::OnClick_BackKey2() {
  // One press undoes one layer: the lesson, then a shop window, then the visit from my page, then
  // the step or help view. The main scene is loaded when none of these was there to close.
  if (IsSlideActiveMode) {
    Run(BackKey_Action(false));
    return;
  }
  if (ParkTopOpen(ShopWindows()) != nullptr) return;
  if (ReturnToMyPageIfEnteredFromThere()) return;
  const Element* closed = ParkTopOpen({"StageDetailView", "WindowStageRockHelp"});
  if (closed == nullptr) return Scene::Load("5_Main");
  BannerViewControl::AdMobBannerShow();
  Scene::Object("LevelTopView").Open();
  Steps().IsStepActiveMode = false;
}

}  // namespace velomar
