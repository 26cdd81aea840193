// The promotion banner, which slides in from below once its picture has loaded.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class sub_menu_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(SubMenuControl)

 protected:
  void Start() override;

 private:
  void SetBannerImage();
  void SetBannerImagePosition();
  void onClick_btnBannerImage(const QString& link, Element* image);
};

}  // namespace velomar
