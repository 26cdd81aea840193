// The blinking hand that shows a new learner where to tap, on the map and in the stage list.
#pragma once

#include "core/effects/small_effects.h"
#include "core/prefs/preferences.h"
#include "platform/scene/scene.h"

namespace velomar {

inline void ShowGuideToNewLearner() {
  auto& guide = Scene::Get<BlinkEffect>("NewuserView");
  guide.isBlinkStart = CommonUtility::IsNewLearner();
  guide.isBlinkStart ? guide.Self().Open() : guide.Self().Park();
}

}  // namespace velomar
