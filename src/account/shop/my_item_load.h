// The my-items window "WindowMyItemPopUp": the items the learner holds, and the log of coins.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class my_item_load : public Controller, public MyItemsWindow {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyItemLoad)

 public:
  Q_INVOKABLE void GetMyItemData_load(velomar::Element* ButtonImage);
  void GetMyItemData_Open(Element* ButtonImage);
  Q_INVOKABLE void GetYopjon_LogData_load(velomar::Element* ButtonImage) override;
  Q_INVOKABLE void OnClick_Close() { Self().Park(); }

 private:
  void GetMyItemDataServerCallBack(const Reply& reply);
  void GetYopjon_LogDataServerCallBack(const Reply& reply);
  void GetMyItemDataRetreive();
  void GetYopjon_LogDataRetreive();
  Element& ClearRows(const char* chosen_tab);

  // The tab that the learner chose last; a list that arrives later is drawn only under its own.
  QString chosen_tab_;
};

}  // namespace velomar
