// The settings and the run-time status that every screen shares, reached as AppConst->NAME.
#pragma once

#include <QStringList>

#include "core/settings/fetch_time.h"
#include "platform/scene/run_wide.h"

namespace velomar {

// The fetch times of the lists that the server-data caches do not time themselves.
struct ListFetchTimes {
  FetchTime SERVER_LAST_GETTIME_GAMEITEM_LIST;
  FetchTime SERVER_LAST_GETTIME_MYCARD;
  FetchTime SERVER_LAST_GETTIME_USERLOG_DATA;
  FetchTime SERVER_LAST_GETTIME_QUESTION_LIST;
  FetchTime SERVER_LAST_GETTIME_BOARD_LIST;
  FetchTime SERVER_LAST_GETTIME_USERPROFILE_LIST;
  FetchTime SERVER_LAST_GETTIME_RANGKING1, SERVER_LAST_GETTIME_RANGKING2;
  FetchTime SERVER_LAST_GETTIME_RANGKING3, SERVER_LAST_GETTIME_RANGKING4;
  FetchTime SERVER_LAST_GETTIME_RANGKING5, SERVER_LAST_GETTIME_RANGKING6;
  FetchTime SERVER_LAST_GETTIME_RANGKING7;
  FetchTime SERVER_LAST_GETTIME_MY_ITEM;
  FetchTime SERVER_LAST_GETTIME_YOPJON_LOG;
};

struct AppConstants : ListFetchTimes {
  static constexpr int WEB_API_OK = 200;
  static constexpr int WEB_API_DATA_NOT_FOUND = 404;
  static constexpr int WEB_API_LOGINFAIL_HTTP_CODE = 401;
  static constexpr int WEB_API_ERROR_HTTP_CODE = 500;
  static constexpr int WEB_ACCESS_TOKEN_INVALID = 401;
  static constexpr double SLIDE_LINE_SPACE = 50;
  static constexpr double SLIDE_TEXT_MINIMUN_HEIGHT = 180;
  static constexpr double SELECT_BOX_MINIMUN_HEIGHT = 350;
  static constexpr double WIN_POPUP_TIME = 2;
  static constexpr double SERVER_STUDY_TIME_SECONDS = 180;
  static constexpr double SERVER_CHACING_MMINITUES = 60;
  static constexpr double SERVER_IDLE_MMINITUES = 120;
  // The primary mouse button stands for the finger.
  static constexpr bool IsEditor = true;
  static constexpr char SPACE[] = " ";

  // Fixed before start-up.
  QString BUILDER_ID;
  QString RUN_MODE = "2";
  QString GOOLE_SPEECH_TO_TEXT_KEY;
  QString GOOLE_TEXT_TO_SPEECH_KEY;

  // Set by the lobby: the shift on tall screens, and the extension on wide ones.
  double newPlusPosition = 0;
  double newExtendPosition = 0;

  // Kept up as the app runs.
  QStringList DONT_DESTROY;
  double SERVER_STUDY_TIME = SERVER_STUDY_TIME_SECONDS;
  FetchTime SERVER_LAST_GETTIME;
  QString WEB_ACCESS_TOKEN;
  QDateTime WEB_ACCESS_TOKEN_MAKETIME;
  QString NEWS_OPEN_YN;
  QString NEW_BOARD_REPLY = "N";
  QString NEW_DAILY_OPEN_COUNT, NEW_MOVIE_OPEN_COUNT, NEW_LISTEN_OPEN_COUNT;

  // From the app-status reply.
  int TOTAL_STATGE_COUNT = 0;
  int TOTAL_SPEAK_COUNT = 0;
  int REWARD_MAX_COUNT = 0;
  int QUESTION_COIN = 0;
  int NO_ADS_COIN = 0;
  QString QUESTION_OPEN_YN;
  QString BANNER_URL, BANNER_IMAGE;
  QString TICKER_MESSAGE;
  QString NEWS_SEQ;
  QString FACEBOOK_HOME_PAGE;
  QString YOUTUBE_CHANNEL_1, YOUTUBE_CHANNEL_99;

  // From the user-status reply.
  QString WITAI_SPEECH_TO_TEXT_KEY;
  QDateTime USER_CREATE_DATE;
  QString NEW_QUESTION_ANSWER = "N";
  QString CONTINUE_STUDY_DAYS = "0";
  QString STAGE_COMPLETE_COUNT = "0";
  QString SPEAK_COMPLETE_COUNT = "0";
  QString USER_NAME_CHANGE_POPUP = "N";
  QString BADGE_HAVE_YN = "N";
  QString BADGE_TEXT;
  // Own rank and own value: 1 stages, 2 streak, 3 speaking, 5 to 7 points of day, week and month.
  QString MyRangking1 = "0", MyRangking1_data = "0";
  QString MyRangking2 = "0", MyRangking2_data = "0";
  QString MyRangking3 = "0", MyRangking3_data = "0";
  QString MyRangking5 = "0", MyRangking5_data = "0";
  QString MyRangking6 = "0", MyRangking6_data = "0";
  QString MyRangking7 = "0", MyRangking7_data = "0";

  bool HasKnownEdition() const;
  bool IsJapaneseEdition() const { return BUILDER_ID == "jp.quorbex.velomar"; }
  bool IsEnglishEdition() const { return BUILDER_ID == "en.quorbex.velomar"; }
  bool IsProduction() const { return RUN_MODE == "2"; }
  void KeepAccessToken(const QString& token);

  // The per-edition values; empty for an edition that is none of the three.
  QString GetAppServerURL() const;
  QString GetImageServerURL() const;
  // The video service's embed page, to which a video id is appended.
  QString GetVideoEmbedURL() const;
  QString GetAppleBuilderId() const;
  QString GetAppleStoreURL() const;
  QString GetAndroidBulderId() const { return BUILDER_ID; }
  QString GetAndroidStoreURL() const;
  QString GetLanguageResource() const;
  QString GetLanguageFileName() const;
  QString GetPage1() const;
  QString GetPage2() const { return FACEBOOK_HOME_PAGE; }
  QString GetPage3() const;
  QString GetPage4() const;
  QString GetPage5() const;
  QString GetPage6() const;
  QString GetPage7() const;
  QString GetShareMessageTitle() const;
  QString GetShareMessage() const;
  QString GetCSEMail() const;
  QString GetYouTubeChannel(const QString& level_seq) const;
  QString GetWebClinetID() const;
  QString GetAttPrivacyMessage() const;
};

inline constinit RunWide<AppConstants> AppConst;

}  // namespace velomar
