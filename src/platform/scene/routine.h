// Routines: coroutines that the frame loop resumes.
//
// A routine takes its arguments by value and is never a capturing lambda, because it outlives the
// call that made it. Name braced temporaries and lambdas that capture by copy before a co_await:
// GCC 12 destroys them twice when they are written inside the awaited expression.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velomar {

class Fiber;

// Does nothing until it is handed to Component::Run or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().fiber = caller.promise().fiber;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Fiber;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Suspends a routine until a later frame on which a condition holds.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> is_due) : is_due_(std::move(is_due)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  std::function<bool()> is_due_;
};

Wait NextFrame();
Wait Seconds(double seconds);
Wait Until(std::function<bool()> condition);

// Refers to a running routine without keeping it alive.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool IsRunning() const;
  // Ends the routine where it waits and destroys its local variables.
  void Stop();

 private:
  std::weak_ptr<Fiber> fiber_;
};

}  // namespace velomar
