// Rankings, from the figures that the store keeps up to date as progress is made.
#pragma once

#include "server/store/database.h"

namespace velomar::server {

// The numbers are those of the figures' "measure" column.
enum class Measure { Stages, Streak, Speaking, PointsToday, PointsThisWeek, PointsThisMonth };

struct Standing {
  Id learner;
  std::int64_t figure;
  std::int64_t rank;
};

class Rankings {
 public:
  explicit Rankings(Transaction& tx) : tx_(tx) {}

  // The first `count` learners whose figure is above 0, best first and then by number. Equal
  // figures share a rank.
  std::vector<Standing> Top(Measure measure, std::int64_t count);

  // A learner with nothing to count stands last of all, never at rank 0: the app would take that
  // for a place on the podium.
  Standing Of(Id learner, Measure measure);

 private:
  // The day, Monday or first of the month whose figures count now; the epoch for all time.
  Day PeriodOf(Measure measure) const;

  Transaction& tx_;
};

}  // namespace velomar::server
