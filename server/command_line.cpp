/*
 * Turns the program's words into a CommandLine in one pass from left to right. A word without two
 * leading dashes joins the command wherever it stands, and an option that needs a value takes the
 * next word. The check for the data folder waits until all words are read, because --help lifts
 * it.
 */
#include "server/command_line.h"

#include "server/api/request.h"

namespace velomar::server {
namespace {

constexpr int kHighestPort = 65535;
// 7,300 days, or 10,512,000 minutes, either way.
constexpr std::chrono::minutes kLargestClockOffset = std::chrono::days{20 * 365};

}  // namespace

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // Moves the loop's own index, so the value is not read again as an option. Call it once per
    // option; it accepts even a value that starts with dashes.
    const auto value = [&]() -> const std::string& {
      if (++i == arguments.size()) throw UsageError(word + " needs a value");
      return arguments[i];
    };

    if (!word.starts_with("--")) {
      line.command.push_back(word);
    } else if (word == "--help") {
      line.wants_help = true;
    } else if (word == "--data") {
      line.data = value();
    } else if (word == "--content") {
      line.content = value();
    } else if (word == "--port") {
      line.port = static_cast<int>(WholeNumber(value(), word, 0, kHighestPort));
    } else if (word == "--clock-offset") {
      const auto most = kLargestClockOffset.count();
      line.clock_offset = std::chrono::minutes{WholeNumber(value(), word, -most, most)};
    } else if (word == "--app-version") {
      line.settings.app_version = value();
    } else if (word == "--force-update") {
      line.settings.force_update = true;
    } else if (word == "--maintenance") {
      line.settings.maintenance_message = value();
    } else if (word == "--no-announcements") {
      line.settings.announcements = false;
    } else {
      throw UsageError("unknown option " + word);
    }
  }
  if (line.data.empty() && !line.wants_help) throw UsageError("--data is missing");
  return line;
}

}  // namespace velomar::server
