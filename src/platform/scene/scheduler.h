// Resumes waiting routines, once a frame and in starting order.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace velomar {

// One started routine together with the routines that it awaits.
class Fiber {
 public:
  Fiber(Component& owner, Routine routine);

  bool IsAlive() const;
  bool IsDue() const;
  void Resume();
  void Suspend(std::coroutine_handle<> at, std::function<bool()> is_due);
  void Stop();

 private:
  QPointer<Component> owner_;
  std::optional<Routine> routine_;
  std::coroutine_handle<> next_;
  std::function<bool()> is_due_;
  qint64 suspended_in_frame_ = 0;
  bool executing_ = false;
  bool stopped_ = false;
};

class Scheduler {
 public:
  RunningRoutine Run(Component& owner, Routine routine);
  void ResumeDue();
  // Ends the routines of destroyed owners. Called while those owners still exist, since the
  // destructors of a routine's local variables may use them.
  void DropEnded();

 private:
  std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace velomar
