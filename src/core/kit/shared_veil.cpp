/*
 * Checks on every frame whether an open, drawn window with its own SharedVeil comes later among
 * the siblings, and signals only when the answer changes.
 */
#include "core/kit/shared_veil.h"

#include <algorithm>

namespace velomar {

void SharedVeil::Update() {
  bool covered = false;
  if (Self().IsOpen() && Self().Parent() != nullptr) {
    const std::vector<Element*> siblings = Self().Parent()->Children();
    const auto self = std::ranges::find(siblings, &Self());
    // An element missing from the list starts at the end, so it counts as uncovered.
    for (auto at = self == siblings.end() ? self : self + 1; at < siblings.end(); ++at) {
      if ((*at)->IsOpen() && (*at)->IsDrawn() && (*at)->Get<SharedVeil>() != nullptr) {
        covered = true;
        break;
      }
    }
  }
  if (std::exchange(covered_, covered) != covered) emit coveredChanged();
}

}  // namespace velomar
