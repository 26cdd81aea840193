// The controllers of the shared windows.
#pragma once

#include "core/popups/windows.h"
#include "platform/scene/component.h"

namespace velomar {

// A title, a message and one button.
class window_popup_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(WindowPopupControl)

 public:
  void SetDetailData(const PopupContent& DetailData, bool pIsLeftAlign);
  Q_INVOKABLE void OnClick_Close() { Self().Park(); }
};

// A question. Its actions lie in slots that all confirm windows share, and die with their owners.
class confirm_window_popup_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(ConfirmWindowPopupControl)

 public:
  using onComplete = std::function<void()>;
  using onCompleteNo =
      std::function<void(QString item_seq, QString item_name, QString cash_amount)>;

  void SetDetailData(const PopupContent& DetailData);
  // Also disarms the No action of an earlier question.
  void Confirm(Component* owner, onComplete callback);
  void ConfirmYesOrNo(Component* owner, onComplete callbackYes, onCompleteNo callbackNo,
                      const QString& pitem_seq, const QString& pitem_name,
                      const QString& pcash_amount);

  Q_INVOKABLE void OnClick_OK();
  Q_INVOKABLE void OnClick_Close();
  Q_INVOKABLE void OnClick_Shop();
};

class maintenannce_window_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(MaintenannceWindowControl)

 public:
  void SetMessage(const QString& pMessage);
};

// Moves panels on and off the screen, at once.
class MoveActionMgmt : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void StartMoveToAppear(Element* pMoveObject) { StartMoveToAppear(pMoveObject, {}, {}); }
  void StartMoveToClose(Element* pMoveObject);
  // The panel is put at the start; the target is only recorded.
  void StartMoveToAppear(Element* pMoveObject, QPointF pStartVector, QPointF pTargetVector);

  QPointF StartVector;
  QPointF TargetVector;
  QPointer<Element> MoveGameObject;
};

// The error scene, whose one button starts the app anew.
class error_loading_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(ErrorLoadingControl)

 public:
  Q_INVOKABLE void OcClick_Reloading();

 protected:
  void Awake() override;
  // A reply that turned the request down is no lost connection, and is not called one.
  void Start() override;
};

}  // namespace velomar
