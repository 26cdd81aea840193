// Failed tries at a secret, counted by what they aimed at, so that guessing slows to a crawl while
// a person who mistypes barely notices.
#pragma once

#include "server/store/database.h"

namespace velomar::server {

struct Allowance {
  int failures;                 // that may happen within
  std::chrono::seconds window;  // before the next try has to wait
};

namespace tries {

// How long the subject must wait before it may be tried again; zero when it may now.
std::chrono::seconds WaitBefore(Transaction& tx, const std::string& subject, Allowance allowance);

void RecordFailure(Transaction& tx, const std::string& subject, Allowance allowance);

}  // namespace tries
}  // namespace velomar::server
