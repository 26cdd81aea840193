/*
 * Moves and grows the named elements of a view by multiples of the two screen offsets in AppConst.
 */
#include "core/controller/layout_shift.h"

#include "core/settings/app_const.h"

namespace velomar {

void ApplyShift(Element& element, Shift shift) {
  element.MoveBy(0, shift.up * AppConst->newPlusPosition);
  element.Grow(shift.wider * AppConst->newExtendPosition, shift.taller * AppConst->newPlusPosition);
}

void ApplyShifts(Element& view, std::span<const LayoutShift> shifts) {
  for (Element* element : view.Subtree()) {
    const QString name = element->Name();
    for (const LayoutShift& row : shifts) {
      // The search goes on after a match, so a name listed twice gets both shifts.
      if (name == QLatin1String(row.name)) ApplyShift(*element, row.shift);
    }
  }
}

}  // namespace velomar
