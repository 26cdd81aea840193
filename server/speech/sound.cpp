/*
 * Reads, writes and resamples mono 16-bit sound in memory. Decoding first walks the chunks to get
 * a WavHeader; libsndfile is opened only when IsReadable accepts that header, and must then agree
 * with it. Encoding goes straight to libsndfile. Both reach the library through MemoryFile, whose
 * callbacks share one position and one view of the bytes. Resampling works on the samples alone.
 */
#include "server/speech/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace velomar::server {
namespace {

constexpr int kLowestRate = 8'000;
constexpr int kHighestRate = 192'000;
constexpr int kMostChannels = 8;
constexpr sf_count_t kBlockFrames = 4096;

// A chunk is an id, a size and as many bytes, padded to an even length. Recorders add few besides
// the format and the data.
constexpr size_t kChunkHeader = 8;
constexpr int kMostChunks = 64;
constexpr size_t kFormatBytes = 16;
constexpr size_t kExtensibleFormatBytes = 40;
constexpr size_t kSubformatAt = 24;
constexpr int kExtensible = 0xFFFE;
// What follows the format tag in the subformat of an extensible header.
constexpr std::string_view kSubformatTail(
    "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// The loop takes the last byte first, so the first ends up lowest: 0x40 0x1F gives 0x1F40, or
// 8000. The caller keeps at + width within the bytes.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The format chunk's fields, or nothing when it is too short to hold them.
std::optional<WavHeader> FormatOf(std::string_view chunk) {
  if (chunk.size() < kFormatBytes) return std::nullopt;
  // The rate fills 32 bits, so it is capped before the cast, which could otherwise turn it
  // negative.
  WavHeader header{
      .encoding = static_cast<int>(LittleEndian(chunk, 0, 2)),
      .channels = static_cast<int>(LittleEndian(chunk, 2, 2)),
      .rate = static_cast<int>(std::min<uint32_t>(LittleEndian(chunk, 4, 4), INT32_MAX)),
      .bits = static_cast<int>(LittleEndian(chunk, 14, 2))};
  if (header.encoding == kExtensible) {
    // The size is tested first, because the tag and its tail lie beyond the 16 bytes checked
    // above. An unknown tail leaves encoding 0, which IsReadable refuses.
    const bool named = chunk.size() >= kExtensibleFormatBytes &&
                       chunk.substr(kSubformatAt + 2, kSubformatTail.size()) == kSubformatTail;
    header.encoding = named ? static_cast<int>(LittleEndian(chunk, kSubformatAt, 2)) : 0;
  }
  // Stereo in 16 bits needs a block of 2 * 2 = 4 bytes. On a mismatch bits becomes 0, so
  // ReadWavHeader counts no frames and IsReadable refuses the header.
  const auto block = static_cast<int>(LittleEndian(chunk, 12, 2));
  // Only a block that holds each channel's sample whole says how many frames the data holds.
  if (block != header.channels * (header.bits / 8) || header.bits % 8 != 0) header.bits = 0;
  return header;
}

// Lets libsndfile read bytes in place, or write a string.
class MemoryFile {
 public:
  // The bytes must outlive the file.
  explicit MemoryFile(std::string_view bytes = {}) : bytes_(bytes) {}

  // The handle keeps a pointer to this object, which must therefore stay in place until the handle
  // closes. Callers declare the MemoryFile first, so that it is destroyed last.
  auto Open(int mode, SF_INFO& info) {
    static SF_VIRTUAL_IO access = {Length, Seek, Read, Write, Tell};
    return std::unique_ptr<SNDFILE, decltype(&sf_close)>(
        sf_open_virtual(&access, mode, &info, this), sf_close);
  }

  const std::string& written() const { return written_; }

 private:
  static MemoryFile& Self(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Length(void* file) { return std::ssize(Self(file).bytes_); }
  static sf_count_t Tell(void* file) { return Self(file).position_; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? Tell(file)
                                                   : Length(file);
    // The clamp keeps the position between 0 and the length: in 100 bytes, going 30 back from 20
    // lands on 0. Read and Write rely on this, as copy and replace throw for a start beyond the
    // end.
    return Self(file).position_ = origin + std::clamp(offset, -origin, Length(file) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    const auto copied = Self(file).bytes_.copy(static_cast<char*>(target), count, Tell(file));
    Self(file).position_ += static_cast<sf_count_t>(copied);
    return static_cast<sf_count_t>(copied);
  }

  static sf_count_t Write(const void* source, sf_count_t count, void* file) {
    MemoryFile& self = Self(file);
    // Overwrites what stands at the position and appends the rest, so a header can be rewritten
    // without shifting the samples.
    self.written_.replace(Tell(file), count, static_cast<const char*>(source), count);
    // The string may have moved or grown, so Length and Seek need a fresh view.
    self.bytes_ = self.written_;
    self.position_ += count;
    return count;
  }

  std::string_view bytes_;
  std::string written_;
  sf_count_t position_ = 0;
};

double Sinc(double x) {
  return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

}  // namespace

std::optional<WavHeader> ReadWavHeader(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<WavHeader> header;
  bool has_data = false;
  size_t at = 12;
  // A format chunk of 16 bytes at 12 puts the next chunk at 12 + 8 + 16 = 36. A tail too short for
  // a chunk header ends the walk without an error.
  for (int chunks = 0; at + kChunkHeader <= bytes.size(); ++chunks) {
    if (chunks == kMostChunks) return std::nullopt;
    const std::string_view id = bytes.substr(at, 4);
    // The loop condition leaves room for the chunk header, so the subtraction cannot wrap.
    const size_t size = std::min<size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - at - 8);
    const std::string_view chunk = bytes.substr(at + kChunkHeader, size);
    // A second format or data chunk, or data before its format, could be read either way.
    if (id == "fmt ") {
      if (header) return std::nullopt;
      header = FormatOf(chunk);
      if (!header) return std::nullopt;
    } else if (id == "data") {
      if (!header || has_data) return std::nullopt;
      has_data = true;
      const int block = header->channels * (header->bits / 8);
      header->frames = block > 0 ? static_cast<int64_t>(chunk.size()) / block : 0;
    }
    at += kChunkHeader + size + size % 2;
  }
  return has_data ? header : std::nullopt;
}

bool IsReadable(const WavHeader& header) {
  return header.encoding == WavHeader::kPcm && header.bits >= 8 && header.bits <= 32 &&
         header.channels >= 1 && header.channels <= kMostChannels && header.rate >= kLowestRate &&
         header.rate <= kHighestRate;
}

std::string EncodeWav(const Sound& sound) {
  MemoryFile memory;
  SF_INFO info{.samplerate = sound.rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  auto file = memory.Open(SFM_WRITE, info);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  sf_write_short(file.get(), sound.samples.data(), std::ssize(sound.samples));
  file.reset();  // Closing completes the header.
  return memory.written();
}

std::optional<Sound> DecodeWav(std::string_view bytes) {
  const std::optional<WavHeader> header = ReadWavHeader(bytes);
  if (!header || !IsReadable(*header)) return std::nullopt;
  MemoryFile memory(bytes);
  SF_INFO info{};
  const auto file = memory.Open(SFM_READ, info);
  // The library reads the header again; what it makes of it must be what was checked.
  const int type = info.format & SF_FORMAT_TYPEMASK;
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  // The bound on frames also limits the reservation below to what the bytes can really hold.
  if (!file || (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) ||
      (subtype != SF_FORMAT_PCM_U8 && subtype != SF_FORMAT_PCM_16 && subtype != SF_FORMAT_PCM_24 &&
       subtype != SF_FORMAT_PCM_32) ||
      info.channels != header->channels || info.samplerate != header->rate ||
      info.frames > header->frames) {
    return std::nullopt;
  }

  Sound sound{info.samplerate};
  sound.samples.reserve(info.frames);
  std::vector<int16_t> block(kBlockFrames * info.channels);
  while (const sf_count_t frames = sf_readf_short(file.get(), block.data(), kBlockFrames)) {
    for (auto frame = block.begin(); frame != block.begin() + frames * info.channels;
         frame += info.channels) {
      // An int has room for the sum of eight channels. Division rounds towards zero: 100 and -103
      // give -3 / 2 = -1.
      const int sum = std::accumulate(frame, frame + info.channels, 0);
      sound.samples.push_back(static_cast<int16_t>(sum / info.channels));
    }
  }
  return sound;
}

// Lanczos interpolation, widened when going down so that high tones do not fold back.
Sound Resampled(const Sound& sound, int rate) {
  if (sound.rate == rate) return sound;
  constexpr double kLobes = 6;
  // From 48000 to 16000 both stride and width are 3, and each result weighs samples up to 18 away
  // on either side. From 8000 to 16000 the stride is 0.5, but the width stays 1 and the reach 6.
  const double stride = static_cast<double>(sound.rate) / rate;
  const double width = std::max(stride, 1.0);
  const auto length = std::ssize(sound.samples);

  Sound result{rate};
  for (double centre = 0; centre < static_cast<double>(length); centre += stride) {
    const auto first = std::max(0L, std::lround(centre - kLobes * width));
    const auto end = std::min(length, std::lround(centre + kLobes * width));
    double sum = 0;
    for (auto i = first; i < end; ++i) {
      const double distance = (static_cast<double>(i) - centre) / width;
      sum += sound.samples[i] * Sinc(distance) * Sinc(distance / kLobes);
    }
    // Dividing by the width makes up for the larger sum of a widened window. Negative lobes can
    // push a loud passage beyond 16 bits, hence the clamp.
    result.samples.push_back(
        static_cast<int16_t>(std::clamp<double>(sum / width, INT16_MIN, INT16_MAX)));
  }
  return result;
}

}  // namespace velomar::server
