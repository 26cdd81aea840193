/*
 * Moves named elements of a view up or down, or makes them taller, by tables that pair each name
 * with a shift. A page that is built asks for the slide or the quiz table when it is filled, while
 * the views that end a step or a stage pick theirs by name in Start. Each path ends in ApplyShifts
 * on this component's own element, so the component belongs on the root of the view.
 */
#include "lesson/page/slide_layout_resize.h"

#include "core/controller/layout_shift.h"

namespace velomar {
namespace {

constexpr Shift kUp = Shift::Up;
constexpr Shift kDown = Shift::Down;
// Only the growth is set here; the other fields of the shift keep their defaults.
constexpr Shift kHalfTaller{.taller = 1};

// One table serves every page that calls FitToScreen, so the name alone decides how an element
// moves, and an element must keep its listed name to be moved. Headings and upper buttons go up,
// the lower controls go down, and the scroll areas grow into the room between.
constexpr LayoutShift kSlideShifts[] = {{"btnBack", kUp},
                                        {"SlideNo", kUp},
                                        {"SlideTitle", kUp},
                                        {"btnWordAdd", kUp},
                                        {"RepeatImage", kUp},
                                        {"CompleteImage", kUp},
                                        {"SkipImage", kUp},
                                        {"SlidePronounceBlock", kUp},
                                        {"btnVoice1Slow", kUp},
                                        {"btnVoice1", kUp},
                                        {"GuideText", kUp},
                                        {"ButtonDescText", kUp},
                                        {"btnVoice2", kDown},
                                        {"MyVoiceText", kDown},
                                        {"btnRecordStart", kDown},
                                        {"btnHelp", kDown},
                                        {"btnHear", kDown},
                                        {"PageSlider", kDown},
                                        {"BottomBackImage", kDown},
                                        {"btnChannnel", kDown},
                                        {"btnBlogURL", kDown},
                                        {"btnNextSlide", kDown},
                                        {"voice_skip_button", kDown},
                                        {"MyVoiceTitle", kDown},
                                        {"TipAtTop", kUp},
                                        {"TipAtBottom", kDown},
                                        {"ScrollView", Shift::Taller},
                                        {"Scrollbar", Shift::Taller},
                                        {"ScrollView2", kHalfTaller},
                                        {"UserTouchBlock", kHalfTaller}};

// "UserTouchBlock" differs from its entry for slides: here it moves up and also takes the full
// growth, by the sum of two shifts. A quiz page therefore needs this table and not the one above.
constexpr LayoutShift kQuizShifts[] = {{"CompleteImage", kUp},
                                       {"RetryImage", kUp},
                                       {"AnswerText", kUp},
                                       {"UserAnswerText", kUp},
                                       {"btnBack", kUp},
                                       {"btnListen", kUp},
                                       {"QuizNo", kUp},
                                       {"QuizTitle", kUp},
                                       {"QuizPronounceBlock", kUp},
                                       {"btnReset", kUp},
                                       {"UserTouchBlock", kUp + Shift::Taller},
                                       {"BottomBackImage", kDown},
                                       {"PageSlider", kDown},
                                       {"btnConfirm", kDown},
                                       {"btnNext", kDown}};

// Both kinds of end view spread the title and the next button apart; the stage views also send
// "RecieveDesc" down with the button.
constexpr LayoutShift kStepCompleteShifts[] = {{"StepTitle", kUp}, {"btnNextStage", kDown}};
constexpr LayoutShift kStageEndShifts[] = {
    {"StageTitle", kUp}, {"RecieveDesc", kDown}, {"btnNextStage", kDown}};

}  // namespace

// Slides come here through SlidePage::FitToScreen.
void slide_layout_resize::SetSlideLayoutResize() { ApplyShifts(Self(), kSlideShifts); }
void slide_layout_resize::SetQuizLayoutResize() { ApplyShifts(Self(), kQuizShifts); }

void slide_layout_resize::Start() {
  const QString view = Self().Name();
  // Start also runs for pages that gained this component while being filled. Their names must
  // differ from these three, or they would be shifted a second time.
  if (view == "StepCompleteView") ApplyShifts(Self(), kStepCompleteShifts);
  if (view == "StageCompleteView" || view == "StageCoinResultView")
    ApplyShifts(Self(), kStageEndShifts);
}

}  // namespace velomar
