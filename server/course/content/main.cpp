// Makes the voices and pictures that the course names: velomar-content COURSE_DIR CONTENT_DIR
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "server/course/content/painter.h"
#include "server/course/content/synthesizer.h"
#include "server/course/course.h"

namespace velomar::server {
namespace {

namespace fs = std::filesystem;

// A file's name stands for its content, so only a new version of this program outdates it.
bool IsUpToDate(const fs::path& file) {
  // The path under /proc leads to the running binary on Linux. A file of exactly the same age is
  // made again.
  return fs::exists(file) && fs::last_write_time(file) > fs::last_write_time("/proc/self/exe");
}

// Writes under another name and renames at the end, so a run that breaks off leaves no
// half-written file that IsUpToDate would accept.
void WriteWhole(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  const fs::path partial = fs::path(file) += ".part";
  std::ofstream output(partial, std::ios::binary);
  output << bytes;
  // Closing flushes the buffer, so a full disk may show only here; hence the check comes after it.
  output.close();
  if (!output) throw std::runtime_error("cannot write " + partial.string());
  fs::rename(partial, file);
}

void MakeAll(const std::map<std::string, std::string>& orders, const fs::path& folder, auto make) {
  for (const auto& [name, subject] : orders) {
    // A repeated run makes only what is absent or outdated.
    if (!IsUpToDate(folder / name)) WriteWhole(folder / name, make(subject));
  }
}

void MakeContent(const Media& media, const fs::path& folder) {
  // The lambda supplies the default speaker, which a plain function pointer would lose.
  MakeAll(media.voices, folder, [](const std::string& korean) { return SpeakToWav(korean); });
  MakeAll(media.emoji, folder, PaintEmoji);
  MakeAll(media.tiles, folder, PaintTile);
}

}  // namespace
}  // namespace velomar::server

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velomar-content COURSE_DIR CONTENT_DIR\n";
    return EXIT_FAILURE;
  }
  // Qt picks its platform when the application object is built, so this must come first. Offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication fonts(argc, argv);
  try {
    // The temporary Course lives until the whole call ends, so the reference to its media stays
    // valid.
    velomar::server::MakeContent(velomar::server::Course::Load(argv[1]).media(), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
