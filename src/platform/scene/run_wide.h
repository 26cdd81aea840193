// State that outlives scenes and lasts for one run of the app.
#pragma once

#include <functional>
#include <optional>

namespace velomar {

// Runs `forget` once, when the engine shuts down.
void AtEndOfRun(std::function<void()> forget);

// The run's one `T` under this handle's name, made on first use. Each handle holds its own value,
// so two tables of the same type are two tables; a handle cannot be copied, and a temporary one
// holds nothing. Declare it at namespace scope:
//
//   constinit RunWide<Rows> Server_MyItem_Data_Dictionay_Cache;
//
// Unlike a static variable it ends with the engine, so a restart inside one test process begins
// as fresh as a new process does.
template <typename T>
class RunWide {
 public:
  constexpr RunWide() = default;
  RunWide(const RunWide&) = delete;
  RunWide& operator=(const RunWide&) = delete;

  T& operator*() & {
    if (!value_) {
      value_.emplace();
      AtEndOfRun([this] { value_.reset(); });
    }
    return *value_;
  }
  T* operator->() & { return &**this; }

  // A value made for a handle that is gone at once would be lost with it.
  T& operator*() && = delete;
  T* operator->() && = delete;

 private:
  std::optional<T> value_;
};

}  // namespace velomar
