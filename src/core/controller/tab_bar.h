// What the bottom bars of all scenes share.
#pragma once

#include "platform/scene/element.h"

namespace velomar {

void HighlightTab(Element& tab, bool chosen);
// Puts the bar at the bottom of the screen, above the ad banner where the scene shows one.
void PlaceTabBar(Element& bar);
// Shows a marker and blinks it, or hides it. The marker carries a BlinkEffect.
void SetBlinking(Element& marker, bool blinking);

}  // namespace velomar
