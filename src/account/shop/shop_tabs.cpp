/*
 * Sets both colours on every listed tab at each call, so the tab chosen before loses its highlight
 * without being remembered anywhere.
 */
#include "account/shop/shop_tabs.h"

#include "platform/scene/element.h"

namespace velomar {
namespace {

constexpr Rgb kChosenLabel{191, 22, 22};
constexpr Rgb kOtherTab{140, 140, 140};

}  // namespace

void ColourTabs(Element& window, const QStringList& tabs, const QString& chosen) {
  for (const QString& name : tabs) {
    Element& tab = window[name];
    const bool is_chosen = name == chosen;
    tab.SetTint(is_chosen ? kWhite : kOtherTab);
    tab.SetTextColor(is_chosen ? kChosenLabel : kWhite);
  }
}

}  // namespace velomar
