/*
 * Opening an info page first arranges the link buttons for the edition and then shows the text,
 * from the cache if that page was the last one loaded and from the server otherwise. RequestEtcSeq
 * holds the page wanted now and LoadedEtcSeq the page whose rows are in the cache; comparing them
 * with the page number keeps late replies and needless requests out. The panel appears once its
 * text has been filled in.
 */
#include "account/info/app_etc_data_load.h"

#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

constexpr double kLeastBodyHeight = 160;
constexpr double kBodyPadding = 150;
constexpr double kLinkRowY = -800;

// The rows of the last page that had any, kept for the whole run.
constinit RunWide<Rows> Server_Data_Dictionay_Cache;

// The number is the one given to OnClick_Page. A number outside 1 to 7 gives an empty string.
QString AddressOfPage(int number) {
  switch (number) {
    case 1: return AppConst->GetPage1();
    case 2: return AppConst->FACEBOOK_HOME_PAGE;
    case 3: return AppConst->GetPage3();
    case 4: return AppConst->GetPage4();
    case 5: return AppConst->GetPage5();
    case 6: return AppConst->GetPage6();
    case 7: return AppConst->GetPage7();
    default: return {};
  }
}

}  // namespace

std::optional<std::array<LinkButton, kLinkButtons>> LinkButtonsOf(const QString& builder_id,
                                                                  int info_page) {
  // The links belong to page 1. On another page of a known edition the result is still an array,
  // with all six buttons hidden, which differs from the empty result that leaves the buttons
  // untouched.
  const bool first = info_page == 1;
  const auto at = [](double x) { return QPointF(x, kLinkRowY); };
  if (builder_id == "jp.quorbex.velomar") {
    // Five buttons stay where the view put them, and the sixth is hidden.
    return std::array<LinkButton, kLinkButtons>{
        {{first}, {first}, {first}, {first}, {first}, {false}}};
  }
  if (builder_id == "vn.quorbex.velomar") {
    // The second button alone is shown, moved to the middle of the row.
    return std::array<LinkButton, kLinkButtons>{
        {{false}, {first, at(0)}, {false}, {false}, {false}, {false}}};
  }
  if (builder_id == "en.quorbex.velomar") {
    // The entries go by button number and not from left to right: the sixth button stands at 165,
    // between the third and the fourth, and the fifth is hidden.
    return std::array<LinkButton, kLinkButtons>{{{first, at(-330)},
                                                 {first, at(-165)},
                                                 {first, at(0)},
                                                 {first, at(330)},
                                                 {false},
                                                 {first, at(165)}}};
  }
  return std::nullopt;
}

void app_etc_data_load::GetData_List(int info_page) {
  // Noted before anything is sent, since the reply is compared with it. If page 3 is asked for and
  // then page 2, the reply for page 3 is dropped.
  RequestEtcSeq = info_page;
  LayOutLinks(info_page);
  // The cache outlives this object but LoadedEtcSeq does not, so a new view starts from 0 and
  // fetches its first page again.
  if (LoadedEtcSeq == info_page) return GetDataRetreive();
  GetDataServer(info_page);
}

void app_etc_data_load::LayOutLinks(int info_page) {
  const auto buttons = LinkButtonsOf(AppConst->BUILDER_ID, info_page);
  if (!buttons) return;
  for (int index = 0; index < kLinkButtons; ++index) {
    // Buttons are named from 1 while the array counts from 0.
    Element& button = Child("btnPage" + QString::number(index + 1));
    const LinkButton& look = (*buttons)[index];
    button.SetShown(look.shown);
    if (look.at) button.SetPosition(*look.at);
  }
}

void app_etc_data_load::GetDataServer(int info_page) {
  Post("/app/get/etc", Envelope::Full({{"app_etc_seq", info_page}}),
       std::bind_front(&app_etc_data_load::GetDataServerCallBack, this, info_page));
}

void app_etc_data_load::GetDataServerCallBack(int info_page, const Reply& reply) {
  // A page counts as loaded only once its rows have come; a later tap asks again.
  if (!reply.IsOk() || reply.List().empty()) return;
  // A reply for a page no longer asked for would show the wrong text.
  if (info_page != RequestEtcSeq) return;
  *Server_Data_Dictionay_Cache = reply.List();
  LoadedEtcSeq = info_page;
  GetDataRetreive();
}

void app_etc_data_load::GetDataRetreive() {
  for (const Record& page : *Server_Data_Dictionay_Cache) {
    const QString body = page.Text("etc_desc");
    Self().SetText("EtcTitle", page.Text("etc_name"));
    Element& block = Child("EtcDesc");
    Element& text = *block.TextElement();
    text.SetText(WithLineBreaks(body));
    // A short text still gets a height of 160, which makes the block 310; a text that needs 600
    // makes it 750.
    text.SetHeight(std::max(kLeastBodyHeight, CommonUtility::GetDesiredHeight(text, body)));
    block.SetHeight(text.Size().height() + kBodyPadding);
  }
  ShowPanel(Self());
}

void app_etc_data_load::onClick_btnBack(Element* image) {
  AfterPress(image, Click::Audible, [this] {
    // The texts are emptied but LoadedEtcSeq stays, so opening the same page again fills them from
    // the cache without a request.
    Self().SetText("EtcTitle", "");
    Self().SetText("EtcDesc", "");
    Self().Park();
  });
}

void app_etc_data_load::OnClick_Page(int number, Element* image) {
  AfterPress(image, Click::Silent, [number] { Device::OpenAddress(AddressOfPage(number)); });
}

}  // namespace velomar
