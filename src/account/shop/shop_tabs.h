// The two tabs of the shop and of the my-items window, coloured alike.
#pragma once

#include <QStringList>

namespace velomar {

class Element;

// Colours `chosen` as selected and every other tab of `tabs` as not.
void ColourTabs(Element& window, const QStringList& tabs, const QString& chosen);

}  // namespace velomar
