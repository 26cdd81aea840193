/*
 * Sets the width of the page dots at 35 units a page, so 4 pages take 140, then shows them.
 */
#include "lesson/page/slide_page_control.h"

#include "platform/ui/dot_row.h"

namespace velomar {

void slide_page_control::SetSlide_Paging(int total_page, int current_page) {
  constexpr double kDotDistance = 35;
  Self().SetWidth(total_page * kDotDistance);
  if (auto* dots = qobject_cast<DotRow*>(&Self()["Dots"].node()))
    dots->Show(total_page, current_page);
}

}  // namespace velomar
