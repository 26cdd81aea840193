/*
 * Runs coroutines as fibers that advance from one wait to the next. Awaiting a Wait stores its
 * condition and the innermost coroutine in the fiber. On a later frame ResumeDue resumes that
 * coroutine directly, and when it ends, control passes back to the routine that awaited it. A
 * fiber ends when its routine finishes, is stopped or loses its owner, and DropEnded then takes it
 * off the list.
 */
#include "platform/scene/scheduler.h"

#include "platform/device/clock.h"

namespace velomar {

void Wait::await_suspend(Routine::Handle routine) {
  routine.promise().fiber->Suspend(routine, std::move(is_due_));
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait Seconds(double seconds) {
  // Eighteen frames of 1/60 s add up to a hair under 0.3 s.
  constexpr double kRoundingSlack = 1e-6;
  return Wait(
      [due = Time::SinceStart() + seconds - kRoundingSlack] { return Time::SinceStart() >= due; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

bool RunningRoutine::IsRunning() const {
  const auto fiber = fiber_.lock();
  return fiber && fiber->IsAlive();
}

void RunningRoutine::Stop() {
  if (const auto fiber = fiber_.lock()) fiber->Stop();
}

Fiber::Fiber(Component& owner, Routine routine)
    : owner_(&owner), routine_(std::move(routine)), next_(routine_->handle_) {
  routine_->handle_.promise().fiber = this;
}

bool Fiber::IsAlive() const { return !stopped_ && owner_ && !owner_->IsDestroyed(); }

bool Fiber::IsDue() const {
  // The frame test keeps a wait from ending in the frame it began: after suspending in frame 7,
  // even NextFrame's constant true counts from frame 8.
  return IsAlive() && !executing_ && suspended_in_frame_ < Time::FrameCount() && is_due_();
}

void Fiber::Resume() {
  executing_ = true;
  next_.resume();
  executing_ = false;
  if (stopped_ || routine_->handle_.done()) Stop();
}

void Fiber::Suspend(std::coroutine_handle<> at, std::function<bool()> is_due) {
  next_ = at;
  is_due_ = std::move(is_due);
  suspended_in_frame_ = Time::FrameCount();
}

void Fiber::Stop() {
  stopped_ = true;
  // A routine that stops itself runs on to its next wait; Resume then comes back here.
  if (!executing_) routine_.reset();
}

RunningRoutine Scheduler::Run(Component& owner, Routine routine) {
  if (owner.IsDestroyed()) return {};
  const auto fiber = std::make_shared<Fiber>(owner, std::move(routine));
  fibers_.push_back(fiber);
  fiber->Resume();
  return RunningRoutine(fiber);
}

void Scheduler::ResumeDue() {
  // A resumed routine may call Run, which appends to fibers_, so the loop walks a copy.
  for (const auto& fiber : std::vector(fibers_)) {
    if (fiber->IsDue()) fiber->Resume();
  }
}

void Scheduler::DropEnded() {
  for (const auto& fiber : std::vector(fibers_)) {
    if (!fiber->IsAlive()) fiber->Stop();
  }
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsAlive(); });
}

}  // namespace velomar
