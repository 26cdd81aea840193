// Fits views that were laid out on the canvas to taller and wider screens.
#pragma once

#include <span>

#include "platform/scene/component.h"

namespace velomar {

// `up` and `taller` count in tall-screen offsets, `wider` in wide-screen extensions.
struct Shift {
  double up = 0;
  double taller = 0;
  double wider = 0;

  constexpr Shift operator+(Shift other) const {
    return {up + other.up, taller + other.taller, wider + other.wider};
  }

  static const Shift Up, Down, Taller, Wider;
};
inline constexpr Shift Shift::Up{.up = 1};
inline constexpr Shift Shift::Down{.up = -1};
// These two gain the offset at both ends.
inline constexpr Shift Shift::Taller{.taller = 2};
inline constexpr Shift Shift::Wider{.wider = 2};

struct LayoutShift {
  const char* name;
  Shift shift;
};

void ApplyShift(Element& element, Shift shift);
// Shifts every element of the view that the table names.
void ApplyShifts(Element& view, std::span<const LayoutShift> shifts);

// The base of the adjusters that apply one table to their view, once, when it starts.
class LayoutAdjuster : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  explicit LayoutAdjuster(std::span<const LayoutShift> shifts) : shifts_(shifts) {}
  // A view that holds back its parts is fitted when they are made.
  void Start() override {
    Self().WhenMade(this, [this] { ApplyShifts(Self(), shifts_); });
  }

 private:
  std::span<const LayoutShift> shifts_;
};

}  // namespace velomar
