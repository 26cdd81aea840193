// What an endpoint of the app server is, and what its handler works with.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "server/api/catalog.h"
#include "server/api/request.h"
#include "server/api/settings.h"
#include "server/api/study_path.h"
#include "server/api/wording.h"
#include "server/store/accounts.h"
#include "server/store/rankings.h"

namespace velomar::server {

using Json = nlohmann::ordered_json;

// How a request shows who sends it.
enum class Sender {
  Anyone,   // It does not, or the handler sees to it.
  Named,    // By `user_seq` alone.
  Token,    // By the token pair, and `user_seq` is the same learner.
  Visitor,  // By the token pair; `user_seq` is absent or names someone to look at.
};

struct Call {
  const Request& request;
  Language language;
  const Course& course;
  const Catalog& catalog;
  const Settings& settings;
  Transaction& tx;
  Id learner = 0;

  Learner Me() const { return Found(accounts::Find(tx, learner), "learner"); }
  StudyPath Path() const { return {tx, course, learner}; }

  // What the request numbers. A step must be open to the learner, and a page paid for.
  const Level& RequestedLevel() const;
  const Stage& RequestedStage() const;
  const Step& RequestedOpenStep(const StudyPath& path) const;
  const Page& RequestedPage(const std::string& field = "slide_detail_seq") const;
  const Page& PaidPage(Id id) const;

  // `user_name` without its blanks around, if it is fit to be a nickname.
  std::string RequestedName() const;

  // The learner whom the token pair vouches for.
  Id TokenHolder() const;
};

// What a nickname may be, counted in 16-bit units as the app counts, and in characters that draw.
inline constexpr std::size_t kShortestName = 4;
inline constexpr std::size_t kLongestName = 10;

struct Endpoint {
  std::string_view path;
  Sender sender;
  Json (*handler)(Call& call);
};

using Endpoints = std::vector<Endpoint>;

Endpoints AccountEndpoints();
Endpoints ProfileEndpoints();
Endpoints NoticeEndpoints();
Endpoints ShopEndpoints();
Endpoints StudyEndpoints();
Endpoints ReportEndpoints();
Endpoints PracticeEndpoints();
Endpoints BoardEndpoints();
Endpoints RankingEndpoints();

// The reply envelope.
Json Ok(Json data = Json::array());
Json OkWithOne(Json record);

// `record` with `more` fields.
Json With(Json record, const Json& more);

// How a learner appears to others: number, name, avatar and badge.
Json Portrait(Transaction& tx, const Learner& learner);

// The portrait, with the ranks and the count that decide the learner's medal.
Json DecoratedPortrait(Transaction& tx, Rankings& rankings, const Learner& learner);

// How a record tells of the learner's result on its page, or of there being none.
Json ResultFields(const PageResult* result);

// A page with the learner's result and bookmark, as the slide player reads it.
Json LearnerSlideRecord(const Call& call, const StudyPath& path, const Page& page);

// Whether the learner has earned questions that cost nothing.
bool EarnsFreeQuestions(const Call& call, Rankings& rankings);

}  // namespace velomar::server
