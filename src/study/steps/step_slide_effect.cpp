/*
 * Lays out a row of step cards and keeps one of them enlarged in the middle. Build creates the
 * cards, and a swipe read in Update moves to the neighbouring one. Both end in MarkCurrent, which
 * sizes the cards and sets the page slider from current_step.
 */
#include "study/steps/step_slide_effect.h"

#include "core/controller/layout_shift.h"
#include "core/effects/small_effects.h"
#include "core/settings/app_const.h"
#include "lesson/page/slide_page_control.h"

namespace velomar {
namespace {

constexpr double kCardDistance = 880;
constexpr double kCardY = 30;
constexpr double Step_Original_Height = 950;
constexpr double StepDesc_Original_Height = 400;
constexpr double kEnlargement = 1.2;

}  // namespace

void step_slide_effect::Build(int step_count) {
  Element& row = Child("ScrollViewList");
  row.DestroyChildren();
  for (int index = 0; index < step_count; ++index) {
    Element& card = row.Instantiate("Prefab/StepCard");
    card.SetName("Step" + QString::number(index));
    card.SetPosition({index * kCardDistance, kCardY});
  }
  current_step = 0;
  MarkCurrent();
}

// An index past either end is ignored, so a swipe on the first or last card changes nothing.
void step_slide_effect::MoveTo(int index) {
  const std::vector<Element*> cards = Cards();
  if (index < 0 || index >= std::ssize(cards)) return;
  current_step = index;
  // Places count from the chosen card: with index 2 the first card glides to -1760 and the third
  // to 0.
  for (int place = -index; Element * card : cards) {
    card->Ensure<swipe_move_horizontal>().GlideTo({place++ * kCardDistance, kCardY});
  }
  MarkCurrent();
}

void step_slide_effect::MarkCurrent() {
  const std::vector<Element*> cards = Cards();
  for (int index = 0; Element * card : cards)
    card->Get<step_view_layout_resize>()->SetEnlarged(index++ == current_step);
  Child("PageSlider").Get<slide_page_control>()->SetSlide_Paging(int(cards.size()), current_step);
}

void step_slide_effect::Update() {
  if (!Self().Get<StepView>()->IsStepActiveMode) return swipes_.Cancel();
  const Swipe swipe = swipes_.Read();
  if (swipe == Swipe::Forward) Next_Move_Step();
  if (swipe == Swipe::Back) Pre_Move_Step();
}

void step_view_layout_resize::Awake() { ApplyShift(Child("btnStart"), {.up = -0.5}); }

void step_view_layout_resize::SetEnlarged(bool enlarged) {
  const double factor = enlarged ? kEnlargement : 1;
  // The screen's extra height is added before the factor, so it is enlarged too; with none, 950
  // becomes 1140.
  Child("StepBackImage").SetHeight((Step_Original_Height + AppConst->newPlusPosition) * factor);
  Child("StepDesc").SetHeight((StepDesc_Original_Height + AppConst->newPlusPosition) * factor);
}

}  // namespace velomar
