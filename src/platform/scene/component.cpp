/*
 * Hands a component's routines to the current world's scheduler, with the component as their
 * owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace velomar {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait; a
// reference could dangle by then.
Routine Delayed(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

RunningRoutine Component::Run(Routine routine) {
  return World::Current().scheduler().Run(*this, std::move(routine));
}

RunningRoutine Component::After(double seconds, std::function<void()> action) {
  return Run(Delayed(seconds, std::move(action)));
}

}  // namespace velomar
