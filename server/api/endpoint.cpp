/*
 * Turns the fields of a request into learners and course objects, and builds the JSON records that
 * handlers send back. The lookups carry the access rules: a locked step or an unpaid page ends in
 * a thrown Refusal, so a handler that gets a reference back need not ask again. The record
 * builders stack through With, each adding fields to a smaller record, and Ok puts the result in
 * the envelope.
 */
#include "server/api/endpoint.h"

#include <algorithm>

#include "server/course/records.h"
#include "server/store/nickname.h"

namespace velomar::server {

const Level& Call::RequestedLevel() const {
  return Found(course.FindLevel(request.Number("level_seq")), "level");
}

const Stage& Call::RequestedStage() const {
  return Found(course.FindStage(request.Number("stage_seq")), "stage");
}

// The caller passes its own StudyPath, so one object serves this check and whatever the handler
// asks next.
const Step& Call::RequestedOpenStep(const StudyPath& path) const {
  const Step& step = Found(course.FindStep(request.Number("step_seq")), "step");
  if (!path.IsOpen(step)) throw Refusal(Status::Forbidden, "the step is locked");
  return step;
}

const Page& Call::RequestedPage(const std::string& field) const {
  return PaidPage(request.Number(field));
}

const Page& Call::PaidPage(Id id) const {
  const Page& page = Found(course.FindPage(id), "page");
  // FindStage is dereferenced unchecked: the stage_id of a page must name a stage of the same
  // course.
  if (!Path().IsPaidFor(*course.FindStage(page.stage_id))) {
    throw Refusal(Status::Forbidden, "the page's stage has not been bought");
  }
  return page;
}

std::string Call::RequestedName() const {
  const std::string name(Trimmed(request.Text("user_name", kShortestName, kLongestName)));
  const NameForm form = NameFormOf(name);
  if (form.has_controls) {
    throw Refusal(Status::BadRequest, "user_name holds characters that hide or turn the text");
  }
  // Judged on the trimmed name, so blanks around it do not help: "ab" between blanks draws 2
  // characters, fewer than 4, and is refused.
  if (form.drawn < kShortestName) {
    throw Refusal(Status::BadRequest,
                  "user_name must show " + std::to_string(kShortestName) + " characters or more");
  }
  return name;
}

Id Call::TokenHolder() const {
  // The holder is named by a field apart from user_seq. Whether the two must agree is not decided
  // here, and `learner` stays untouched.
  const Id holder = request.Number("access_user_seq");
  if (!accounts::Holds(tx, holder, Credential::AccessToken, request.Text("access_token"))) {
    throw Refusal(Status::Unauthorized, "the access token is not valid");
  }
  return holder;
}

Json Ok(Json data) { return {{"result", "OK"}, {"data", std::move(data)}}; }

Json OkWithOne(Json record) {
  // Built with push_back because braces around a single Json value may copy it instead of wrapping
  // it in an array.
  Json data = Json::array();
  data.push_back(std::move(record));
  return Ok(std::move(data));
}

Json With(Json record, const Json& more) {
  // A key present in both takes its value from `more`. The record is a by-value parameter, so a
  // caller's own copy stays as it was.
  record.update(more);
  return record;
}

Json Portrait(Transaction& tx, const Learner& learner) {
  return {{"user_seq", learner.id},
          {"user_name", learner.name},
          {"user_profile", learner.avatar},
          {"badge_have_yn", YesNo(wallet::Owns(tx, learner.id, kBadgeItem))},
          {"badge_text", learner.badge_text}};
}

Json DecoratedPortrait(Transaction& tx, Rankings& rankings, const Learner& learner) {
  const Standing stages = rankings.Of(learner.id, Measure::Stages);
  const Standing speaking = rankings.Of(learner.id, Measure::Speaking);
  return With(Portrait(tx, learner),
              {{"CompleteStageCount", stages.figure},
               {"UserStageCompleteRanking", stages.rank},
               {"UserContinueRanking", rankings.Of(learner.id, Measure::Streak).rank},
               {"CompleteSpeakCount", speaking.figure},
               {"UserSpeakCompleteRanking", speaking.rank}});
}

Json ResultFields(const PageResult* result) {
  // Without a result the outcome is also Failed, so only IsCompleteSlide tells a failed page from
  // one not yet done.
  return {{"IsCompleteSlide", OneZero(result != nullptr)},
          {"IsVoiceSuccessSlide", result ? result->outcome : Outcome::Failed}};
}

Json LearnerSlideRecord(const Call& call, const StudyPath& path, const Page& page) {
  const PageResult* result = path.ShownResult(page);
  std::string update;
  // The field named for a date carries the learner's wrong answer on a quiz page, a time on other
  // pages, and nothing when there is no result.
  if (result) update = IsQuiz(page.kind) ? result->wrong_answer : TimeText(result->at);
  return With(With(SlideRecord(page, call.language), ResultFields(result)),
              {{"slide_update_date", update},
               {"user_myword_seq", progress::BookmarkOn(call.tx, call.learner, page.id)}});
}

bool EarnsFreeQuestions(const Call& call, Rankings& rankings) {
  constexpr int kPodiumPlaces = 3;
  constexpr Measure kPeriods[] = {Measure::PointsToday, Measure::PointsThisWeek,
                                  Measure::PointsThisMonth};
  // Either way is enough: as many stages as the course has, or third place or better in one of the
  // periods. Ranks of 7, 3 and 12 pass through the second. The periods are not looked up when the
  // stages already suffice.
  return rankings.Of(call.learner, Measure::Stages).figure >= std::ssize(call.course.stages()) ||
         std::ranges::any_of(kPeriods, [&](Measure period) {
           return rankings.Of(call.learner, period).rank <= kPodiumPlaces;
         });
}

}  // namespace velomar::server
