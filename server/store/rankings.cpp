/*
 * Answers from the figures and their counts, which triggers maintain, so that no ranking is
 * computed from the progress itself. Both methods first turn the measure into its current period,
 * and both define a rank as one more than the number of learners with a better figure, so a
 * learner's own standing agrees with the table.
 */
#include "server/store/rankings.h"

#include <stdexcept>

#include "server/store/progress.h"

namespace velomar::server {
namespace {

// The numbers that the triggers of the figures spell out.
static_assert(static_cast<int>(Measure::Stages) == 0 && static_cast<int>(Measure::Streak) == 1 &&
              static_cast<int>(Measure::Speaking) == 2 &&
              static_cast<int>(Measure::PointsToday) == 3 &&
              static_cast<int>(Measure::PointsThisWeek) == 4 &&
              static_cast<int>(Measure::PointsThisMonth) == 5);
static_assert(static_cast<int>(Outcome::Passed) == 1);

struct Figure {
  Id learner;
  std::int64_t value;
};

}  // namespace

Day Rankings::PeriodOf(Measure measure) const {
  const Day today = tx_.today();
  switch (measure) {
    // Stored as period 0, which the triggers write for these two measures.
    case Measure::Stages:
    case Measure::Speaking: return Day{};
    // Yesterday's streak is alive until today is over, and counts for today as well.
    case Measure::Streak:
    case Measure::PointsToday: return today;
    case Measure::PointsThisWeek: return MondayOf(today);
    case Measure::PointsThisMonth: return FirstOfMonth(today);
  }
  throw std::logic_error("unknown measure");
}

std::vector<Standing> Rankings::Top(Measure measure, std::int64_t count) {
  std::vector<Standing> table;
  for (const auto& [learner, value] : tx_.All<Figure>(
           R"(SELECT learner, value FROM figures WHERE measure = ? AND period = ? AND value > 0
              ORDER BY value DESC, learner LIMIT ?)",
           measure, PeriodOf(measure), count)) {
    // Figures 9, 7, 7 and 4 get ranks 1, 2, 2 and 4: a tie repeats the rank above, and the next
    // lower figure takes its position in the table.
    const bool tied = !table.empty() && table.back().figure == value;
    table.push_back({learner, value, tied ? table.back().rank : std::ssize(table) + 1});
  }
  return table;
}

Standing Rankings::Of(Id learner, Measure measure) {
  const Day period = PeriodOf(measure);
  const std::int64_t figure =
      tx_.Number("SELECT value FROM figures WHERE measure = ? AND period = ? AND learner = ?",
                 measure, period, learner);
  // A missing row reads as 0 and ends here too, with the number of all learners as its rank.
  if (figure <= 0) return {learner, 0, tx_.Number("SELECT learners FROM learner_count")};
  // For the leader the sum covers no rows and reads as 0, which makes rank 1.
  const std::int64_t better = tx_.Number(
      "SELECT sum(learners) FROM figure_counts WHERE measure = ? AND period = ? AND value > ?",
      measure, period, figure);
  return {learner, figure, better + 1};
}

}  // namespace velomar::server
