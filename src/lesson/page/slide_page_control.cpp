#include "lesson/page/slide_page_control.h"

namespace velomar {

void slide_page_control::SetSlide_Paging(int total_page, int current_page) {
  constexpr double kDotDistance = 35;
  Self().DestroyChildren();
  Self().SetWidth(total_page * kDotDistance);
  for (int page = 0; page < total_page; ++page) {
    Element& dot = Self().Instantiate("Prefab/PageDot");
    dot.SetX((page - (total_page - 1) / 2.0) * kDotDistance);
    if (page != current_page) dot.SetTint(kWhite);
  }
}

}  // namespace velomar
