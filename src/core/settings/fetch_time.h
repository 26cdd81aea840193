// When something last came from the server.
#pragma once

#include <QDateTime>

#include "platform/device/clock.h"

namespace velomar {

class FetchTime {
 public:
  FetchTime() = default;
  explicit FetchTime(QDateTime time) : time_(std::move(time)) {}

  void Stamp() { time_ = Time::Now(); }
  void MarkStale() { time_ = Time::Now().addDays(-1); }

  // A time that was never stamped is older than any limit; one exactly at the limit is not.
  bool IsOlderThan(double minutes) const {
    constexpr double kMillisecondsPerMinute = 60'000;
    return !time_.isValid() ||
           double(time_.msecsTo(Time::Now())) > minutes * kMillisecondsPerMinute;
  }

 private:
  QDateTime time_;
};

}  // namespace velomar
