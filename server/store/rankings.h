// Rankings, worked out from the stored progress.
#pragma once

#include <map>

#include "server/store/database.h"

namespace velomar::server {

enum class Measure { Stages, Streak, Speaking, PointsToday, PointsThisWeek, PointsThisMonth };

struct Standing {
  Id learner;
  std::int64_t figure;
  std::int64_t rank;
};

// Works each ranking out when it is first asked for.
class Rankings {
 public:
  explicit Rankings(Transaction& tx) : tx_(tx) {}

  // The learners whose figure is above 0, best first. Equal figures share a rank.
  const std::vector<Standing>& By(Measure measure);

  // A learner with nothing to count stands last of all, never at rank 0: the app would take that
  // for a place on the podium.
  Standing Of(Id learner, Measure measure);

 private:
  Transaction& tx_;
  std::map<Measure, std::vector<Standing>> tables_;
};

}  // namespace velomar::server
