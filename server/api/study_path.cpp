/*
 * Decides what a learner may open, and turns reported results into completed steps, cleared stages
 * and coins. The constructor loads the progress once, while ownership is asked of the wallet each
 * time. Record leads on to Complete, which may clear the stage and pay its bonus. Both write to
 * the store and to the loaded progress, so that later answers from the same object agree with what
 * was stored.
 */
#include "server/api/study_path.h"

#include <algorithm>
#include <ranges>

#include "server/store/wallet.h"

namespace velomar::server {
namespace {

// The elements of `all` that come before `one`, which is among them.
template <class T>
std::span<const T> Before(const T& one, const std::vector<T>& all) {
  // Works by address, so `one` must be the element itself and not a copy. The first element gives
  // an empty span, which makes the tests over it true: the first level needs nothing before it.
  return {all.data(), &one};
}

}  // namespace

std::vector<const Page*> GradedPages(const Step& step) {
  std::vector<const Page*> pages;
  for (const Page& page : step.pages) {
    if (IsGraded(page.kind)) pages.push_back(&page);
  }
  return pages;
}

StudyPath::StudyPath(Transaction& tx, const Course& course, Id learner)
    : tx_(tx), course_(course), learner_(learner), progress_(progress::Load(tx, learner)) {}

bool StudyPath::IsOpen(const Level& level) const {
  // Payment plays no part here; it is tested for each stage.
  return !level.on_road || std::ranges::all_of(Before(level, course_.levels()), [&](auto& earlier) {
    return AreFreeStagesCleared(earlier.stages);
  });
}

bool StudyPath::IsOpen(const Stage& stage) const {
  // A cleared stage stays open whatever the tests below would say.
  if (IsCleared(stage)) return true;
  const Level& level = *course_.FindLevel(stage.level_id);
  // A stage with a price does not wait for the stages before it, only for its level to be open and
  // the payment made.
  return IsOpen(level) && IsPaidFor(stage) &&
         (stage.price > 0 || AreFreeStagesCleared(Before(stage, level.stages)));
}

bool StudyPath::IsOpen(const Step& step) const {
  const Stage& stage = *course_.FindStage(step.stage_id);
  // Lessons open together with their stage. Other steps wait for all steps before them, but stay
  // open once complete.
  return IsOpen(stage) && (step.kind == StepKind::Lesson || IsComplete(step) ||
                           AreComplete(Before(step, stage.steps)));
}

bool StudyPath::IsPaidFor(const Level& level) const { return Owns(level.item_id); }

bool StudyPath::IsPaidFor(const Stage& stage) const {
  return Owns(stage.item_id) && IsPaidFor(*course_.FindLevel(stage.level_id));
}

bool StudyPath::IsNew(const Stage& stage) const {
  const auto is_begun = [&](const Step& step) {
    // Both tests are needed: a step without graded pages can be complete although none of its
    // pages has a result.
    return IsComplete(step) ||
           std::ranges::any_of(step.pages, [&](const Page& page) { return Result(page); });
  };
  return IsOpen(stage) && std::ranges::none_of(stage.steps, is_begun);
}

int StudyPath::CountResults(const Step& step, Outcome outcome) const {
  return static_cast<int>(std::ranges::count_if(step.pages, [&](const Page& page) {
    const PageResult* result = Result(page);
    return result && result->outcome == outcome;
  }));
}

const PageResult* StudyPath::ShownResult(const Page& page) const {
  return IsUnfinishedTest(*course_.FindStep(page.step_id)) ? nullptr : Result(page);
}

void StudyPath::Record(const Page& page, Outcome outcome, const std::string& wrong_answer) {
  const Step& step = *course_.FindStep(page.step_id);
  const PageResult* earlier = Result(page);
  // A later failure does not undo a pass, except in an unfinished test, where the latest answer
  // counts.
  const bool keeps_pass = earlier && earlier->outcome == Outcome::Passed && !IsUnfinishedTest(step);
  // Review mode goes on showing a wrong answer after it has been put right.
  const bool keeps_wrong_answer = earlier && outcome != Outcome::Failed && IsComplete(step);

  // Built in full before the map changes, because `earlier` points to the very entry that
  // insert_or_assign overwrites.
  const PageResult result{.page = page.id,
                          .spoken = IsSpoken(page.kind),
                          .outcome = keeps_pass ? Outcome::Passed : outcome,
                          .wrong_answer = keeps_wrong_answer ? earlier->wrong_answer : wrong_answer,
                          .at = tx_.now()};
  progress::SaveResult(tx_, learner_, result);
  progress_.results.insert_or_assign(page.id, result);

  // A result of any outcome will do, so failed and skipped pages also complete a step. Result is
  // used because ShownResult hides those of an unfinished test, which would then never be
  // completed.
  if (std::ranges::all_of(GradedPages(step), [&](const Page* each) { return Result(*each); })) {
    Complete(step);
  }
}

void StudyPath::Complete(const Step& step) {
  if (!IsComplete(step)) {
    // The score is settled at the first completion, and later passes leave it alone. A step
    // without graded pages hands ScoreOf 0 of 0.
    const int score =
        ScoreOf(CountResults(step, Outcome::Passed), static_cast<int>(GradedPages(step).size()));
    progress::CompleteStep(tx_, learner_, step.id, score);
    progress_.scores.emplace(step.id, score);
  }

  const Stage& stage = *course_.FindStage(step.stage_id);
  // Reached again on every replay; the test of IsCleared keeps the bonus from being paid twice.
  if (IsCleared(stage) || !AreComplete(stage.steps)) return;
  progress::ClearStage(tx_, learner_, stage.id);
  progress_.cleared_stages.insert(stage.id);
  if (stage.bonus > 0) wallet::Credit(tx_, learner_, stage.bonus, Reason::StageClear, stage.id);
}

void StudyPath::FastForward(const Step& step) {
  for (const Id item :
       {course_.FindLevel(step.level_id)->item_id, course_.FindStage(step.stage_id)->item_id}) {
    // Item 0 counts as owned, so levels and stages without an item add no line to the ledger.
    if (!Owns(item)) wallet::Credit(tx_, learner_, 0, Reason::Purchase, item);
  }
  for (const Page* page : GradedPages(step)) {
    if (!Result(*page)) Record(*page, Outcome::Passed);
  }
  // Needed for steps without graded pages, which Record does not complete.
  Complete(step);
}

void StudyPath::ClearFirstStages(std::size_t count) {
  for (const Stage* stage : course_.stages() | std::views::take(count)) {
    for (const Step& step : stage->steps) FastForward(step);
    // Uses up the announcement, so that CheckStage does not report these stages as news.
    progress::AnnounceClear(tx_, learner_, stage->id);
  }
}

// Stages with a price are passed over, so an unbought one does not hold up the path.
bool StudyPath::AreFreeStagesCleared(std::span<const Stage> stages) const {
  return std::ranges::all_of(stages,
                             [&](auto& stage) { return stage.price > 0 || IsCleared(stage); });
}

bool StudyPath::AreComplete(std::span<const Step> steps) const {
  return std::ranges::all_of(steps, [&](const Step& step) { return IsComplete(step); });
}

bool StudyPath::Owns(Id item) const { return item == 0 || wallet::Owns(tx_, learner_, item); }

bool StudyPath::IsUnfinishedTest(const Step& step) const {
  return step.kind == StepKind::Test && !IsComplete(step);
}

const PageResult* StudyPath::Result(const Page& page) const {
  const auto result = progress_.results.find(page.id);
  return result == progress_.results.end() ? nullptr : &result->second;
}

}  // namespace velomar::server
