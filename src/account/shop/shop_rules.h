// The shop's rules apart from its views: how rows look, how prices read, when lists are fresh.
#pragma once

#include "core/settings/fetch_time.h"
#include "platform/storage/record.h"

namespace velomar {

// Items whose numbers mean something to the app.
inline constexpr char kNoAdsItem[] = "1000";
inline constexpr char kBadgeItem[] = "997";

// The shop's lists are fetched again when they are older than this.
inline constexpr double kShopListMinutes = 10;

struct ItemRowLook {
  // Empty keeps the template's picture.
  QString picture;
  QString remark_line;
  // Avatars and the badge have one price, raised to the middle of the price button.
  bool single_price = false;
};

bool IsAvatarItem(const Record& item);
ItemRowLook LookOf(const Record& item);

// "1,200 coins", as rows write prices.
QString RowPrice(int coins);
// "・Price :  1200 coins", as the buy window writes them.
QString BuyWindowPrice(const QString& coins);
// The picture of the avatar that the avatar view of that name shows, in the shop and its buy
// window.
QString AvatarPicture(const QString& view_name);
// The buy window's picture: that of what is bought where the caller has one, else the one for the
// item number.
QString BuyWindowPicture(const QString& item_seq, const QString& picture = {});

// Long names are cut after 15 characters.
QString ShortItemName(const QString& name);
// "-15 coins", with the sign and without grouping.
QString CoinChange(int amount);
QString CoinBalance(const QString& total);

// Videos already credited today, from the reward check's reply.
int RewardsToday(const Rows& data);

// Whether a purchase must first offer linking an account: while a build is in review, for a
// learner who has linked none.
bool AsksToLinkFirst();

}  // namespace velomar
