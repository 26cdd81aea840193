// Lets a program use the app without a display, as a finger and a pair of eyes would. Points are
// screen pixels from the top left.
#pragma once

#include <memory>

#include "platform/scene/element.h"

namespace velomar::Probe {

// Everything on screen, overlays included, lies below this element.
Element& Root();
// The part of an element that is on screen and not clipped away; empty when there is none.
QRectF VisibleRect(const Element& element);
// The element that a press at this point would reach first.
Element* ElementAt(QPointF point);
bool IsTappable(const Element& element);
// Whether a text is too long for its box even at its smallest size.
bool Overflows(const Element& text);

// A text or a control that is drawn into a sibling of one of its ancestors, or of itself, where
// that sibling does not hold it: `drawn` runs into `into`, which lies below `sibling`.
struct Overlap {
  Element* drawn;
  Element* into;
  Element* sibling;
};
// Every such case on screen. Layers that cover the whole screen, such as backdrops, dimmers and
// panels, are left out as siblings; what lies on them is looked at among themselves.
std::vector<Overlap> FindOverlaps();

enum class Touch { Press, Move, Release };
void Send(Touch touch, QPointF point);
void PressBackKey();
// Replaces the text of an input field as an input method does. False for any other element.
bool TypeInto(Element& field, const QString& text);

// While the result lives, Qt's own animations, such as a scroll view's glide, follow the frame
// clock: they move on only when AdvanceAnimations is called.
std::shared_ptr<QObject> BindAnimationsToFrameClock();
void AdvanceAnimations(QObject& binding);

}  // namespace velomar::Probe
