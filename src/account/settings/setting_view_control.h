// The settings page "SettingView": info pages, app settings, FAQ, account link and transfer, the
// store review, sharing and the maker's page.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// The label of the account link entry for a stored provider code, and whether it still links.
struct AccountLinkState {
  const char* label;
  bool is_linked;
};
AccountLinkState LinkStateOf(const QString& sns_code);

class setting_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(SettingViewControl)

 public:
  Q_INVOKABLE void OnClick_btnEtcInfo(int info_page);
  Q_INVOKABLE void OnClick_btnAppSetting(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnFaq(velomar::Element* image);
  Q_INVOKABLE void OnClick_CallFirebaseAuthPopup(velomar::Element* image);
  Q_INVOKABLE void OnClick_UserMigrationStartView(velomar::Element* image);
  Q_INVOKABLE void OnClick_UserMigrationView(velomar::Element* image);
  Q_INVOKABLE void OnClick_AppReview(velomar::Element* image);
  Q_INVOKABLE void OnClick_Twitter(velomar::Element* image);
  Q_INVOKABLE void OnClick_Line(velomar::Element* image);
  Q_INVOKABLE void OnClick_Facebook(velomar::Element* image);
  Q_INVOKABLE void OnClick_LinkShare(velomar::Element* image);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);

 protected:
  void Start() override {
    Self().WhenMade(this, [this] { SSO_Connect_Text(); });
  }

 private:
  void SSO_Connect_Text();
  void OpenAfterPress(Element* image, const QString& address);
};

// The four choices of "EnviromentView". Each is stored as "Y" or "N" when its toggle changes.
class application_setting : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApplicationSetting)

 public:
  Q_INVOKABLE void OnCheck_KatakanaHidden(bool on);
  Q_INVOKABLE void OnCheck_BGMOff(bool on);
  Q_INVOKABLE void OnCheck_BUTTONOff(bool on);
  Q_INVOKABLE void OnCheck_QUIZOff(bool on);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* image) { closeAfterPress(image); }

 protected:
  void Start() override;
};

}  // namespace velomar
