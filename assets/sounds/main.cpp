// make-sound NAME FILE: plays the score of that name into a mono 16-bit WAV file.

#include <cstdlib>
#include <iostream>
#include <sndfile.hh>
#include <stdexcept>
#include <string>
#include <vector>

#include "scores.h"
#include "synthesiser.h"

namespace {

using namespace velomar::sounds;

void Save(const std::string& path, const std::vector<double>& samples) {
  constexpr int kChannels = 1;
  // The constructor does not throw. A file that could not be opened takes no samples, so the count
  // below catches that failure too.
  SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kChannels, kSampleRate);
  if (file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error("cannot write " + path + ": " + file.strError());
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::invalid_argument("usage: make-sound NAME FILE");
    // The score is rendered before Save opens the file, so an unknown name or an unreadable step
    // leaves an existing file alone.
    Save(argv[2], Render(ScoreNamed(argv[1])));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
