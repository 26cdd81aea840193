// Fills in the texts of a view that the platform shows itself.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

class ServiceTexts : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Awake() override;
};

}  // namespace velomar
