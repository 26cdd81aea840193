/*
 * Tests how coins are earned and spent, by comparing the balance, the coin log, the shelf and the
 * list of purchases after the same requests. Coins come from Grant or from the daily rewards and
 * leave through Buy. Where a limit has to hold, the same request is sent from many threads at once
 * and the accepted ones are counted.
 */
#include <atomic>
#include <thread>

#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;

class Shop : public ServerTest {
 protected:
  std::string Buy(const Device& device, Id item) {
    return Code(device, "/user/buy/gameitem", {{"item_seq", std::to_string(item)}});
  }

  int AcceptedOfManyAtOnce(const Device& device, const std::string& path, const Json& fields) {
    std::atomic<int> accepted = 0;
    std::vector<std::jthread> senders;
    for (int i = 0; i < 16; ++i) {
      senders.emplace_back([&] { accepted += Code(device, path, fields) == "OK"; });
    }
    // Clearing the list joins the threads. Without it the count would be read while requests are
    // still under way.
    senders.clear();
    return accepted;
  }
};

// The two grants make twice the price, so a second purchase would be affordable. That just one of
// sixteen is accepted is thus due to the item being owned, and the price that is left proves it
// was charged once.
TEST_F(Shop, APurchaseTakesThePriceOnceAndNeverOverdraws) {
  Device me = NewLearner();
  const int price = Post("/app/get/info", Json::object()).body["data"][0]["noads_coin"];
  Grant(me, price - 1);
  EXPECT_EQ(Buy(me, kNoAdsItem), "-2");
  EXPECT_EQ(Buy(me, 123456), "-1");
  EXPECT_EQ(LoadUser(me)["IsBuyAdmobHidden"], "N");

  Grant(me, price + 1);
  EXPECT_EQ(AcceptedOfManyAtOnce(me, "/user/buy/gameitem", {{"item_seq", "1000"}}), 1);
  EXPECT_EQ(LoadUser(me)["IsBuyAdmobHidden"], "Y");
  EXPECT_EQ(Coins(me), price);
  // The latest line comes first, and the two refused purchases have left none.
  EXPECT_EQ(Column(Data(me, "/user/get/yopjonlog"), "change_amount"),
            Json({-price, price + 1, price - 1}));
  EXPECT_EQ(Column(Data(me, "/user/get/items"), "use_free_amount"), Json({price}));
}

TEST_F(Shop, TheCoinLogAddsUpToTheBalanceWhateverMovedTheCoins) {
  Device me = NewLearner();
  const auto logged = [&] {
    int sum = 0;
    for (const Json& line : Data(me, "/user/get/yopjonlog"))
      sum += line.at("change_amount").get<int>();
    return sum;
  };
  Grant(me, 40);
  Code(me, "/item/recieve/login");
  Code(me, "/item/recieve/reward", {{"item_seq", "1"}, {"item_count", "1"}});
  EXPECT_EQ(Buy(me, kBadgeItem), "OK");
  EXPECT_EQ(Buy(me, kBadgeItem), "-1");
  EXPECT_EQ(Buy(me, kNoAdsItem), "-2");
  EXPECT_EQ(logged(), Coins(me));
  // The 30 is what the badge cost, the one purchase that was accepted.
  EXPECT_EQ(Coins(me), 40 + catalog_.tariff.login_bonus + catalog_.tariff.video_reward - 30);
}

TEST_F(Shop, AKeyOnSaleNamesItsRegularPriceBesideTheOneCharged) {
  Device me = NewLearner();
  for (const Json& item : Data(me, "/gameitem/get/list")) {
    EXPECT_GE(item.at("cash_amount_sales").get<int>(), item.at("cash_amount").get<int>());
  }
  // The loop above would also pass if no item were on sale, so at least one has to be.
  const Json shelf = Data(me, "/gameitem/get/list");
  EXPECT_TRUE(std::ranges::any_of(shelf, [](const Json& item) {
    return item.at("cash_amount_sales").get<int>() > item.at("cash_amount").get<int>();
  }));
}

TEST_F(Shop, WhatIsBoughtLeavesTheShelfAndTakesEffect) {
  Device me = NewLearner();
  Grant(me, 1000);
  // The shelf is read once, before the first purchase shortens it. The coins granted have to cover
  // everything on it.
  for (const Id item : Column(Data(me, "/gameitem/get/list"), "item_seq")) {
    EXPECT_EQ(Buy(me, item), "OK");
  }
  EXPECT_EQ(Data(me, "/gameitem/get/list"), Json::array());
  EXPECT_EQ(Column(Data(me, "/user/item/get"), "quantity"), Json({1, 1, 1, 1, 1, 1, 1, 1}));

  Data(
      me, "/v3/user/udpate/info",
      {{"user_name", me.name}, {"user_intro", "-"}, {"badge_text", "화이팅"}, {"user_profile", 1}});
  // This request leaves out the badge text, which has to survive it. The profile is sent as text
  // and read back as a number.
  Data(me, "/user/udpate/info", {{"user_name", me.name}, {"user_profile", "8"}});
  const Json status = LoadUser(me);
  EXPECT_EQ(status["badge_have_yn"], "Y");
  EXPECT_EQ(status["badge_text"], "화이팅");
  EXPECT_EQ(status["user_profile"], 8);
}

// Sixteen requests exceed the daily number of videos, so the limit decides how many are accepted.
// Each asks for 999 rewards and has to get one, as the balance shows.
TEST_F(Shop, DailyLimitsHoldUnderSimultaneousRequestsAndEndAtMidnight) {
  Device me = NewLearner();
  const Tariff& tariff = catalog_.tariff;
  const Json greedy = {{"item_seq", "1"}, {"item_count", "999"}};
  for (int day = 1; day <= 2; ++day) {
    EXPECT_EQ(LoadUser(me)["IsLoginItem"], "1");
    EXPECT_EQ(AcceptedOfManyAtOnce(me, "/item/recieve/login", Json::object()), 1);
    EXPECT_EQ(AcceptedOfManyAtOnce(me, "/item/recieve/reward", greedy), tariff.videos_per_day);

    EXPECT_EQ(LoadUser(me)["IsLoginItem"], "0");
    EXPECT_EQ(Data(me, "/item/check/reward")[0]["today_reward_count"], tariff.videos_per_day);
    EXPECT_EQ(Coins(me), day * (tariff.login_bonus + tariff.videos_per_day * tariff.video_reward));
    // From noon this reaches midnight, where the second day starts. The clock may be moved here
    // because the sending threads have been joined.
    now_ += 12h;
  }
}

}  // namespace
}  // namespace velomar::server
