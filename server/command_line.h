// The command line of velomar-server.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/settings.h"

namespace velomar::server {

// Kept by hand: a new option in Parse or a changed default below needs its line here too.
inline constexpr std::string_view kUsage = R"(usage: velomar-server --data DIR [OPTION...] [COMMAND]

Without a command it serves the app on loopback until it is stopped.

  --data DIR              where accounts and progress are kept
  --port N                the port; 0, the default, picks a free one
  --content DIR           pictures, voices and language files, if not "content" beside "bin"
  --clock-offset MINUTES  run the clock ahead, or behind
  --app-version X.Y.Z     the newest version of the app (1.0.0)
  --force-update          older apps must update before they go on
  --maintenance MESSAGE   apps stop in their lobby and show the message
  --no-announcements      the news and the event notice do not open by themselves

Commands for the staff, which also work while the server runs. LEARNER is a user number, or
"newest" for the account made last.

  learners                          list the learners
  questions                         list the questions that wait for an answer
  answer QUESTION TEXT              answer a question
  grant-coins LEARNER AMOUNT        give coins
  clear-stages LEARNER COUNT        clear the course's first stages, with their bonuses
  finish-steps LEARNER STAGE COUNT  complete the first steps of a stage
)";

// A type of its own, so that a caller can tell a mistyped command line from other runtime errors.
// The message names the word at fault, as in "--port needs a value".
class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The initial values stand for options that were not given. Of an option given twice, the last
// value counts.
struct CommandLine {
  // Throws when an option or its value is wrong.
  static CommandLine Parse(std::span<const std::string> arguments);

  bool wants_help = false;
  // Empty after Parse only when help is wanted.
  std::filesystem::path data;
  // Stays empty when the option is not given; Parse does not fill in the default folder.
  std::filesystem::path content;
  int port = 0;
  // Below zero the clock runs behind.
  std::chrono::minutes clock_offset{0};
  Settings settings;
  // Empty when the server is to serve. Parse does not check the name or the operands.
  std::vector<std::string> command;  // Its name, then its operands.
};

}  // namespace velomar::server
