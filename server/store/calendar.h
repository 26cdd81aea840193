// The server's clock and its calendar, which is the machine's local one.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace velomar::server {

using Time = std::chrono::sys_seconds;
using Day = std::chrono::local_days;
using Clock = std::function<Time()>;

// The machine's clock, running `offset` ahead.
Clock SystemClock(std::chrono::minutes offset = {});

Day DayOf(Time time);
Day MondayOf(Day day);
Day FirstOfMonth(Day day);

// "yyyy/MM/dd HH:mm:ss"
std::string TimeText(Time time);
// "yyyy/MM/dd"
std::string DayText(Day day);

}  // namespace velomar::server
