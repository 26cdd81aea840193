// State that outlives scenes and lasts for one run of the app.
#pragma once

#include <functional>
#include <optional>

namespace velomar {

// Runs `forget` once, when the engine shuts down.
void AtEndOfRun(std::function<void()> forget);

// A handle to the run's one `T`, made on first use. Unlike a static variable it ends with the
// engine, so a restart inside one test process begins as fresh as a new process does.
template <typename T>
class RunWide {
 public:
  T& operator*() const {
    static std::optional<T> value;
    if (!value) {
      value.emplace();
      AtEndOfRun([] { value.reset(); });
    }
    return *value;
  }
  T* operator->() const { return &**this; }
};

}  // namespace velomar
