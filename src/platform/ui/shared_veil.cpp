/*
 * Tells each window's veil whether another open one is drawn over it. Awake adds the component to
 * a list that all veils share, and LateUpdate searches that list, comparing places in the element
 * tree. Deleted veils stay as null entries until a later Awake sweeps them out.
 */
#include "platform/ui/shared_veil.h"

#include <algorithm>

#include "platform/scene/run_wide.h"

namespace velomar {
namespace {

constinit RunWide<std::vector<QPointer<SharedVeil>>> veiled_windows;

// The element and its ancestors, the screen first.
std::vector<const Element*> LineOf(const Element& element) {
  std::vector<const Element*> line;
  for (const Element* at = &element; at != nullptr; at = at->Parent()) line.push_back(at);
  std::ranges::reverse(line);
  return line;
}

// Siblings are drawn in their order, and an element over its parent.
bool IsDrawnOver(const Element& one, const Element& other) {
  const std::vector<const Element*> ones = LineOf(one);
  const std::vector<const Element*> others = LineOf(other);
  // The first ancestors that differ decide: for root, A, x against root, B, that is A against B,
  // however deep x lies.
  const auto [at_one, at_other] = std::ranges::mismatch(ones, others);
  // Both end checks must precede the dereference below; equal elements end here too.
  if (at_one == ones.end()) return false;
  if (at_other == others.end()) return true;
  return (*at_one)->SiblingIndex() > (*at_other)->SiblingIndex();
}

bool IsUp(const Element& window) { return window.IsOpen() && window.IsDrawn(); }

}  // namespace

void SharedVeil::Awake() {
  std::erase_if(*veiled_windows, [](const QPointer<SharedVeil>& veil) { return veil == nullptr; });
  veiled_windows->push_back(this);
}

void SharedVeil::LateUpdate() {
  const bool covered =
      IsUp(Self()) &&
      std::ranges::any_of(*veiled_windows, [this](const QPointer<SharedVeil>& veil) {
        return veil != nullptr && veil != this && !veil->IsDestroyed() && IsUp(veil->Self()) &&
               IsDrawnOver(veil->Self(), Self());
      });
  // Stored before the signal, so handlers read the new value.
  if (std::exchange(covered_, covered) != covered) emit coveredChanged();
}

}  // namespace velomar
