/*
 * Picks the view that celebrates a cleared stage, and leads a learner who came by a card back to
 * my page.
 */
#include "lesson/player/neighbours.h"

#include "core/prefs/preferences.h"
#include "platform/scene/scene.h"

namespace velomar {

void CelebrateStageClear() {
  if (Scene::Get<StepView>("StageDetailView").bonus_present_amount > 0) {
    Scene::Get<StageClearView>("StageCoinResultView").SetStageBobusView();
  } else {
    Scene::Get<StageClearView>("StageCompleteView").SetStageClearView();
  }
  CommonUtility::SetStageClearNowYN("Y");
}

bool IsEnteredFromMyCard() { return CommonUtility::GetEnterOrigin() == "my_card"; }

bool ReturnToMyPageIfEnteredFromThere() {
  if (!IsEnteredFromMyCard()) return false;
  // The origin is cleared before the scene loads, so a later call does not take the learner back
  // again.
  CommonUtility::SetEnterOrigin("");
  CommonUtility::SetMyCardStageInfo("");
  Scene::Load("4_mypage");
  return true;
}

}  // namespace velomar
