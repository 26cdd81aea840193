/*
 * Decides from a status flag and a stored time whether to urge the learner to pick a nickname,
 * then opens the editor with a message on top.
 */
#include "account/nickname/nickname_prompt.h"

#include "core/controller/controller.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"

namespace velomar::NicknamePrompt {
namespace {

using namespace CommonUtility;

constexpr MessageCode kNicknameTitle{"028"};
constexpr MessageCode kChooseANickname{"E019"};
constexpr int kHoursBetweenPrompts = 24;

}  // namespace

bool IsDue() {
  return AppConst->USER_NAME_CHANGE_POPUP == "Y" &&
         IsMoreThanHoursAgo(ParseDateTime(GetUserNameChangePopupTime()), kHoursBetweenPrompts);
}

void StartIfDue(Component& scene_control) {
  if (!IsDue()) return;
  // The time is stored before the delayed opening, so another scene that starts meanwhile finds
  // the new time.
  SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
  scene_control.After(kPressDelay, Open);
}

void Open() {
  Element* editor = Scene::Find("NickNameEditView");
  if (editor == nullptr) return;
  ShowPanel(*editor);
  editor->BringToFront();
  ShowMessage({kNicknameTitle, kChooseANickname});
}

}  // namespace velomar::NicknamePrompt
