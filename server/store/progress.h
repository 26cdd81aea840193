// What a learner has done: results on pages, completed steps, cleared stages, bookmarks and the
// days of study.
#pragma once

#include <map>
#include <set>

#include "server/store/database.h"

namespace velomar::server {

// The numbers are those of the protocol's "IsVoiceSuccessSlide".
enum class Outcome { Failed = 0, Passed = 1, Skipped = 3 };

struct PageResult {
  Id page;
  bool spoken;  // A page on which the learner speaks, as opposed to a quiz.
  Outcome outcome;
  std::string wrong_answer;
  Time at;
};

struct Progress {
  std::map<Id, PageResult> results;  // by page
  std::map<Id, int> scores;          // by completed step
  std::set<Id> cleared_stages;
};

namespace progress {

Progress Load(Transaction& tx, Id learner);
void SaveResult(Transaction& tx, Id learner, const PageResult& result);
void CompleteStep(Transaction& tx, Id learner, Id step, int score);
void ClearStage(Transaction& tx, Id learner, Id stage);

// True once for each cleared stage.
bool AnnounceClear(Transaction& tx, Id learner, Id stage);

// Oldest first.
std::vector<Id> BookmarkedPages(Transaction& tx, Id learner);
Id BookmarkOn(Transaction& tx, Id learner, Id page);  // 0 when there is none
void AddBookmark(Transaction& tx, Id learner, Id page);
void RemoveBookmark(Transaction& tx, Id learner, Id page);

// Marks the day as one of study, which carries on the streak of the day before.
void RecordStudy(Transaction& tx, Id learner, Day day, int points);

// Whether a report of study time comes at least `pace` after the last one that counted, in which
// case it counts.
bool TakeHeartbeat(Transaction& tx, Id learner, std::chrono::seconds pace);
std::vector<Day> StudyDays(Transaction& tx, Id learner);

}  // namespace progress
}  // namespace velomar::server
