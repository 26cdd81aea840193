#include "lesson/page/slide_page_control.h"

#include "platform/ui/dot_row.h"

namespace velomar {

void slide_page_control::SetSlide_Paging(int total_page, int current_page) {
  constexpr double kDotDistance = 35;
  Self().SetWidth(total_page * kDotDistance);
  Element& row = Self()["Dots"];
  row.SetSize(Self().Size());
  if (auto* dots = qobject_cast<DotRow*>(&row.node())) dots->Show(total_page, current_page);
}

}  // namespace velomar
