// Where sound comes from.
#pragma once

#include <memory>
#include <vector>

namespace velomar {

class Microphone {
 public:
  static constexpr int kFrequency = 16000;

  virtual ~Microphone() = default;
  // False when the device cannot be opened.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // What was heard since the previous call, which was `seconds` of app time ago.
  virtual std::vector<float> Read(double seconds) = 0;
};

// The system's default input; empty when there is none.
std::shared_ptr<Microphone> MakeSystemMicrophone();

}  // namespace velomar
