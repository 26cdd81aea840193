// What learners write: posts, comments and questions are one kind of entry, with one kind of like.
#pragma once

#include "server/store/database.h"

namespace velomar::server {

enum class EntryKind { Post, Comment, Question };

struct Entry {
  Id id;
  EntryKind kind;
  Id author;
  Id post;    // The post that a comment stands under; otherwise 0.
  Id parent;  // The comment that a reply answers; otherwise 0.
  std::string text;
  bool is_private;
  Time written_at;
  std::string answer;  // The staff's answer to a question.
  Time answered_at;
  bool answer_seen;
  int like_count;
  int comment_count;
  Id latest_comment;

  bool answered() const { return !answer.empty(); }
  bool VisibleTo(Id reader) const { return !is_private || author == reader; }
};

enum class Listing { All, Own };

namespace boards {

inline constexpr int kPageSize = 10;

std::optional<Entry> Find(Transaction& tx, EntryKind kind, Id id);

// One page of the posts or questions that `reader` may see, newest first.
std::vector<Entry> List(Transaction& tx, EntryKind kind, Listing listing, Id reader, Id page);

// One page of a post's comments: oldest first, each followed by its replies.
std::vector<Entry> Comments(Transaction& tx, Id post, Id page);

// Stores the kind, author, post, parent, text and privacy of `draft`.
Id Add(Transaction& tx, const Entry& draft);
void Edit(Transaction& tx, Id id, const std::string& text, bool is_private);

// Removes the entry with its comments, replies and likes.
void Remove(Transaction& tx, Id id);

// Counts once for each learner.
void Like(Transaction& tx, Id id, Id learner);

std::vector<Entry> WaitingQuestions(Transaction& tx);
void Answer(Transaction& tx, Id question, const std::string& text);
bool HasUnseenAnswer(Transaction& tx, Id learner);
void MarkAnswersSeen(Transaction& tx, Id learner);

}  // namespace boards
}  // namespace velomar::server
