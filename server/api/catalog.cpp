/*
 * Builds the catalog in memory from five JSON files in one folder and answers lookups in it.
 * Loading parses each file in turn and lets the from_json functions turn its fields into structs,
 * while the shop also gets items derived from the course. Required fields are read with at(), so a
 * missing one throws, and the error leaves Load with the file's path in front. The lookups are
 * const and scan the loaded lists from the front.
 */
#include "server/api/catalog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/api/wording.h"

namespace velomar::server {

using nlohmann::json;

// One string for each language, or a list of paragraphs.
static void from_json(const json& versions, Text& text) {
  text = Text::Written([&](Language language) {
    const json& version = versions.at(std::string(CodeOf(language)));
    if (version.is_string()) return version.get<std::string>();
    std::string joined;
    for (const json& paragraph : version) {
      // The break goes in only once there is text before it: ["A", "B"] becomes "A\n\nB", and an
      // empty list gives an empty string.
      joined += (joined.empty() ? "" : "\n\n") + paragraph.get<std::string>();
    }
    return joined;
  });
}

static void from_json(const json& fields, Item& item) {
  // The regular price, level and stage stay zero, so an item listed in the shop file opens nothing
  // in the course.
  item = {.id = fields.at("id"),
          .name = fields.at("name"),
          .remark = fields.value("remark", Text()),
          .price = fields.at("price"),
          .avatar = fields.value("avatar", 0)};
}

static void from_json(const json& fields, Article& article) {
  article = {.id = fields.at("id"),
             .title = fields.at("title"),
             .body = fields.at("body"),
             .picture = fields.value("picture", ""),
             .date = fields.value("date", ""),
             .end_date = fields.value("end_date", "")};
}

static void from_json(const json& fields, SampleThread& thread) {
  thread = {fields.at("author"), fields.at("text").get<Text>(), fields.value("responder", ""),
            fields.at("response").get<Text>()};
}

static void from_json(const json& fields, SampleLearner& learner) {
  learner = {.name = fields.at("name"),
             .intro = fields.at("intro").get<Text>(),
             .avatar = fields.at("avatar"),
             .percent_cleared = fields.at("percent_cleared"),
             .days_studied = fields.at("days_studied"),
             .points_a_day = fields.at("points_a_day")};
}

// This form of the macro reads all four fields with at(), so the defaults in the struct don't
// stand in for a missing one.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tariff, login_bonus, video_reward, videos_per_day,
                                   question_price)

