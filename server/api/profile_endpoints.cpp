// The learner's profile, the profile cards of others, and the days and minutes of study.

#include <algorithm>

#include "server/api/endpoint.h"

namespace velomar::server {
namespace {

constexpr std::string_view kNameTaken = "-1";
constexpr std::size_t kLongestIntro = 100;
constexpr std::size_t kLongestBadge = 8;
constexpr int kPointsOfAHeartbeat = 3;
// The app reports its points every three minutes of use. Reports that come faster, from a second
// device of the account or from a script, add nothing; the leeway lets a report that the network
// held up still count.
constexpr std::chrono::seconds kHeartbeatPace{180 - 30};

int OwnedAvatar(const Call& call) {
  const std::int64_t number = call.request.Number("user_profile", 1);
  const auto item = std::ranges::find(call.catalog.items, number, &Item::avatar);
  if (item == call.catalog.items.end() || !item->OwnedBy(call.tx, call.learner)) {
    throw Refusal(Status::Forbidden, "the learner does not own this avatar");
  }
  return item->avatar;
}

Json SaveAvatar(Call& call) {
  Learner me = call.Me();
  me.avatar = OwnedAvatar(call);
  accounts::Save(call.tx, me);
  return Ok();
}

Json SaveProfile(Call& call) {
  Learner me = call.Me();
  const std::string name = call.RequestedName();
  if (name != me.name && accounts::IsNameTakenByAnother(call.tx, me.id, name)) {
    throw Refusal(kNameTaken, "another learner has this nickname");
  }
  me.name = name;
  me.named_at = call.tx.now();
  me.intro = call.request.Text("user_intro", 0, kLongestIntro);
  me.avatar = OwnedAvatar(call);
  if (wallet::Owns(call.tx, me.id, kBadgeItem)) {
    me.badge_text = call.request.Text("badge_text", 0, kLongestBadge);
  }
  accounts::Save(call.tx, me);
  return Ok();
}

Json ProfileCard(Call& call) {
  const Learner shown = Found(accounts::Find(call.tx, call.request.Number("user_seq")), "learner");
  Rankings rankings(call.tx);
  return OkWithOne(With(DecoratedPortrait(call.tx, rankings, shown),
                        {{"user_intro", call.catalog.Shown(shown.intro, shown.name, call.language)},
                         {"TotalLoginCount", progress::StudyDays(call.tx, shown.id).size()}}));
}

Json LoginLog(Call& call) {
  Json rows = Json::array();
  for (const Day day : progress::StudyDays(call.tx, call.learner)) {
    rows.push_back({{"login_date10", DayText(day)}});
  }
  return Ok(std::move(rows));
}

Json AddStudyPoints(Call& call) {
  const auto points = call.request.Number("study_point", 1, kPointsOfAHeartbeat);
  if (progress::TakeHeartbeat(call.tx, call.learner, kHeartbeatPace)) {
    progress::RecordStudy(call.tx, call.learner, call.tx.today(), static_cast<int>(points));
  }
  return Ok();
}

}  // namespace

Endpoints ProfileEndpoints() {
  return {
      {"/user/udpate/info", Sender::Token, SaveAvatar},
      {"/v3/user/udpate/info", Sender::Token, SaveProfile},
      {"/user/get/profile", Sender::Visitor, ProfileCard},
      {"/user/get/loginlog", Sender::Token, LoginLog},
      {"/studypoint/update/info", Sender::Token, AddStudyPoints},
  };
}

}  // namespace velomar::server
