// The my card block: a card for each cleared stage, three to a row, each leading back into its
// stage.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// Where the `index`th card stands in its container, from 0.
QPointF MyCardPosition(int index);
// The container's height for so many cards; 0 leaves the height the view gave it.
double MyCardContainerHeight(int count);

class mycard_setup : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(MycardSetup)

 public:
  void GetData_List() { GetDataServer(); }

 protected:
  void Start() override { GetData_List(); }

 private:
  void GetDataServer();
  void GetMyCardServerCallBack(const Reply& reply);
  void GetMyCardDataRetreive();
  void onClick_btnStage(Element* card, const Record& stage);

  Rows Server_MyCard_Dictionay_Cache;
};

}  // namespace velomar
