// The press pulse that acknowledges a tap. Each scene has one, on "LoadingView".
#pragma once

#include "platform/scene/component.h"

namespace velomar {

class Button_Effect : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonEffect)

 public:
  // Neither does anything without a button or while a pulse runs.
  void ButtonEffect_Start(Element* button);
  void ButtonMuteEffect_Start(Element* button);

 private:
  Routine Pulse(QPointer<Element> mButton);

  bool IsEffecStart = false;
};

}  // namespace velomar
