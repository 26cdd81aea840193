// The avatar chooser "ProfileSetupView": eight avatars side by side, each owned and chosen, or
// bought with coins first.
#pragma once

#include "core/controller/controller.h"
#include "core/effects/touch_utility.h"

namespace velomar {

inline constexpr int kAvatarCount = 8;
inline constexpr double kAvatarSpacing = 900;

// The number of an avatar view, "CharacterView3" giving 3; 0 for any other name.
int AvatarViewNumber(const QString& name);

class profile_slide_setup : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProfileSlideSetup)

 public:
  // Puts the views back where they start and draws them from the list, fetched when it is old.
  void SetProfileImageList();

  Q_INVOKABLE void onClick_Register(const QString& avatar_number);
  Q_INVOKABLE void OnClick_Back();

  QString SelectedCharacter;
  QString buy_gameitem_seq;

 private:
  void GetProfileUserItem();
  void GetDataServer();
  void GetDataServerCallBack(const Reply& reply);
  void GetDataRetreive();
  void SetBuyedProfile(Element& view, const QString& item_name);
  void SetNotBuyedProfile(Element& view, const QString& item_seq, const QString& item_name,
                          const QString& price);
  void onClick_btnBuy_GameItem(const QString& item_seq, const QString& item_name,
                               const QString& price, const QString& picture = {});
  void BuyGameItem(const QString& item_seq);
  void ProfileSave_Act();
  void User_Register(const QString& avatar_number);
  void UserUpdateCallBack(const QString& avatar_number, const Reply& reply);
};

// Pages the avatar chooser by swipes and by its arrows.
class profile_slide_effect : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProfileSlideEffect)

 public:
  Q_INVOKABLE void Pre_Move_profile();
  Q_INVOKABLE void Next_Move_Profie();
  // Centres the first avatar again.
  void Reset() { current_profile = 1; }

  int current_profile = 1;

 protected:
  void Update() override;

 private:
  void MoveViews();

  SwipeReader swipes_;
};

}  // namespace velomar
