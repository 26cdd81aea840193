#include "study/entry/entry_popups.h"

#include "core/prefs/preferences.h"
#include "core/text/text_functions.h"
#include "platform/scene/run_wide.h"
#include "study/bars/header_menu_control.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kLoginBonusTitle{"016"};
constexpr MessageCode kBonusReceived{"M001"};

// The event notices of the last reply, in reply order.
struct EventNotices : Rows {};
constinit RunWide<EventNotices> Server_Data_Dictionay_Cache;

}  // namespace

// ---- Login bonus

void login_item_control::GetLoginItem_Server() {
  Self().Open();
  Post("/item/get/login", Envelope::TokenOnly(),
       [this](const Reply& reply) { GetLoginItemCallBack(reply); });
}

void login_item_control::GetLoginItemCallBack(const Reply& reply) {
  if (!reply.HasStatusOk()) return Self().Park();
  const Rows bonus = reply.List();
  if (!reply.IsOk() || bonus.empty()) return;
  Self().SetText("WindowTitle", kLoginBonusTitle);
  Self().SetText("WindowMessage", bonus[0].Text("item_name") + "  " + bonus[0].Id("item_amount") +
                                      kCoinsUnit.Text());
}

void login_item_control::onClick_btnLoginItem() {
  if (receipt_.IsRunning()) return;
  receipt_ = Post("/item/recieve/login", Envelope::Full(),
                  [this](const Reply& reply) { RecieveLoginItemCallBack(reply); });
}

void login_item_control::RecieveLoginItemCallBack(const Reply& reply) {
  Self().Park();
  // The flag stays, so the window comes again at the next visit.
  if (!reply.IsOk()) return ShowMessage({kLoginBonusTitle, kRequestFailed});
  ShowMessage({kLoginBonusTitle, kBonusReceived, /*icon_type=*/false});
  SetLoginBonusEnable("0");
  RefreshUser([this] { SetHeadeYopjonUpdate(); });
}

void login_item_control::SetHeadeYopjonUpdate() {
  Scene::Get<header_menu_control>("HeaderMenu").SetUserInfo();
}

// ---- Event notice

void event_view_control::GetDataServer() {
  Post("/event/get/info", Envelope::Full(),
       [this](const Reply& reply) { GetDataServerCallBack(reply); });
}

void event_view_control::GetDataServerCallBack(const Reply& reply) {
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk()) return;
  static_cast<Rows&>(*Server_Data_Dictionay_Cache) = reply.List();
  GetDataRetreive();
}

void event_view_control::GetDataRetreive() {
  // With several notices the last one stays on screen.
  for (const Record& notice : *Server_Data_Dictionay_Cache) {
    Self().SetText("EventTitle", notice.Text("event_name"));
    Self().SetText("EventBody", WithLineBreaks(notice.Text("event_message")));
  }
}

void event_view_control::onClick_btnNoMore(bool on) {
  if (on) SetEventNoticeNoMore(GetEventNoticeNew());
}

void event_view_control::OnClick_Close(Element* image) {
  Pulse(image, Click::Audible);
  Self().Park();
}

}  // namespace velomar
