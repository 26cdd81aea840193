// The seven rankings. The figure that the app sends along as `rangking_data` is not trusted.

#include "server/api/endpoint.h"

namespace velomar::server {
namespace {

constexpr int kListedPlaces = 30;

// Lists the leading learners for one measure and adds the caller's own rank as text in `value`,
// whether or not the caller is among the rows. The default least figure of 1 leaves out learners
// who have nothing to show.
Json Ranking(const Call& call, Measure measure, const char* figure_field,
             std::int64_t least_figure = 1) {
  Rankings rankings(call.tx);
  Json rows = Json::array();
  for (const auto& [learner, figure, rank] : rankings.Top(measure, kListedPlaces)) {
    // Ends the list instead of skipping one row, so it needs Top to return the highest figures
    // first.
    if (figure < least_figure) break;
    rows.push_back(With(Portrait(call.tx, *accounts::Find(call.tx, learner)),
                        {{"rank", rank}, {figure_field, figure}}));
  }
  return With(Ok(std::move(rows)),
              {{"value", std::to_string(rankings.Of(call.learner, measure).rank)}});
}

// The measure is a template argument so that each ranking becomes a function of the call alone, as
// the table below needs.
template <Measure measure>
Json ByCount(Call& call) {
  return Ranking(call, measure, "complete_count");
}

// Those who have cleared the whole course.
Json Vips(Call& call) {
  // With 40 stages in the course the least figure is 40, so a learner with 39 cleared is left out.
  return Ranking(call, Measure::Stages, "complete_count", std::ssize(call.course.stages()));
}

Json ByStudyPoints(Call& call) {
  // A period other than these three is refused.
  const auto period =
      call.request.Choice<Measure>("ranking_period", {{"day", Measure::PointsToday},
                                                      {"week", Measure::PointsThisWeek},
                                                      {"month", Measure::PointsThisMonth}});
  return Ranking(call, period, "study_point");
}

}  // namespace

Endpoints RankingEndpoints() {
  return {
      {"/rangking/get/stage", Sender::Token, ByCount<Measure::Stages>},
      {"/rangking/get/continue", Sender::Token, ByCount<Measure::Streak>},
      {"/rangking/get/speak", Sender::Token, ByCount<Measure::Speaking>},
      {"/rangking/get/vip", Sender::Token, Vips},
      {"/studypoint/get/ranking", Sender::Token, ByStudyPoints},
  };
}

}  // namespace velomar::server
