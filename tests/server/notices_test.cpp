/*
 * Checks that the news and FAQ lists come in pages, that their rows open in each language, and
 * that the login bonus pays what it offers. Everything goes through requests of a new learner. The
 * bonus test reads the balance before it collects, so the difference is the gift alone.
 */
#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using Notices = ServerTest;

TEST_F(Notices, NewsAndFaqComeInPagesOfTheirSizeAndEachRowOpensInEveryLanguage) {
  const Device me = NewLearner();
  struct Shelf {
    std::string name;
    std::size_t page_size;
  };
  // A full first page, a shorter second and an empty third mean 7 to 11 news entries and 11 to 19
  // FAQ entries. Content outside those ranges fails here.
  for (const Shelf& shelf : {Shelf{"news", 6}, Shelf{"faq", 10}}) {
    const Json first = Data(me, "/" + shelf.name + "/get/list", {{"paging", "0"}});
    const Json second = Data(me, "/" + shelf.name + "/get/list", {{"paging", "1"}});
    EXPECT_EQ(first.size(), shelf.page_size) << shelf.name;
    EXPECT_GT(second.size(), 0) << shelf.name;
    EXPECT_LT(second.size(), shelf.page_size) << shelf.name;
    EXPECT_EQ(Data(me, "/" + shelf.name + "/get/list", {{"paging", "2"}}), Json::array());

    // Field names follow the shelf, as in news_seq, news_title and news_contents.
    const std::string seq = shelf.name + "_seq";
    for (const Json& rows : {first, second}) {
      for (const Json& row : rows) {
        for (const Language language :
             {Language::English, Language::Japanese, Language::Vietnamese}) {
          const Reply article = Send(me, "/" + shelf.name + "/get/info",
                                     {{seq, std::to_string(row[seq].get<Id>())}}, language);
          ASSERT_EQ(article.Code(), "OK");
          EXPECT_FALSE(
              article.body["data"][0][shelf.name + "_contents"].get<std::string>().empty());
          EXPECT_FALSE(article.body["data"][0][shelf.name + "_title"].get<std::string>().empty());
        }
      }
    }
  }
  EXPECT_NE(Code(me, "/news/get/info", {{"news_seq", "999"}}), "OK");
}

TEST_F(Notices, TheLoginBonusNamesTheDaysCoinsAndWhatItPays) {
  Device me = NewLearner();
  const Json bonus = Data(me, "/item/get/login")[0];
  EXPECT_EQ(bonus["item_name"], "Today’s gift");
  EXPECT_EQ(bonus["item_amount"], catalog_.tariff.login_bonus);
  const int coins = Coins(me);
  EXPECT_EQ(Code(me, "/item/recieve/login"), "OK");
  EXPECT_EQ(Coins(me), coins + bonus["item_amount"].get<int>());
}

}  // namespace
}  // namespace velomar::server
