// Earning and spending coins.

#include "server/api/endpoint.h"

namespace velomar::server {
namespace {

// Each code has its meaning within one endpoint: Buy answers with kNotForSale and kTooFewCoins,
// the daily rewards with kNoMoreToday. That is why two of them can share the text "-1".
constexpr std::string_view kNotForSale = "-1";
constexpr std::string_view kTooFewCoins = "-2";
constexpr std::string_view kNoMoreToday = "-1";
constexpr int kLoginBonusesPerDay = 1;

// The app tells an avatar by this remark, which is also the name of the avatar's view.
std::string RemarkOf(const Call& call, const Item& item) {
  // Avatar 3 gives "CharacterView3" in every language; an item with avatar 0 takes its translated
  // remark from the catalog.
  return item.avatar > 0 ? "CharacterView" + std::to_string(item.avatar)
                         : item.remark[call.language];
}

// The fields that the shop list and the avatar list have in common; each adds its own with With.
Json ItemRow(const Call& call, const Item& item) {
  return {{"item_seq", item.id},
          {"item_name", item.name[call.language]},
          {"cash_amount", item.price},
          {"remark", RemarkOf(call, item)}};
}

// The app adds the ad removal by itself, and sells a stage on the stage's card.
Json ItemsForSale(Call& call) {
  Json rows = Json::array();
  for (const Item& item : call.catalog.items) {
    // Owned items drop out as well, since Buy would refuse them.
    if (item.id == kNoAdsItem || item.stage != 0 || item.OwnedBy(call.tx, call.learner)) continue;
    rows.push_back(
        With(ItemRow(call, item), {{"cash_amount_sales", std::max(item.regular_price, item.price)},
                                   {"quantity_yn", "N"},
                                   {"effect_level", item.level},
                                   {"effect_stage_start", 0},
                                   {"effect_stage_end", 0}}));
  }
  return Ok(std::move(rows));
}

Json Avatars(Call& call) {
  Json rows = Json::array();
  for (const Item& item : call.catalog.items) {
    // Unlike in the shop list, owned avatars stay in the list and are marked by a quantity of 1.
    if (item.avatar == 0) continue;
    rows.push_back(
        With(ItemRow(call, item), {{"quantity", item.OwnedBy(call.tx, call.learner) ? 1 : 0}}));
  }
  return Ok(std::move(rows));
}

Json Buy(Call& call) {
  const Item* item = call.catalog.FindItem(call.request.Number("item_seq"));
  if (!item) throw Refusal(kNotForSale, "no such item");
  // Has to come before Charge, so that a purchase sent twice is not paid for twice. The price is
  // taken from the catalog and not from the request.
  if (item->OwnedBy(call.tx, call.learner)) throw Refusal(kNotForSale, "the item is owned already");
  if (!wallet::Charge(call.tx, call.learner, item->price, Reason::Purchase, item->id)) {
    throw Refusal(kTooFewCoins, "not enough coins");
  }
  return Ok();
}

// The item or the stage that a line is about, if it has one and that still exists.
std::string SubjectOf(const Call& call, const LedgerLine& line) {
  // The subject is an item id or a stage id depending on the reason, so the reason has to be
  // tested before the look-up. Other reasons give an empty text.
  if (line.reason == Reason::Purchase) {
    if (const Item* item = call.catalog.FindItem(line.subject)) return item->name[call.language];
  } else if (line.reason == Reason::StageClear) {
    if (const Stage* stage = call.course.FindStage(line.subject)) return stage->name[call.language];
  }
  return {};
}

Json OwnedItems(Call& call) {
  Json rows = Json::array();
  for (const LedgerLine& line : wallet::Lines(call.tx, call.learner)) {
    // The list is drawn from the ledger, so an item granted for 0 coins appears too, and one that
    // has left the catalog keeps its row with an empty name. Spending is negative in the ledger: a
    // line of -300 is shown as 300.
    if (line.reason != Reason::Purchase) continue;
    rows.push_back({{"item_name", SubjectOf(call, line)},
                    {"create_date", TimeText(line.at)},
                    {"quantity", 1},
                    {"use_pay_amount", 0},
                    {"use_free_amount", -line.amount}});
  }
  return Ok(std::move(rows));
}

Json CoinLog(Call& call) {
  Json rows = Json::array();
  for (const LedgerLine& line : wallet::Lines(call.tx, call.learner)) {
    // Every reason that occurs in the ledger needs a remark in the catalog, because `at` throws
    // when there is none.
    const std::string& remark = call.catalog.ledger_remarks.at(line.reason)[call.language];
    rows.push_back({{"change_amount", line.amount},
                    {"remark", Replaced(remark, "{}", SubjectOf(call, line))},
                    {"create_date", TimeText(line.at)}});
  }
  return Ok(std::move(rows));
}

Json PayDailyReward(const Call& call, Reason reason, int amount, int times_per_day) {
  // Counts payments and not coins. With a limit of 1, the first request finds 0 and is paid, the
  // second finds 1 and is refused.
  if (wallet::CreditsToday(call.tx, call.learner, reason) >= times_per_day) {
    throw Refusal(kNoMoreToday, "today's limit has been reached");
  }
  // This has to be a credit that CreditsToday counts under the same reason, or the limit above
  // would not be reached.
  wallet::CreditToday(call.tx, call.learner, amount, reason);
  return Ok();
}

// Only shows the bonus and pays nothing. The amount comes from the same tariff entry that
// ReceiveLoginBonus pays, so the two agree.
Json LoginBonus(Call& call) {
  return OkWithOne({{"item_name", call.catalog.login_bonus_name[call.language]},
                    {"item_amount", call.catalog.tariff.login_bonus}});
}

Json ReceiveLoginBonus(Call& call) {
  return PayDailyReward(call, Reason::LoginBonus, call.catalog.tariff.login_bonus,
                        kLoginBonusesPerDay);
}

Json VideosWatchedToday(Call& call) {
  // The same count that PayDailyReward compares with the limit, so the app and the server agree on
  // how many videos are left.
  return OkWithOne(
      {{"today_reward_count", wallet::CreditsToday(call.tx, call.learner, Reason::Video)}});
}

// The amount is the server's to decide, whatever item and count the request names.
Json ReceiveVideoReward(Call& call) {
  const Tariff& tariff = call.catalog.tariff;
  return PayDailyReward(call, Reason::Video, tariff.video_reward, tariff.videos_per_day);
}

}  // namespace

Endpoints ShopEndpoints() {
  return {
      {"/gameitem/get/list", Sender::Token, ItemsForSale},
      {"/user/item/get", Sender::Token, Avatars},
      {"/user/buy/gameitem", Sender::Token, Buy},
      {"/user/get/items", Sender::Token, OwnedItems},
      {"/user/get/yopjonlog", Sender::Token, CoinLog},
      {"/item/get/login", Sender::Visitor, LoginBonus},
      {"/item/recieve/login", Sender::Token, ReceiveLoginBonus},
      {"/item/check/reward", Sender::Token, VideosWatchedToday},
      {"/item/recieve/reward", Sender::Token, ReceiveVideoReward},
  };
}

}  // namespace velomar::server
