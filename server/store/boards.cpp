/*
 * Keeps posts, comments and questions in one table, told apart by kind. Reads of whole entries go
 * through counted_entries, while changes go to entries itself. An empty answer means that a
 * question is still waiting, and answer_seen tracks whether its author has been shown the answer.
 */
#include "server/store/boards.h"

namespace velomar::server::boards {

std::optional<Entry> Find(Transaction& tx, EntryKind kind, Id id) {
  return tx.First<Entry>("SELECT * FROM counted_entries WHERE kind = ? AND id = ?", kind, id);
}

// The second bound value is false for Listing::Own, which leaves just the reader's own entries.
// Pages count from 0, so page 2 skips 20.
std::vector<Entry> List(Transaction& tx, EntryKind kind, Listing listing, Id reader, Id page) {
  return tx.All<Entry>(R"(SELECT * FROM counted_entries
                          WHERE kind = ? AND (author = ? OR (? AND NOT is_private))
                          ORDER BY id DESC LIMIT ? OFFSET ?)",
                       kind, reader, listing == Listing::All, kPageSize, page * kPageSize);
}

// A top comment sorts by its own id and a reply by its parent's: comments 5 and 8 with reply 9 to
// 5 come out as 5, 9, 8. This holds for one level of replies.
std::vector<Entry> Comments(Transaction& tx, Id post, Id page) {
  return tx.All<Entry>(
      "SELECT * FROM counted_entries WHERE post = ? ORDER BY ifnull(parent, id), id LIMIT ? OFFSET "
      "?",
      post, kPageSize, page * kPageSize);
}

// Zero becomes NULL for post and parent; the ordering in Comments depends on a missing parent
// being NULL.
Id Add(Transaction& tx, const Entry& draft) {
  return tx.Insert(R"(INSERT INTO entries (kind, author, post, parent, text, is_private, written_at)
                      VALUES (?, ?, nullif(?, 0), nullif(?, 0), ?, ?, ?))",
                   draft.kind, draft.author, draft.post, draft.parent, draft.text, draft.is_private,
                   tx.now());
}

void Edit(Transaction& tx, Id id, const std::string& text, bool is_private) {
  tx.Run("UPDATE entries SET text = ?, is_private = ? WHERE id = ?", text, is_private, id);
}

void Remove(Transaction& tx, Id id) { tx.Run("DELETE FROM entries WHERE id = ?", id); }

void Like(Transaction& tx, Id id, Id learner) {
  tx.Run("INSERT OR IGNORE INTO likes VALUES (?, ?)", id, learner);
}

std::vector<Entry> WaitingQuestions(Transaction& tx) {
  return tx.All<Entry>("SELECT * FROM counted_entries WHERE kind = ? AND answer = '' ORDER BY id",
                       EntryKind::Question);
}

void Answer(Transaction& tx, Id question, const std::string& text) {
  // Resetting answer_seen makes a replaced answer count as new again.
  tx.Run("UPDATE entries SET answer = ?, answered_at = ?, answer_seen = 0 WHERE id = ?", text,
         tx.now(), question);
}

bool HasUnseenAnswer(Transaction& tx, Id learner) {
  return tx.Exists("SELECT 1 FROM entries WHERE author = ? AND answer != '' AND NOT answer_seen",
                   learner);
}

void MarkAnswersSeen(Transaction& tx, Id learner) {
  tx.Run("UPDATE entries SET answer_seen = 1 WHERE author = ? AND answer != ''", learner);
}

}  // namespace velomar::server::boards
