// The nickname editor "NickNameEditView" opened by itself, with a word on why, at most once a day
// across my page, the board and the questions.
#pragma once

#include "platform/scene/component.h"

namespace velomar::NicknamePrompt {

// Whether the prompt is due now by the stored time and the account's status.
bool IsDue();
// When due: stores the time and opens the editor 0.3 s later. To be called at a scene's start.
void StartIfDue(Component& scene_control);
// Opens the editor with the prompt's message, due or not.
void Open();

}  // namespace velomar::NicknamePrompt
