/*
 * Posts the purchase of one item and shows a message for success and refusal alike. A refusal ends
 * there, without calling either callback.
 */
#include "core/coins/purchase.h"

#include "core/cache/server_data_collection.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

constexpr MessageCode kPurchaseTitle{"032"};
constexpr MessageCode kBought{"M007"};
constexpr MessageCode kNotForSale{"E013"};
constexpr MessageCode kTooFewCoins{"E014"};

void ShowRefusal(const Reply& reply) {
  // Without an OK status the code stays empty, so neither special case matches and the general
  // failure message is shown.
  const QString code = reply.HasStatusOk() ? reply.Result() : QString();
  if (code == "-2") return ShowNotEnoughCoins({kPurchaseTitle, kTooFewCoins});
  ShowMessage({kPurchaseTitle, code == "-1" ? kNotForSale : kRequestFailed});
}

void MarkItemListsStale() {
  AppConst->SERVER_LAST_GETTIME_MY_ITEM.MarkStale();
  AppConst->SERVER_LAST_GETTIME_USERPROFILE_LIST.MarkStale();
  CommonUtility::SetSlideVoiceDateTimeAllClear();
  CommonUtility::SetSlideMovieDateTimeAllClear();
}

}  // namespace

void BuyWithCoins(Controller& buyer, const QString& item_seq, std::function<void()> bought,
                  std::function<void()> refreshed) {
  // The reference to the buyer can be captured because the request runs on the buyer and ends with
  // it.
  buyer.PostWhileLoading("/user/buy/gameitem", Envelope::Full({{"item_seq", item_seq}}),
                         [&buyer, bought, refreshed](const Reply& reply) {
                           if (!reply.IsOk()) return ShowRefusal(reply);
                           // Comes before `bought`, so that a list reloaded from that callback
                           // already counts as stale.
                           MarkItemListsStale();
                           if (bought) bought();
                           ShowMessage({kPurchaseTitle, kBought, /*icon_type=*/false});
                           buyer.RefreshUser(refreshed);
                         });
}

}  // namespace velomar
