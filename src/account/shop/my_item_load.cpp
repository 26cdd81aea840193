/*
 * Fills one window with either of two lists, the owned items or the coin log. Opening a tab
 * records it as chosen, then draws from the kept table at once or posts a request whose callback
 * stores the reply and draws it. The tables and their fetch times outlast the window, so a
 * reopened one can draw without asking the server.
 */
#include "account/shop/my_item_load.h"

#include "account/shop/shop_rules.h"
#include "account/shop/shop_tabs.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

// Kept for the whole run, as their fetch times are.
constinit RunWide<Rows> Server_MyItem_Data_Dictionay_Cache;
constinit RunWide<Rows> Server_Yopjon_Log_Data_Dictionay_Cache;

constexpr char kItemsTab[] = "MyItemTab";
constexpr char kLogTab[] = "YopjonLogTab";

// Takes an OK reply into its table; says whether the reply was one.
bool Keep(const Reply& reply, Rows& table, FetchTime& fetched) {
  // The two checks end differently: a reply that fails the first leads to the error scene, one
  // that fails only the second is dropped quietly. Either way the old table and its fetch time
  // stay.
  if (!reply.HasStatusOk()) {
    Scene::Load("9_error");
    return false;
  }
  if (!reply.IsOk()) return false;
  table = reply.List();
  // Stamped only once the table is replaced, so a fresh time goes with a stored list. An empty
  // list counts as fetched too.
  fetched.Stamp();
  return true;
}

}  // namespace

Element& my_item_load::ClearRows(const char* chosen_tab) {
  Element& rows = Child("MyItemList");
  rows.DestroyChildren();
  ColourTabs(Self(), {kItemsTab, kLogTab}, chosen_tab);
  if (auto* scroll = Child("ScrollView").Get<ScrollView>()) scroll->ScrollToTop();
  return rows;
}

// ---- Owned items

void my_item_load::GetMyItemData_load(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  GetMyItemData_Open(ButtonImage);
}

// Does the work of the click without the pulse; the button is not used.
void my_item_load::GetMyItemData_Open(Element* /*ButtonImage*/) {
  chosen_tab_ = kItemsTab;
  // With a limit of 10 minutes, a list stamped 4 minutes ago is redrawn from its table and one
  // stamped 11 minutes ago is requested again.
  if (!AppConst->SERVER_LAST_GETTIME_MY_ITEM.IsOlderThan(kShopListMinutes))
    return GetMyItemDataRetreive();
  Post("/user/get/items", Envelope::Full(),
       std::bind_front(&my_item_load::GetMyItemDataServerCallBack, this));
}

void my_item_load::GetMyItemDataServerCallBack(const Reply& reply) {
  // Keep stands first so that the reply is stored even when the learner has moved to the log
  // meanwhile; only the drawing is skipped.
  if (Keep(reply, *Server_MyItem_Data_Dictionay_Cache, AppConst->SERVER_LAST_GETTIME_MY_ITEM) &&
      chosen_tab_ == kItemsTab)
    GetMyItemDataRetreive();
}

void my_item_load::GetMyItemDataRetreive() {
  Element& rows = ClearRows(kItemsTab);
  for (const Record& item : *Server_MyItem_Data_Dictionay_Cache) {
    Element& row = rows.Instantiate("Prefab/MyItemChildObject");
    row.SetText("item_name", ShortItemName(item.Text("item_name")));
    row.SetText("create_date", ListTime(item.Text("create_date")));
    // Paid and free coins are shown as one figure: 100 and 20 give 120.
    row.SetText("coin_quantity",
                CoinChange(item.Number("use_pay_amount") + item.Number("use_free_amount")));
  }
  Self().SetShown("NoItemsYet", Server_MyItem_Data_Dictionay_Cache->empty());
}

// ---- The coin log

void my_item_load::GetYopjon_LogData_load(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  chosen_tab_ = kLogTab;
  if (!AppConst->SERVER_LAST_GETTIME_YOPJON_LOG.IsOlderThan(kShopListMinutes))
    return GetYopjon_LogDataRetreive();
  Post("/user/get/yopjonlog", Envelope::Full(),
       std::bind_front(&my_item_load::GetYopjon_LogDataServerCallBack, this));
}

void my_item_load::GetYopjon_LogDataServerCallBack(const Reply& reply) {
  if (Keep(reply, *Server_Yopjon_Log_Data_Dictionay_Cache,
           AppConst->SERVER_LAST_GETTIME_YOPJON_LOG) &&
      chosen_tab_ == kLogTab)
    GetYopjon_LogDataRetreive();
}

void my_item_load::GetYopjon_LogDataRetreive() {
  Element& rows = ClearRows(kLogTab);
  // The balance comes from the stored total, not from the log, so this row appears even when the
  // log is empty.
  rows.Instantiate("Prefab/YopjonSummaryChildObject")
      .SetText("cash_item_name", CoinBalance(CommonUtility::GetUserTotalCoin()));
  for (const Record& line : *Server_Yopjon_Log_Data_Dictionay_Cache) {
    Element& row = rows.Instantiate("Prefab/Yopjon_LogChildObject");
    row.SetText("change_amount", CoinChange(line.Number("change_amount")));
    row.SetText("remark", line.Text("remark"));
    row.SetText("create_date", ListTime(line.Text("create_date")));
  }
  // The items tab may have left the marker on, and this list has at least its summary row.
  Self().SetShown("NoItemsYet", false);
}

}  // namespace velomar
