/*
 * Shows the item to be bought and, on OK, closes itself and runs the callback that Confirm stored
 * last.
 */
#include "account/shop/buy_item_window.h"

#include "account/shop/shop_rules.h"
#include "platform/scene/run_wide.h"

namespace velomar {
namespace {

// The one slot that every buy window shares.
constinit RunWide<WindowBuyitemPopup::onComplete> CallBackFunction;

}  // namespace

void WindowBuyitemPopup::SetDetailData(const Record& record) {
  Child("ItemImage")
      .SetSprite(BuyWindowPicture(record.Text("item_seq"), record.Text("item_picture")));
  Self().SetText("ItemTitle", record.Text("item_name"));
  Self().SetText("PriceMessage", record.Text("item_price"));
}

void WindowBuyitemPopup::Confirm(Component* owner, onComplete callback) {
  *CallBackFunction = owner->Guard(std::move(callback));
}

void WindowBuyitemPopup::OnClick_OK() {
  Self().Park();
  // Runs a copy, so a callback that fills the shared slot again does not replace the function
  // while it is running.
  if (const auto buy = *CallBackFunction) buy();
}

}  // namespace velomar
