// The ticked phrase lists of the listening screen, in the order in which they are played.
#pragma once

#include <optional>
#include <vector>

#include <QString>

namespace velomar {

// Keeps ticking order, except that a tick made after an untick takes the place that the untick
// freed, the latest freed place first.
class TickOrder {
 public:
  // Nothing when the slide is ticked already.
  void Tick(int row, int slide_detail_seq);
  // Nothing when it is not ticked.
  void Untick(int slide_detail_seq);
  void Clear();

  int Count() const;
  bool IsEmpty() const { return Count() == 0; }
  // The row of the only tick; nothing unless exactly one slide is ticked.
  std::optional<int> OnlyRow() const;
  // The slide numbers joined by ",".
  QString Joined() const;

 private:
  struct Entry {
    int row;
    int slide_detail_seq;
  };

  std::vector<std::optional<Entry>> places_;
  std::vector<std::size_t> freed_;
};

}  // namespace velomar
