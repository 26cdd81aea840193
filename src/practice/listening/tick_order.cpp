/*
 * Stores ticks in places that empty on an untick and are filled again by later ticks. The freed
 * indexes form a stack, and there is exactly one for each empty place, which is why Count can
 * subtract one size from the other. Joined walks the places from first to last, skipping the empty
 * ones.
 */
#include "practice/listening/tick_order.h"

#include <QStringList>
#include <algorithm>

namespace velomar {

void TickOrder::Tick(int row, int slide_detail_seq) {
  const bool ticked = std::ranges::any_of(places_, [&](const auto& place) {
    return place && place->slide_detail_seq == slide_detail_seq;
  });
  if (ticked) return;
  if (freed_.empty()) {
    places_.push_back(Entry{row, slide_detail_seq});
    return;
  }
  // Ticking 11, 12, 13, unticking 12 and ticking 14 gives "11,14,13".
  places_[freed_.back()] = Entry{row, slide_detail_seq};
  freed_.pop_back();
}

void TickOrder::Untick(int slide_detail_seq) {
  const auto place = std::ranges::find_if(places_, [&](const auto& entry) {
    return entry && entry->slide_detail_seq == slide_detail_seq;
  });
  if (place == places_.end()) return;
  place->reset();
  freed_.push_back(std::size_t(place - places_.begin()));
}

void TickOrder::Clear() {
  places_.clear();
  freed_.clear();
}

int TickOrder::Count() const { return int(places_.size() - freed_.size()); }

std::optional<int> TickOrder::OnlyRow() const {
  // A count of one guarantees that the search below finds a filled place, so its result can be
  // dereferenced.
  if (Count() != 1) return std::nullopt;
  return std::ranges::find_if(places_, [](const auto& place) { return place.has_value(); })
      ->value()
      .row;
}

QString TickOrder::Joined() const {
  QStringList numbers;
  for (const auto& place : places_) {
    if (place) numbers << QString::number(place->slide_detail_seq);
  }
  return numbers.join(',');
}

}  // namespace velomar
