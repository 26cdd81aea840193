// The share button: a picture of the screen, with the edition's invitation, to the share sheet.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class TwitterShareControl : public Controller {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void PushShareButton(velomar::Element* image);

  // Where the picture is written; each share replaces it.
  static QString PicturePath();

 private:
  Routine Share();

  RunningRoutine sharing_;
};

}  // namespace velomar
