// The profile card "UserProfileView": any learner's avatar, medal, figures, introduction and badge.
// The board, the questions and the rankings hold it and open it with OpenProfileCard.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

inline constexpr char kProfileCard[] = "UserProfileView";

// What an avatar tap in a list does: a silent pulse on the avatar, then the card of that learner.
void OpenProfileCard(Controller& opener, Element* avatar, const QString& user_seq);

class user_profile_setup : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(UserProfileSetup)

 public:
  // The learner's number as decimal text. The card shows itself once it is filled.
  void SetUserProfile(const QString& p_user_seq);
  // After the learner has saved a new introduction; only the learner's own card takes it.
  void SetUserProfileIntrChange(const QString& p_user_intro);

  Q_INVOKABLE void onClick_btnBack(velomar::Element* ButtonImage);
  Q_INVOKABLE void OnClick_ProfileEdit(velomar::Element* ButtonImage);

  QString RequestUserSeq;
  QString LoadedUserSeq;

 private:
  void GetDataServer(const QString& user_seq);
  void GetDataServerCallBack(const QString& user_seq, const Reply& reply);
  void GetDataRetreive();
  void SetUserProfileInit();
  void Fill(const Record& profile);
};

}  // namespace velomar
