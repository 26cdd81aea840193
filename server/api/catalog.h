// All that the server offers besides the course: the shop, the notices, the articles and the
// samples that a new installation starts with. It is read from the files of api/data/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/course/course.h"
#include "server/store/database.h"
#include "server/store/wallet.h"

namespace velomar::server {

// The app knows these two by their numbers.
inline constexpr Id kBadgeItem = 997;
inline constexpr Id kNoAdsItem = 1000;

struct Item {
  Id id = 0;
  Text name;
  Text remark;
  int price = 0;          // An item that costs nothing belongs to everyone.
  int regular_price = 0;  // Above the price while the item is on sale.
  int avatar = 0;
  Id level = 0;  // The level that it opens.
  Id stage = 0;  // The stage that it opens.

  bool OwnedBy(Transaction& tx, Id learner) const {
    return price == 0 || wallet::Owns(tx, learner, id);
  }
};

struct Tariff {
  int login_bonus = 0;
  int video_reward = 0;
  int videos_per_day = 0;
  int question_price = 0;
};

// A news item, an answer of the FAQ, an info page or the event notice.
struct Article {
  Id id = 0;
  Text title;
  Text body;
  std::string picture;
  std::string date;
  std::string end_date;
};

// The samples are written in every language: each edition shows them in its own.
struct SampleLearner {
  std::string name;
  Text intro;
  int avatar = 0;
  int percent_cleared = 0;
  int days_studied = 0;
  int points_a_day = 0;
};

struct SampleThread {
  std::string author;
  Text text;
  std::string responder;  // Who comments on a post; the staff answers a question.
  Text response;
};

struct Catalog {
  // Adds the items that open the course's special levels and paid stages.
  static Catalog Load(const std::filesystem::path& folder, const Course& course);

  // Null for an unknown id.
  const Item* FindItem(Id id) const;

  // A text that a sample learner wrote, or was answered, in the language given; any other text,
  // and every text of anyone else, as it is. Each language's version names the same text, so a
  // sample stored in any one of them is found.
  const std::string& Shown(const std::string& text, const std::string& author,
                           Language language) const;

  Tariff tariff;
  std::vector<Item> items;
  std::map<Reason, Text> ledger_remarks;  // "{}" stands for the item or the stage.
  Text login_bonus_name;                  // What the login bonus window calls the day's coins.

  Text ticker;
  std::string banner_picture;
  Article event;
  std::vector<Article> news;  // Newest first.
  std::vector<Article> faq;
  std::vector<Article> info_pages;

  std::string sample_badge;
  std::vector<SampleLearner> sample_learners;
  std::vector<SampleThread> sample_posts;
  std::vector<SampleThread> sample_questions;
};

}  // namespace velomar::server
