// The nickname and profile editor "NickNameEditView" of my page, the board and the questions.
#pragma once

#include <optional>

#include "core/controller/controller.h"

namespace velomar {

struct ProfileTexts {
  QString nickname;
  QString intro;
  QString badge;
};

// The texts as they are checked, sent and stored: without blanks around them.
ProfileTexts Trimmed(const ProfileTexts& typed);
// The first rule that the texts break, as a popup's title and message codes.
std::optional<std::pair<const char*, const char*>> ProblemWith(const ProfileTexts& texts);

class nick_name_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(NickNameControl)

 public:
  Q_INVOKABLE void onClick_Register(velomar::Element* ButtonImage);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* ButtonImage);

 protected:
  void Start() override;

 private:
  // The stored nickname, introduction and badge, in the fields.
  void ShowStoredProfile();
  ProfileTexts Typed();
  void User_Register(const ProfileTexts& texts);
  void UserUpdateCallBack(const ProfileTexts& sent, const Reply& reply);
  void Back_Action();
};

}  // namespace velomar
