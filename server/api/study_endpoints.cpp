// The lists of the study path: levels, stages, steps and pages, with the learner's progress.

#include <algorithm>

#include "server/api/endpoint.h"
#include "server/course/records.h"

namespace velomar::server {
namespace {

// The id of the level whose new stages are also reported as NewOpenDailyCount.
constexpr int kDailyLevel = 102;

// Adds up what `count_in_stage` returns for the stages that are open and not yet begun. A function
// that returns 1 counts the stages themselves.
int CountNew(const StudyPath& path, const Level& level, auto count_in_stage) {
  int count = 0;
  for (const Stage& stage : level.stages) {
    if (path.IsNew(stage)) count += count_in_stage(stage);
  }
  return count;
}

// Two new stages with 2 and 1 pages of the kind give 3. Once a stage is begun, its pages no longer
// count, including those the learner has not reached.
int CountNewPages(const StudyPath& path, const Level& level, PageKind kind) {
  return CountNew(path, level, [&](const Stage& stage) {
    int pages = 0;
    for (const Step& step : stage.steps) pages += step.Count(kind);
    return pages;
  });
}

Json Levels(Call& call) {
  // One StudyPath serves the whole reply, so the learner's progress is loaded once and not for
  // each level.
  const StudyPath path = call.Path();
  Json rows = Json::array();
  for (const Level& level : call.course.levels()) {
    const int new_stages = CountNew(path, level, [](const Stage&) { return 1; });
    const auto cleared_stages =
        std::ranges::count_if(level.stages, [&](auto& stage) { return path.IsCleared(stage); });
    // IsPaidFor is also true of a level that has no item, so the test of item_id is what keeps
    // ordinary levels from being marked as special.
    rows.push_back(
        With(LevelRecord(level, call.language),
             {{"level_open_yn", YesNo(path.IsOpen(level))},
              {"IsSpecialLevelEnable", OneZero(level.item_id != 0 && path.IsPaidFor(level))},
              {"stage_complete_count", cleared_stages},
              {"NewOpenStageCount", new_stages},
              {"NewOpenDailyCount", level.id == kDailyLevel ? new_stages : 0},
              {"NewOpenMovieCount", CountNewPages(path, level, PageKind::Video)},
              {"NewOpenListenCount", CountNewPages(path, level, PageKind::PhraseList)}}));
  }
  return Ok(std::move(rows));
}

// Both stage lists are built from this card. `stage` must be a reference into the course itself,
// because its address is compared below.
Json StageCard(const Call& call, const StudyPath& path, const Stage& stage) {
  const auto complete_steps =
      std::ranges::count_if(stage.steps, [&](auto& step) { return path.IsComplete(step); });
  // IsBuyStageItem tests the price first because a free stage can count as paid for too.
  Json card = With(StageRecord(stage, call.language),
                   {{"step_complete_count", complete_steps},
                    {"stage_enable", OneZero(path.IsOpen(stage))},
                    {"NewStage", YesNo(path.IsNew(stage))},
                    {"IsBuyStageItem", stage.price > 0 && path.IsPaidFor(stage)}});

  // The first card of a special level sells the level's key, as the shop does.
  const Level& level = *call.course.FindLevel(stage.level_id);
  // A level that is not paid for has an item, since item 0 counts as owned. The catalog must hold
  // that item, as its price is read without a test.
  if (&stage == &level.stages.front() && !path.IsPaidFor(level)) {
    card["game_item_seq"] = level.item_id;
    card["enter_quantity"] = call.catalog.FindItem(level.item_id)->price;
  }
  return card;
}

Json Stages(Call& call) {
  const StudyPath path = call.Path();
  Json rows = Json::array();
  // Locked stages are listed as well, with stage_enable telling them apart; it is Steps that
  // refuses to go into one.
  for (const Stage& stage : call.RequestedLevel().stages) {
    rows.push_back(StageCard(call, path, stage));
  }
  return Ok(std::move(rows));
}

// Whole stage records, because a tap on one of these cards enters the stage with it.
Json ClearedStages(Call& call) {
  const StudyPath path = call.Path();
  Json rows = Json::array();
  // Goes through the stages of the whole course, so the cards can come from several levels.
  for (const Stage* stage : call.course.stages()) {
    if (path.IsCleared(*stage)) rows.push_back(StageCard(call, path, *stage));
  }
  return Ok(std::move(rows));
}

// A step's results are reported as slides for a lesson and as quizzes for any other kind, with the
// other count set to 0. The three voice counts are likewise 0 outside lessons.
Json StepCard(const Call& call, const StudyPath& path, const Step& step) {
  const bool is_lesson = step.kind == StepKind::Lesson;
  const auto spoken = [&](Outcome outcome) {
    return is_lesson ? path.CountResults(step, outcome) : 0;
  };
  // ShownResult gives null for the pages of an unfinished test, so quiz_complete_count stays at 0
  // until the test is complete, even if some of its pages have been answered.
  const auto results =
      std::ranges::count_if(step.pages, [&](const Page& page) { return path.ShownResult(page); });
  Json card = With(StepRecord(step, call.language),
                   {{"quiz_complete_count", is_lesson ? 0 : results},
                    {"slide_type2_complete_count", is_lesson ? results : 0},
                    {"voice_success_count", spoken(Outcome::Passed)},
                    {"voice_fail_count", spoken(Outcome::Failed)},
                    {"voice_skip_count", spoken(Outcome::Skipped)},
                    {"step_score", path.Score(step)},
                    {"quiz_enable", OneZero(path.IsOpen(step))},
                    {"complete_step", OneZero(path.IsComplete(step))}});
  // A card has one progress bar. Where both kinds of spoken page occur, it has to span them all.
  if (step.Count(PageKind::VoicePractice) > 0) card["slide_type2_count"] = GradedPages(step).size();
  return card;
}

Json Steps(Call& call) {
  const StudyPath path = call.Path();
  const Stage& stage = call.RequestedStage();
  // Tested here because a stage's id can be sent without its card having been enabled.
  if (!path.IsOpen(stage)) throw Refusal(Status::Forbidden, "the stage is locked");
  Json rows = Json::array();
  for (const Step& step : stage.steps) rows.push_back(StepCard(call, path, step));
  return Ok(std::move(rows));
}

Json Slides(Call& call) {
  const StudyPath path = call.Path();
  Json rows = Json::array();
  for (const Page& page : call.RequestedOpenStep(path).pages) {
    rows.push_back(LearnerSlideRecord(call, path, page));
  }
  return Ok(std::move(rows));
}

Json SlideLetters(Call& call) { return Ok(CharacterRecords(call.RequestedPage(), call.language)); }

// The page's id comes in the field `quiz_detail_seq`, as it does in ReportAnswer.
Json QuizLetters(Call& call) {
  return Ok(QuizCharacterRecords(call.RequestedPage("quiz_detail_seq"), call.language));
}

}  // namespace

Endpoints StudyEndpoints() {
  return {
      {"/v2/studylevel/get/list", Sender::Token, Levels},
      {"/stage/get/list", Sender::Token, Stages},
      {"/stage/user/list", Sender::Token, ClearedStages},
      {"/step/get/list", Sender::Token, Steps},
      {"/slide/get/list", Sender::Token, Slides},
      {"/slide/get/character", Sender::Token, SlideLetters},
      {"/quiz3/get/character", Sender::Token, QuizLetters},
  };
}

}  // namespace velomar::server
