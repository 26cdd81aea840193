/*
 * Reads, writes and ages the lists kept for the run. Each functor holds a member pointer that
 * picks its table, so one body serves several kinds of list. Rows and fetch times lie in separate
 * tables: storing rows does not stamp them, and marking a time stale leaves the rows in place.
 */
#include "core/cache/server_data_collection.h"

#include "core/settings/app_const.h"

namespace velomar::CommonUtility {

bool IsNeeded::operator()(const QString& key) const {
  // A key that was never stamped is judged by a default FetchTime, and value() does not add it to
  // the table.
  return (*Server_Data_Collection.*times)
      .value(key)
      .IsOlderThan(AppConst->SERVER_CHACING_MMINITUES);
}

Rows CopyOut::operator()(const QString& key) const {
  return (*Server_Data_Collection.*cache).value(key);
}

void Store::operator()(const QString& key, const Rows& rows) const {
  (*Server_Data_Collection.*cache).insert(key, rows);
}

void Stamp::operator()(const QString& key, const QDateTime& time) const {
  (*Server_Data_Collection.*times).insert(key, FetchTime(time));
}

bool IsNeedLevelDataFromServer() { return IsNeeded{SetLevelDateTimeFromServer.times}("all"); }

void SetQuizSlideClearServerTimeClear(const QString& pStageSeq, const QString& pStepSeq) {
  Server_Data_Collection->Step_Server_GetDateTime_Cache[pStageSeq].MarkStale();
  Server_Data_Collection->Slide_Server_GetDateTime_Cache[pStepSeq].MarkStale();
}

void SetStepClearServerTimeClear(const QString& pLevelSeq, const QString& pStageSeq,
                                 const QString& pStepSeq) {
  Server_Data_Collection->Stage_Server_GetDateTime_Cache[pLevelSeq].MarkStale();
  // The step's own stage and slides go stale too, so three levels of the tree are covered.
  SetQuizSlideClearServerTimeClear(pStageSeq, pStepSeq);
}

void SetStageClearServerTimeClear(const QString& pLevelSeq) {
  AppConst->SERVER_LAST_GETTIME_MYCARD.MarkStale();
  AppConst->SERVER_LAST_GETTIME_RANGKING1.MarkStale();
  AppConst->SERVER_LAST_GETTIME_RANGKING2.MarkStale();
  Server_Data_Collection->Level_Server_GetDateTime_Cache["all"].MarkStale();
  Server_Data_Collection->Stage_Server_GetDateTime_Cache[pLevelSeq].MarkStale();
}

void SetSlideVoiceDateTimeAllClear() {
  Server_Data_Collection->SlideVoice_Server_GetDateTime_Cache.clear();
}

void SetSlideMovieDateTimeAllClear() {
  Server_Data_Collection->MovieData_Server_GetDateTime_Cache.clear();
}

void SetStageClearServerTimeAllClear() {
  *Server_Data_Collection = {};
  // The cast limits the reset to the fetch times in AppConst; its other fields keep their values.
  static_cast<ListFetchTimes&>(*AppConst) = {};
}

}  // namespace velomar::CommonUtility
