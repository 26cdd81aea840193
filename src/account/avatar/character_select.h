// A simpler avatar chooser of three pictures, picked by a touch on the picture itself.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class CharacterSelect : public Controller {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Marks the named picture as chosen and shows it as the learner's.
  void SelectCardDeck(const QString& picture_name);

  Q_INVOKABLE void onClick_Register(velomar::Element* ButtonImage);
  Q_INVOKABLE void OnClick_Back();

  QString SelectedCharacter;

 protected:
  void Start() override { CharacterListUpdate(GetCharacterData_List()); }

 private:
  static Rows GetCharacterData_List();
  void CharacterListUpdate(const Rows& characters);
  void User_Register(const QString& picture_name);
  void UserUpdateCallBack(const QString& avatar_number, const Reply& reply);
};

// Passes a touch on one of the pictures to the chooser on "ProfileSetupView".
class CharacterSelectControl : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Update() override;
};

}  // namespace velomar
