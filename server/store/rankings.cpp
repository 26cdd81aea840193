#include "server/store/rankings.h"

#include <algorithm>
#include <stdexcept>

#include "server/store/progress.h"

namespace velomar::server {
namespace {

struct Figure {
  Id learner;
  std::int64_t value;
};

std::vector<Figure> PointsSince(Transaction& tx, Day first) {
  return tx.All<Figure>(R"(SELECT learner, sum(points) FROM study_days
                           WHERE day BETWEEN ? AND ? AND points > 0 GROUP BY learner)",
                        first, tx.today());
}

std::vector<Figure> Figures(Transaction& tx, Measure measure) {
  const Day today = tx.today();
  switch (measure) {
    case Measure::Stages:
      return tx.All<Figure>("SELECT learner, count(*) FROM cleared_stages GROUP BY learner");
    case Measure::Streak:
      // Yesterday's streak is alive until today is over.
      return tx.All<Figure>(
          "SELECT learner, max(streak) FROM study_days WHERE day BETWEEN ? AND ? GROUP BY learner",
          today - std::chrono::days{1}, today);
    case Measure::Speaking:
      return tx.All<Figure>(
          "SELECT learner, count(*) FROM page_results WHERE spoken AND outcome = ? GROUP BY "
          "learner",
          Outcome::Passed);
    case Measure::PointsToday: return PointsSince(tx, today);
    case Measure::PointsThisWeek: return PointsSince(tx, MondayOf(today));
    case Measure::PointsThisMonth: return PointsSince(tx, FirstOfMonth(today));
  }
  throw std::logic_error("unknown measure");
}

std::vector<Standing> Ranked(std::vector<Figure> figures) {
  std::ranges::sort(figures, {}, [](const Figure& f) { return std::pair(-f.value, f.learner); });
  std::vector<Standing> table;
  for (const auto& [learner, value] : figures) {
    const bool tied = !table.empty() && table.back().figure == value;
    table.push_back({learner, value, tied ? table.back().rank : std::ssize(table) + 1});
  }
  return table;
}

}  // namespace

const std::vector<Standing>& Rankings::By(Measure measure) {
  if (!tables_.contains(measure)) tables_[measure] = Ranked(Figures(tx_, measure));
  return tables_[measure];
}

Standing Rankings::Of(Id learner, Measure measure) {
  const std::vector<Standing>& table = By(measure);
  const auto standing = std::ranges::find(table, learner, &Standing::learner);
  if (standing != table.end()) return *standing;
  return {learner, 0, tx_.Number("SELECT count(*) FROM learners")};
}

}  // namespace velomar::server
