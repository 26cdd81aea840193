/*
 * Turns instants into days and text by the machine's time zone. A Day is a plain local date
 * without a zone, so DayOf is the step where the zone matters.
 */
#include "server/store/calendar.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace velomar::server {
namespace {

using namespace std::chrono;

std::tm LocalFields(Time time) {
  const std::time_t count = system_clock::to_time_t(time);
  std::tm fields{};
  localtime_r(&count, &fields);
  return fields;
}

std::string Format(const std::tm& fields, const char* pattern) {
  std::ostringstream text;
  text << std::put_time(&fields, pattern);
  return text.str();
}

}  // namespace

Clock SystemClock(minutes offset) {
  return [offset] { return floor<seconds>(system_clock::now()) + offset; };
}

Day DayOf(Time time) {
  // The offset is the one in force at that instant, summer time included. At two hours ahead,
  // 23:30 UTC becomes 01:30 and falls on the next day.
  const seconds zone_offset{LocalFields(time).tm_gmtoff};
  return floor<days>(local_seconds{time.time_since_epoch() + zone_offset});
}

// Weekday differences wrap to 0 to 6, so Sunday goes back six days and Monday stays.
Day MondayOf(Day day) { return day - (weekday{day} - Monday); }

Day FirstOfMonth(Day day) {
  const year_month_day date{day};
  return Day{date.year() / date.month() / 1};
}

std::string TimeText(Time time) { return Format(LocalFields(time), "%Y/%m/%d %H:%M:%S"); }

std::string DayText(Day day) {
  const std::time_t midnight = seconds{day.time_since_epoch()}.count();
  std::tm fields{};
  // The date is already local; localtime_r would shift it a second time.
  gmtime_r(&midnight, &fields);
  return Format(fields, "%Y/%m/%d");
}

}  // namespace velomar::server
