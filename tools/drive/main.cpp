#include <iostream>

#include "tools/drive/commands.h"

int main(int argc, char** argv) {
  using namespace velomar;
  const auto application = Engine::MakeApplication(argc, argv, Engine::Display::None);
  Driver driver(ParseCommandLine(
      "Runs Velomar without a display. Reads one command a line:\n"
      "  wait SECONDS | scene | tree | tap PATH | swipe X1 Y1 X2 Y2 | type PATH TEXT | back |\n"
      "  say FILE | clock MINUTES | shot FILE | touch X Y | network on|off"));
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    std::cout << Execute(driver, QString::fromStdString(line)).ToString().toStdString()
              << std::endl;
  }
}
