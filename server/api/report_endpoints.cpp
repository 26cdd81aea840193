// The reports by which the app tells of progress. Each may be sent again without harm.

#include "server/api/endpoint.h"

namespace velomar::server {
namespace {

constexpr std::size_t kLongestAnswer = 200;

const Step& ReportedStep(const Call& call, const StudyPath& path) {
  const Step& step = call.RequestedOpenStep(path);
  if (step.stage_id != call.RequestedStage().id) {
    throw Refusal(Status::BadRequest, "the step is not in this stage");
  }
  return step;
}

Json RecordResult(const Call& call, const Page& page, Outcome outcome,
                  const std::string& wrong_answer = {}) {
  StudyPath path = call.Path();
  const Step& step = ReportedStep(call, path);
  if (page.step_id != step.id) throw Refusal(Status::BadRequest, "the page is not in this step");

  const bool was_complete = path.IsComplete(step);
  path.Record(page, outcome, wrong_answer);
  // On hearing this the app leaves a stage's last step, so it is not said in the middle of a
  // replay. On the last page it is said again, in case the first reply was lost.
  const bool ends_step =
      path.IsComplete(step) && (!was_complete || &page == GradedPages(step).back());
  return Ok({{"step_complete", OneZero(ends_step)}});
}

template <Outcome outcome>
Json ReportSpeech(Call& call) {
  const Page& page = call.RequestedPage();
  if (!IsSpoken(page.kind)) throw Refusal(Status::BadRequest, "nothing is spoken on this page");
  return RecordResult(call, page, outcome);
}

template <Outcome outcome>
Json ReportAnswer(Call& call) {
  const Page& page = call.RequestedPage("quiz_detail_seq");
  if (!IsQuiz(page.kind)) throw Refusal(Status::BadRequest, "the page is not a quiz");
  return RecordResult(
      call, page, outcome,
      outcome == Outcome::Failed ? call.request.Text("user_answer", 0, kLongestAnswer) : "");
}

Json ReportStep(Call& call) {
  StudyPath path = call.Path();
  const Step& step = ReportedStep(call, path);
  if (!GradedPages(step).empty()) {
    throw Refusal(Status::BadRequest, "this step is completed by the results of its pages");
  }
  path.Complete(step);
  return Ok({{"step_complete", "1"}});
}

// The app counts and celebrates a clear each time it is told of one, so it is told only once.
Json CheckStage(Call& call) {
  const bool is_news = progress::AnnounceClear(call.tx, call.learner, call.RequestedStage().id);
  return Ok({{"stage_complete", OneZero(is_news)}});
}

}  // namespace

Endpoints ReportEndpoints() {
  return {
      {"/slide2/complete/success", Sender::Named, ReportSpeech<Outcome::Passed>},
      {"/slide2/complete/fail", Sender::Named, ReportSpeech<Outcome::Failed>},
      {"/slide2/complete/skip", Sender::Named, ReportSpeech<Outcome::Skipped>},
      {"/slide9/complete/info", Sender::Named, ReportSpeech<Outcome::Passed>},
      {"/quiz/complete/success", Sender::Named, ReportAnswer<Outcome::Passed>},
      {"/quiz/complete/fail", Sender::Named, ReportAnswer<Outcome::Failed>},
      {"/step/complete/info", Sender::Named, ReportStep},
      {"/stage/complete/check", Sender::Named, CheckStage},
  };
}

}  // namespace velomar::server
