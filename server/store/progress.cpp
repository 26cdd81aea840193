/*
 * Reads and writes what a learner has done, inside the caller's transaction, and leaves the commit
 * to the caller. Changes to page results, cleared stages and study days set off the triggers that
 * keep the ranking figures, so nothing here updates a ranking.
 */
#include "server/store/progress.h"

namespace velomar::server::progress {

Progress Load(Transaction& tx, Id learner) {
  struct Score {
    Id step;
    int score;
  };
  Progress progress;
  // Read fills a struct by position, so the columns must stay in the order of PageResult's
  // members.
  for (const PageResult& result : tx.All<PageResult>(
           "SELECT page, spoken, outcome, wrong_answer, at FROM page_results WHERE learner = ?",
           learner)) {
    progress.results.emplace(result.page, result);
  }
  for (const auto& [step, score] :
       tx.All<Score>("SELECT step, score FROM completed_steps WHERE learner = ?", learner)) {
    progress.scores.emplace(step, score);
  }
  for (const Id stage : tx.All<Id>("SELECT stage FROM cleared_stages WHERE learner = ?", learner)) {
    progress.cleared_stages.insert(stage);
  }
  return progress;
}

// REPLACE deletes the old row and inserts the new one, and the triggers of both run. Passing a
// spoken page again takes a speaking figure of 5 to 4 and back to 5.
void SaveResult(Transaction& tx, Id learner, const PageResult& result) {
  tx.Run("INSERT OR REPLACE INTO page_results VALUES (?, ?, ?, ?, ?, ?)", learner, result.page,
         result.spoken, result.outcome, result.wrong_answer, result.at);
}

// A step already completed breaks the primary key and throws, so the caller checks first.
void CompleteStep(Transaction& tx, Id learner, Id step, int score) {
  tx.Run("INSERT INTO completed_steps VALUES (?, ?, ?)", learner, step, score);
}

// Throws for a stage already cleared, which also keeps the stage from being counted twice.
void ClearStage(Transaction& tx, Id learner, Id stage) {
  tx.Run("INSERT INTO cleared_stages (learner, stage) VALUES (?, ?)", learner, stage);
}

// The second call finds the flag set, changes no row and returns false, as does a call for a stage
// not cleared.
bool AnnounceClear(Transaction& tx, Id learner, Id stage) {
  return tx.Run(
      "UPDATE cleared_stages SET announced = 1 WHERE learner = ? AND stage = ? AND NOT announced",
      learner, stage);
}

std::vector<Id> BookmarkedPages(Transaction& tx, Id learner) {
  return tx.All<Id>("SELECT page FROM bookmarks WHERE learner = ? ORDER BY id", learner);
}

Id BookmarkOn(Transaction& tx, Id learner, Id page) {
  return tx.Number("SELECT id FROM bookmarks WHERE learner = ? AND page = ?", learner, page);
}

// A repeated bookmark is ignored and keeps its id, and with it its place in the order.
void AddBookmark(Transaction& tx, Id learner, Id page) {
  tx.Run("INSERT OR IGNORE INTO bookmarks (learner, page) VALUES (?, ?)", learner, page);
}

void RemoveBookmark(Transaction& tx, Id learner, Id page) {
  tx.Run("DELETE FROM bookmarks WHERE learner = ? AND page = ?", learner, page);
}

// With no row for the day before, Number gives 0 and the streak starts at 1. After a streak of 4,
// a first call with 10 points stores streak 5; another with 5 points raises the points to 15 and
// leaves the streak.
void RecordStudy(Transaction& tx, Id learner, Day day, int points) {
  const std::int64_t streak_before =
      tx.Number("SELECT streak FROM study_days WHERE learner = ? AND day = ?", learner,
                day - std::chrono::days{1});
  tx.Run(R"(INSERT INTO study_days VALUES (?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET points = points + excluded.points)",
         learner, day, streak_before + 1, points);
}

// With a pace of 60 and the last counted report at 1000, one at 1050 changes nothing and one at
// 1060 counts.
bool TakeHeartbeat(Transaction& tx, Id learner, std::chrono::seconds pace) {
  // A clock that was set back, as the staff may do, must not silence the learner.
  return tx.Run(R"(INSERT INTO heartbeats VALUES (?, ?)
                   ON CONFLICT DO UPDATE SET at = excluded.at WHERE at <= ? OR at > excluded.at)",
                learner, tx.now(), tx.now() - pace);
}

std::vector<Day> StudyDays(Transaction& tx, Id learner) {
  return tx.All<Day>("SELECT day FROM study_days WHERE learner = ? ORDER BY day", learner);
}

}  // namespace velomar::server::progress
