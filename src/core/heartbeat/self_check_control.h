// The study-time heartbeat and the user refresh, on the object "SelfCheckControl".
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class self_check_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(SelfCheckControl)

 public:
  using onComplete = std::function<void()>;

  // A second call before the first reply replaces the first one's completion.
  void UserDataLoadServer(onComplete callback);
  void StudyTimeUpdate();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  onComplete CallBackFunction;
};

}  // namespace velomar
