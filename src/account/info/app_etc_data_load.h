// An info page "AppEtcView": a text page held on the server, and on the first page the links to
// the maker's pages, laid out for the edition.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

struct LinkButton {
  bool shown = false;
  // Unset keeps the place that the view gave the button.
  std::optional<QPointF> at;
};
inline constexpr int kLinkButtons = 6;
// How "btnPage1" to "btnPage6" stand on an info page of an edition; empty for an unknown edition.
std::optional<std::array<LinkButton, kLinkButtons>> LinkButtonsOf(const QString& builder_id,
                                                                  int info_page);

class app_etc_data_load : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppEtcDataLoad)

 public:
  void GetData_List(int info_page);

  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);
  Q_INVOKABLE void OnClick_Page(int number, velomar::Element* image);

  int RequestEtcSeq = 0;
  int LoadedEtcSeq = 0;

 private:
  void LayOutLinks(int info_page);
  void GetDataServer(int info_page);
  void GetDataServerCallBack(int info_page, const Reply& reply);
  void GetDataRetreive();
};

}  // namespace velomar