namespace {

// Each name must be a key of "ledger_remarks" in the shop file, or loading fails.
constexpr std::pair<Reason, const char*> kReasonNames[] = {
    {Reason::LoginBonus, "login_bonus"}, {Reason::Video, "video"},
    {Reason::StageClear, "stage_clear"}, {Reason::Purchase, "purchase"},
    {Reason::Question, "question"},      {Reason::StaffGift, "staff_gift"}};

void ReadFile(const std::filesystem::path& file, auto read) {
  try {
    std::ifstream stream(file);
    // A stream that fails to open doesn't throw by itself; without this check the failure would
    // show up as a parse error.
    if (!stream) throw std::runtime_error("cannot be opened");
    read(json::parse(stream));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

Text Filled(const Text& pattern, const Text& name) {
  return Text::Written([&](Language in) { return Replaced(pattern[in], "{}", name[in]); });
}

std::vector<Item> CourseItems(const json& shop, const Course& course) {
  std::vector<Item> items;
  const json& key = shop.at("level_key");
  for (const Level& level : course.levels()) {
    // A level without an item number is not sold and gets no item.
    if (level.item_id == 0) continue;
    items.push_back({.id = level.item_id,
                     .name = Filled(key.at("name"), level.name),
                     .remark = key.at("remark"),
                     .price = key.at("price"),
                     .regular_price = key.value("regular_price", 0),
                     .level = level.id});
  }
  for (const Stage* stage : course.stages()) {
    // A free stage needs no item, as nothing has to be bought to open it.
    if (stage->price == 0) continue;
    items.push_back(
        {.id = stage->item_id, .name = stage->name, .price = stage->price, .stage = stage->id});
  }
  return items;
}

void ReadShop(const json& shop, const Course& course, Catalog& catalog) {
  shop.at("tariff").get_to(catalog.tariff);
  shop.at("login_bonus_name").get_to(catalog.login_bonus_name);
  for (const auto& [reason, name] : kReasonNames) {
    shop.at("ledger_remarks").at(name).get_to(catalog.ledger_remarks[reason]);
  }

  catalog.items = CourseItems(shop, course);
  for (const json& fields : shop.at("items")) catalog.items.push_back(fields.get<Item>());
  for (const Item& item : catalog.items) {
    // FindItem returns the first item with an id, so a later duplicate finds another address than
    // its own. With ids 5, 7, 5 the third item finds the first, and loading stops.
    if (catalog.FindItem(item.id) != &item) {
      throw std::runtime_error("two items have the number " + std::to_string(item.id));
    }
  }
  if (!catalog.FindItem(kNoAdsItem)) throw std::runtime_error("the ad removal is missing");
}

}  // namespace

Catalog Catalog::Load(const std::filesystem::path& folder, const Course& course) {
  Catalog catalog;
  // An exception from any of these reads leaves Load, so a half-filled catalog is never returned.
  ReadFile(folder / "shop.json", [&](const json& shop) { ReadShop(shop, course, catalog); });
  ReadFile(folder / "news.json", [&](const json& notices) {
    notices.at("ticker").get_to(catalog.ticker);
    notices.at("banner_picture").get_to(catalog.banner_picture);
    notices.at("event").get_to(catalog.event);
    notices.at("news").get_to(catalog.news);
  });
  ReadFile(folder / "faq.json", [&](const json& faq) { faq.get_to(catalog.faq); });
  ReadFile(folder / "info.json", [&](const json& pages) { pages.get_to(catalog.info_pages); });
  ReadFile(folder / "samples.json", [&](const json& samples) {
    samples.at("badge").get_to(catalog.sample_badge);
    samples.at("learners").get_to(catalog.sample_learners);
    samples.at("posts").get_to(catalog.sample_posts);
    samples.at("questions").get_to(catalog.sample_questions);
  });
  return catalog;
}

// The result refers either to the caller's own text or to a string in this catalog, so both must
// outlive its use. A temporary passed as the text would leave it dangling.
const std::string& Catalog::Shown(const std::string& text, const std::string& author,
                                  Language language) const {
  if (std::ranges::find(sample_learners, author, &SampleLearner::name) == sample_learners.end()) {
    return text;
  }
  std::vector<const Text*> theirs;
  for (const SampleLearner& learner : sample_learners) {
    if (learner.name == author) theirs.push_back(&learner.intro);
  }
  for (const SampleThread& post : sample_posts) {
    if (post.author == author) theirs.push_back(&post.text);
    // A comment on a post counts as its responder's text, not the author's.
    if (post.responder == author) theirs.push_back(&post.response);
  }
  for (const SampleThread& question : sample_questions) {
    // Here the answer is filed under the asker, so to translate an answer the caller passes the
    // asker's name, not the responder's.
    if (question.author == author)
      theirs.insert(theirs.end(), {&question.text, &question.response});
  }
  // The first match wins: if two samples read alike in one language, intros come before posts and
  // posts before questions.
  for (const Text* sample : theirs) {
    if (std::ranges::any_of(kLanguages, [&](Language in) { return (*sample)[in] == text; })) {
      return (*sample)[language];
    }
  }
  return text;
}

const Item* Catalog::FindItem(Id id) const {
  // The pointer leads into the vector, so it holds only until items is changed or the catalog
  // goes.
  const auto item = std::ranges::find(items, id, &Item::id);
  return item == items.end() ? nullptr : &*item;
}

}  // namespace velomar::server
