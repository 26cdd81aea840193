/*
 * Turns records and amounts into the texts, picture paths and decisions that the shop's windows
 * use. The functions keep no state of their own, so they can be called in any order.
 */
#include "account/shop/shop_rules.h"

#include "core/prefs/preferences.h"
#include "core/text/language_text.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

constexpr MessageCode kPrice{"035"};
constexpr MessageCode kAvatarRemark{"077"};
constexpr MessageCode kBalance{"040"};
constexpr qsizetype kLongestItemName = 15;

}  // namespace

bool IsAvatarItem(const Record& item) { return item.Text("remark").contains("CharacterView"); }

ItemRowLook LookOf(const Record& item) {
  const QString remark = item.Text("remark");
  // Tested before the badge, so an avatar keeps its own picture whatever its number. The remark
  // doubles as the picture's name: "CharacterView3" gives "Character/shop_CharacterView3".
  if (IsAvatarItem(item)) {
    return {AvatarPicture(remark), "(" + kAvatarRemark.Text() + ")", true};
  }
  const bool is_badge = item.Id("item_seq") == kBadgeItem;
  return {is_badge ? "Item/item_badge" : QString(), "(" + remark + ")", is_badge};
}

QString RowPrice(int coins) { return Spaced(Grouped(coins), kCoinsUnit); }

QString BuyWindowPrice(const QString& coins) {
  return "・" + kPrice.Text() + " :  " + coins + kCoinsUnit.Text();
}

QString AvatarPicture(const QString& view_name) { return "Character/shop_" + view_name; }

QString BuyWindowPicture(const QString& item_seq, const QString& picture) {
  if (!picture.isEmpty()) return picture;
  return item_seq == kNoAdsItem ? "Item/item_no_ads" : "Item/item_package";
}

QString ShortItemName(const QString& name) {
  // A name of 15 characters stays whole; one of 16 becomes its first 15 and three dots.
  return name.size() > kLongestItemName ? name.first(kLongestItemName) + "..." : name;
}

QString CoinChange(int amount) { return Spaced(QString::number(amount), kCoinsUnit); }

QString CoinBalance(const QString& total) {
  return kBalance.Text() + "：" + Spaced(total.isEmpty() ? "0" : total, kCoinsUnit);
}

int RewardsToday(const Rows& data) {
  // The count is read from the first row alone; no rows mean no rewards yet.
  return data.empty() ? 0 : data.front().Number("today_reward_count");
}

bool AsksToLinkFirst() {
  return CommonUtility::GetFirebaseUserId().isEmpty() && CommonUtility::GetReviewVresion() == "Y";
}

}  // namespace velomar
