/*
 * Prepares and checks the text of an entry, tells whose entry it is, and joins the pages of a list
 * into one run of rows.
 */
#include "community/shared/entry_rules.h"

#include "core/prefs/preferences.h"

namespace velomar::Entries {

QString ForSending(QString typed) { return typed.replace(QChar(0x22), QChar(0x201D)); }

bool HasAcceptableLength(const QString& text) {
  return !text.trimmed().isEmpty() && text.size() <= kLongestText;
}

bool IsOwn(const Record& entry) {
  return entry.Id("user_seq") == QString::number(CommonUtility::GetUserSeq());
}

double TextHeight(double measured, double padding) {
  return std::max(kLeastTextHeight, padding + measured);
}

std::size_t PagedRows::Take(int page, const Rows& page_rows) {
  if (page == 0) rows_.clear();
  const std::size_t first = rows_.size();
  for (const Record& row : page_rows) {
    // The search also covers rows just added from this same page.
    if (page == 0 || !Find(row.Id(id_key_))) rows_.push_back(row);
  }
  last_page_held_ = page;
  // Counts the rows received, not those kept: ten rows with three already held still mean that
  // more may follow.
  last_page_full_ = std::ssize(page_rows) >= kPageSize;
  return first;
}

std::optional<Record> PagedRows::Find(const QString& id) const {
  const auto found =
      std::ranges::find(rows_, id, [this](const Record& row) { return row.Id(id_key_); });
  if (found == rows_.end()) return std::nullopt;
  return *found;
}

}  // namespace velomar::Entries
