// One learner's way through the course: what is open, and what a result sets off.
//
// The app reports each page only once, so nothing here waits for a second request: the result that
// finishes a step completes it, and the step that finishes a stage clears it and pays its bonus.
#pragma once

#include <span>
#include <vector>

#include "server/course/course.h"
#include "server/store/progress.h"

namespace velomar::server {

// Rounded up, as on the app's score view.
constexpr int ScoreOf(int right, int total) {
  return total == 0 ? 0 : (100 * right + total - 1) / total;
}

constexpr bool IsSpoken(PageKind kind) { return IsGraded(kind) && !IsQuiz(kind); }

// The pages that need a result before the step is complete.
std::vector<const Page*> GradedPages(const Step& step);

class StudyPath {
 public:
  StudyPath(Transaction& tx, const Course& course, Id learner);

  // A level on the road opens when the free stages of the road before it are cleared.
  bool IsOpen(const Level& level) const;
  // A paid stage opens when it is bought, a free one when the free ones before it are cleared.
  bool IsOpen(const Stage& stage) const;
  // Lessons are always open, quizzes once the steps before them are complete.
  bool IsOpen(const Step& step) const;

  // Whether no purchase stands in the way.
  bool IsPaidFor(const Level& level) const;
  bool IsPaidFor(const Stage& stage) const;

  // Open, and not yet begun.
  bool IsNew(const Stage& stage) const;
  bool IsCleared(const Stage& stage) const { return progress_.cleared_stages.contains(stage.id); }
  bool IsComplete(const Step& step) const { return progress_.scores.contains(step.id); }
  int Score(const Step& step) const { return IsComplete(step) ? progress_.scores.at(step.id) : 0; }
  int CountResults(const Step& step, Outcome outcome) const;

  // Null when there is none. An unfinished test shows none: it is taken again from its start, and
  // the app reports a new answer only for a page that it believes unanswered.
  const PageResult* ShownResult(const Page& page) const;

  void Record(const Page& page, Outcome outcome, const std::string& wrong_answer = {});

  // For a step without graded pages.
  void Complete(const Step& step);

  // For the staff and the samples: pass whatever is left, handing over the items that it needs.
  void FastForward(const Step& step);
  void ClearFirstStages(std::size_t count);

 private:
  bool AreFreeStagesCleared(std::span<const Stage> stages) const;
  bool AreComplete(std::span<const Step> steps) const;
  bool Owns(Id item) const;  // Item 0 stands for nothing to buy.
  bool IsUnfinishedTest(const Step& step) const;
  const PageResult* Result(const Page& page) const;

  Transaction& tx_;
  const Course& course_;
  Id learner_;
  Progress progress_;
};

}  // namespace velomar::server
