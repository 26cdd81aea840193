// The lists fetched from the app server, kept for the whole run, and the rules of their freshness.
#pragma once

#include <QHash>

#include "core/settings/fetch_time.h"
#include "platform/scene/run_wide.h"
#include "platform/storage/record.h"

namespace velomar {

// Both are keyed by the parent's id as decimal text.
using KeyedCache = QHash<QString, Rows>;
using FetchTimeTable = QHash<QString, FetchTime>;

struct ServerDataCaches {
  Rows Level_Server_Data_Cache;
  KeyedCache Stage_Server_Data_Cache;
  KeyedCache Step_Server_Data_Cache;
  KeyedCache Slide_Server_Data_Cache;
  KeyedCache SlideVoice_Server_Data_Cache;
  KeyedCache VoiceData_Server_Data_Cache;
  KeyedCache MovieData_Server_Data_Cache;
  KeyedCache SlideDetailData_Server_Data_Cache;

  FetchTimeTable Level_Server_GetDateTime_Cache;
  FetchTimeTable Stage_Server_GetDateTime_Cache;
  FetchTimeTable Step_Server_GetDateTime_Cache;
  FetchTimeTable Slide_Server_GetDateTime_Cache;
  FetchTimeTable SlideVoice_Server_GetDateTime_Cache;
  FetchTimeTable VoiceData_Server_GetDateTime_Cache;
  FetchTimeTable MovieData_Server_GetDateTime_Cache;
  FetchTimeTable SlideDetailData_Server_GetDateTime_Cache;

  // These are timed by AppConst.
  Rows User_LoginLog_Data;
  Rows Rangking_Dictionay_Cache1, Rangking_Dictionay_Cache2, Rangking_Dictionay_Cache3;
  Rows Rangking_Dictionay_Cache4, Rangking_Dictionay_Cache5, Rangking_Dictionay_Cache6;
  Rows Rangking_Dictionay_Cache7;
  Rows Server_GameItem_Data_Dictionay_Cache;

  // "OK" or "NG" for each answer of the running test, in order.
  QStringList Quiz_Result_Cache;
};

inline constinit RunWide<ServerDataCaches> Server_Data_Collection;

namespace CommonUtility {

// The four operations on a keyed cache. Each constant below is called like a function.
struct IsNeeded {
  FetchTimeTable ServerDataCaches::*times;
  bool operator()(const QString& key) const;
};
struct CopyOut {
  KeyedCache ServerDataCaches::*cache;
  Rows operator()(const QString& key) const;
};
struct Store {
  KeyedCache ServerDataCaches::*cache;
  void operator()(const QString& key, const Rows& rows) const;
};
struct Stamp {
  FetchTimeTable ServerDataCaches::*times;
  void operator()(const QString& key, const QDateTime& time = Time::Now()) const;
};

using Caches = ServerDataCaches;

// The level records lie under the one key "all".
bool IsNeedLevelDataFromServer();
inline constexpr Stamp SetLevelDateTimeFromServer{&Caches::Level_Server_GetDateTime_Cache};

// Stage records by level.
inline constexpr IsNeeded IsNeedStageDataFromServer{&Caches::Stage_Server_GetDateTime_Cache};
inline constexpr CopyOut GetStageDataFromCache{&Caches::Stage_Server_Data_Cache};
inline constexpr Store SetStageDataCache{&Caches::Stage_Server_Data_Cache};
inline constexpr Stamp SetStageDateTimeFromServer{IsNeedStageDataFromServer.times};

// Step records by stage.
inline constexpr IsNeeded IsNeedStepDataFromServer{&Caches::Step_Server_GetDateTime_Cache};
inline constexpr CopyOut GetStepDataFromCache{&Caches::Step_Server_Data_Cache};
inline constexpr Store SetStepDataCache{&Caches::Step_Server_Data_Cache};
inline constexpr Stamp SetStepDateTimeFromServer{IsNeedStepDataFromServer.times};

// Slide records by step.
inline constexpr IsNeeded IsNeedSlideDataFromServer{&Caches::Slide_Server_GetDateTime_Cache};
inline constexpr CopyOut GetSlideDataFromCache{&Caches::Slide_Server_Data_Cache};
inline constexpr Store SetSlideDataCache{&Caches::Slide_Server_Data_Cache};
inline constexpr Stamp SetSlideDateTimeFromServer{IsNeedSlideDataFromServer.times};

// Listening lists by level.
inline constexpr IsNeeded IsNeedSlideVoiceDataFromServer{
    &Caches::SlideVoice_Server_GetDateTime_Cache};
inline constexpr CopyOut GetSlideVoiceDataFromCache{&Caches::SlideVoice_Server_Data_Cache};
inline constexpr Store SetSlideVoiceDataCache{&Caches::SlideVoice_Server_Data_Cache};
inline constexpr Stamp SetSlideVoiceDateTimeFromServer{IsNeedSlideVoiceDataFromServer.times};

// Voice records by slide.
inline constexpr IsNeeded IsNeedVoiceDataFromServer{&Caches::VoiceData_Server_GetDateTime_Cache};
inline constexpr CopyOut GetVoiceDataFromCache{&Caches::VoiceData_Server_Data_Cache};
inline constexpr Store SetVoiceDataCache{&Caches::VoiceData_Server_Data_Cache};
inline constexpr Stamp SetVoiceDateTimeFromServer{IsNeedVoiceDataFromServer.times};

// Movie lists by level.
inline constexpr IsNeeded IsNeedMovieDataFromServer{&Caches::MovieData_Server_GetDateTime_Cache};
inline constexpr CopyOut GetMovieDataFromCache{&Caches::MovieData_Server_Data_Cache};
inline constexpr Store SetMovieDataCache{&Caches::MovieData_Server_Data_Cache};
inline constexpr Stamp SetMovieDateTimeFromServer{IsNeedMovieDataFromServer.times};

// Character records by slide, and quiz character records by "Q" and the quiz.
inline constexpr IsNeeded IsNeedSlideDetailDataFromServer{
    &Caches::SlideDetailData_Server_GetDateTime_Cache};
inline constexpr CopyOut GetSlideDetailDataFromCache{&Caches::SlideDetailData_Server_Data_Cache};
inline constexpr Store SetSlideDetailDataCache{&Caches::SlideDetailData_Server_Data_Cache};
inline constexpr Stamp SetSlideDetailDateTimeFromServer{IsNeedSlideDetailDataFromServer.times};

// Marking stale, after a page's result, a completed step, and a cleared or bought stage.
void SetQuizSlideClearServerTimeClear(const QString& pStageSeq, const QString& pStepSeq);
void SetStepClearServerTimeClear(const QString& pLevelSeq, const QString& pStageSeq,
                                 const QString& pStepSeq);
void SetStageClearServerTimeClear(const QString& pLevelSeq);
void SetSlideVoiceDateTimeAllClear();
void SetSlideMovieDateTimeAllClear();
// For a change of account: forgets every list, since each may show the old account's data.
void SetStageClearServerTimeAllClear();

}  // namespace CommonUtility
}  // namespace velomar
