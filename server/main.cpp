// velomar-server: the local stand-in for every service that the app talks to.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "server/api/http_server.h"
#include "server/command_line.h"
#include "server/staff.h"

namespace velomar::server {
namespace {

constexpr int kUsageStatus = 2;

// The course, the catalog and the content lie side by side, next to the program's own folder.
std::filesystem::path Installed(const char* folder) {
  return Course::DefaultFolder().parent_path() / folder;
}

// Must come before any other thread, which then leaves the signals to this one. The process ends
// as soon as no transaction is under way; idle connections are not waited for.
void ExitOnStopSignal(Database& database) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, &database] {
    int signal = 0;
    sigwait(&signals, &signal);
    const Transaction last(database);
    std::_Exit(EXIT_SUCCESS);
  }).detach();
}

void Serve(CommandLine line, Database& database, const Course& course) {
  const Catalog catalog = Catalog::Load(Installed("catalog"), course);
  HttpServer http(line.port);
  line.settings.origin = http.origin();
  const AppServer app(database, course, catalog, line.settings);

  ExitOnStopSignal(database);
  std::cout << "listening on " << http.origin() << std::endl;
  http.Serve(app, course, catalog, line.content.empty() ? Installed("content") : line.content);

  // Connections may still be using all of the above, so nothing is unwound.
  std::cerr << "velomar-server: the port failed\n";
  std::_Exit(EXIT_FAILURE);
}

void Run(const CommandLine& line) {
  if (line.wants_help) {
    std::cout << kUsage;
    return;
  }
  if (!line.command.empty() && !Database::ExistsIn(line.data)) {
    throw std::runtime_error("no server has kept its data in " + line.data.string());
  }
  const Course course = Course::Load();
  Database database(line.data, SystemClock(line.clock_offset));
  if (line.command.empty()) {
    Serve(line, database, course);
  } else {
    RunStaffCommand(line.command, database, course, std::cout);
  }
}

}  // namespace
}  // namespace velomar::server

int main(int argc, char** argv) {
  using namespace velomar::server;
  try {
    Run(CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc)));
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    std::cerr << "velomar-server: " << error.what() << " (see --help)\n";
    return kUsageStatus;
  } catch (const std::exception& error) {
    std::cerr << "velomar-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
