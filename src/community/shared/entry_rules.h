// The rules that posts, comments and questions share, apart from their views.
#pragma once

#include "platform/storage/record.h"

namespace velomar::Entries {

inline constexpr int kLongestText = 1000;
// A row's text never takes less room than this, however short it is.
inline constexpr double kLeastTextHeight = 160;

// What an editor sends: the learner's whole text, with each straight double quotation mark
// replaced by a right one.
QString ForSending(QString typed);
// Between 1 and 1000 characters, and more than white space.
bool HasAcceptableLength(const QString& text);
// Whether the learner wrote it.
bool IsOwn(const Record& entry);
// The room that a row gives a text whose measured height is `measured`.
double TextHeight(double measured, double padding);

// A page of ten rows is asked for by its index. A reply for page 0 replaces what is held; a later
// page adds the rows that are not held yet, so that nothing shows twice when the list has moved on
// the server in between.
class PagedRows {
 public:
  static constexpr int kPageSize = 10;

  // `id_key` names the field by which two rows are the same entry.
  explicit PagedRows(const char* id_key) : id_key_(id_key) {}

  const Rows& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }
  // The index of the last page asked for.
  int paging() const { return paging_; }
  // Whether the last page came full, so that another may follow.
  bool HasMore() const { return last_page_full_; }

  void StartOver() { paging_ = 0; }
  int Advance() { return ++paging_; }
  // A page that did not come is asked for again by the next press.
  void Retreat() { paging_ = std::max(0, paging_ - 1); }
  // For rows drawn from the table: back to the last page held, so that "more" goes on from there.
  void MatchHeld() { paging_ = last_page_held_; }

  // Returns the position of the first new row.
  std::size_t Take(int page, const Rows& page_rows);
  // The held row of that entry, which shares its fields with the table; nullopt if none.
  std::optional<Record> Find(const QString& id) const;

 private:
  const char* id_key_;
  Rows rows_;
  int paging_ = 0;
  int last_page_held_ = 0;
  bool last_page_full_ = false;
};

}  // namespace velomar::Entries
