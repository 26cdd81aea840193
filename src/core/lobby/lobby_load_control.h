// The lobby, where the app starts and every restart lands: the gates, then the learner's account.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class lobby_load_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(LobbyLoadControl)

 public:
  Q_INVOKABLE void OnClick_Start(velomar::Element* pBtnStart);
  Q_INVOKABLE void OnClick_VersionUp();
  Q_INVOKABLE void OnClick_AfterVersionUp();
  Q_INVOKABLE void OnClick_UserMigrationStartView(velomar::Element* ButtonImage);
  Q_INVOKABLE void Application_Quit();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetStartApp();
  Routine LanguageDownloadStart(std::function<void()> callback);
  void GetAppInfoServer();
  void GetAppInfoServerCallBack(const Reply& reply);
  void StopOnFailure(const QString& message);
  bool PassVersionGate(const Record& app);
  bool PassMaintenanceGate(const Record& app);
  void SetSSOLoginVew();
  void HiddenSSOLoginVew();

  void Application_Start();
  void NewDeviceRegisterServer();
  void DeviceRegisterCallBack(const Reply& reply);
  void UserDataLoadServer();
  void UserDataLoadCallBack(const Reply& reply);

  // The key of this start's one registration; empty until that is tried.
  QString DEVICE_ID;
  QString StoreURL;
  bool is_starting_ = false;
  bool is_first_start_ = false;
};

class lobby_layout_resize : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(LobbyLayoutResize)

 public:
  void SetLayoutResize();
};

}  // namespace velomar
