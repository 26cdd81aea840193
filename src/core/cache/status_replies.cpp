/*
 * Spreads the server's status replies over AppConst and the preferences. For a user reply, Take
 * first checks its shape, then keeps the access token, then hands the first user to
 * SetUserStatusInfo. That method fills the counts and ranks before it works out the free-question
 * ticket from them, together with the stage total that SetAppStatusInfo stored earlier.
 */
#include "core/cache/status_replies.h"

#include <QLocale>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"

namespace velomar {
namespace CommonUtility {
namespace {

constexpr int kFirstRankWithoutTicket = 4;

struct CountField {
  const char* key;
  QString AppConstants::*field;
};

// Some keys occur twice because one value fills two fields: "CompleteStageCount" sets both the
// learner's own count and the figure beside the first ranking.
constexpr CountField kCounts[] = {
    {"IsNewQuestionAnswer", &AppConstants::NEW_QUESTION_ANSWER},
    {"ContinueLoginCount", &AppConstants::CONTINUE_STUDY_DAYS},
    {"CompleteStageCount", &AppConstants::STAGE_COMPLETE_COUNT},
    {"CompleteSpeakCount", &AppConstants::SPEAK_COMPLETE_COUNT},
    {"UserStageCompleteRanking", &AppConstants::MyRangking1},
    {"CompleteStageCount", &AppConstants::MyRangking1_data},
    {"UserContinueRanking", &AppConstants::MyRangking2},
    {"ContinueLoginCount", &AppConstants::MyRangking2_data},
    {"UserSpeakCompleteRanking", &AppConstants::MyRangking3},
    {"CompleteSpeakCount", &AppConstants::MyRangking3_data},
    {"UserStudyPointRanking_D", &AppConstants::MyRangking5},
    {"UserStudyPointData_D", &AppConstants::MyRangking5_data},
    {"UserStudyPointRanking_W", &AppConstants::MyRangking6},
    {"UserStudyPointData_W", &AppConstants::MyRangking6_data},
    {"UserStudyPointRanking_M", &AppConstants::MyRangking7},
    {"UserStudyPointData_M", &AppConstants::MyRangking7_data},
};

// Never with an exponent, so a whole amount keeps all its digits.
QString Decimal(double value) {
  // 1500000 gives "1500000", not "1.5e+06", and 2.5 gives "2.5".
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool HasFreeQuestionTicket() {
  // The best of the three study-point ranks decides: 12, 3 and 40 give 3, which is below 4 and
  // earns the ticket, while 12, 4 and 40 do not. Having completed all stages earns it whatever the
  // ranks are.
  const int best_rank = Min({AppConst->MyRangking5.toInt(), AppConst->MyRangking6.toInt(),
                             AppConst->MyRangking7.toInt()});
  return AppConst->STAGE_COMPLETE_COUNT.toInt() >= AppConst->TOTAL_STATGE_COUNT ||
         best_rank < kFirstRankWithoutTicket;
}

}  // namespace

void SetAppStatusInfo(const Record& AppInfoJson) {
  const Record& app = AppInfoJson;
  AppConst->TOTAL_STATGE_COUNT = app.Number("total_stage_count");
  AppConst->REWARD_MAX_COUNT = app.Number("reward_max_count");
  AppConst->QUESTION_COIN = app.Number("question_coin");
  AppConst->QUESTION_OPEN_YN = app.Text("question_open_yn");
  AppConst->BANNER_IMAGE = app.Text("banner_image");
  AppConst->TICKER_MESSAGE = app.Text("ticker_message");
  AppConst->BANNER_URL = app.Text(Device::IsAndroid() ? "banner_url_aos" : "banner_url_ios");
  AppConst->FACEBOOK_HOME_PAGE = app.Text("facebook_homepage");
  AppConst->YOUTUBE_CHANNEL_1 = app.Text("youtube_1");
  AppConst->YOUTUBE_CHANNEL_99 = app.Text("youtube_99");
  AppConst->NEWS_SEQ = app.Id("news_seq");
  AppConst->TOTAL_SPEAK_COUNT = app.Number("speak_total_count");
  AppConst->NO_ADS_COIN = app.Number("noads_coin");
}

void SetUserStatusInfo(const Record& UserInfoJson) {
  const Record& user = UserInfoJson;
  // Lives until the function returns, so the setter calls at the end fall within it as well.
  const Prefs::Transaction as_one;
  ForgetSceneEntry();
  SetUserTotalCoin(Decimal(user.Real("total_amount")));
  SetUserPayCoin(Decimal(user.Real("pay_amount")));
  SetUserFreeCoin(Decimal(user.Real("free_amount")));
  SetUserLevel(Decimal(user.Real("user_level")));
  SetUserName(user.Text("user_name"));
  SetUserIntro(user.Text("user_intro"));
  SetUserProfile(Decimal(user.Real("user_profile")));
  SetLoginBonusEnable(user.Text("IsLoginItem"));
  SetEventNoticeNew(user.Id("EventNoticeSeq"));
  SetFirebaseUserId(user.Text("firebase_user_id"));
  SetFirebaseSnsCode(user.Text("firebase_sns_code"));

  AppConst->WITAI_SPEECH_TO_TEXT_KEY = user.Text("WitAiKey");
  // Has to come before the ticket is worked out below, which reads the stage count and three of
  // the ranks set here; otherwise it would be judged by the previous values.
  for (const auto& [key, field] : kCounts) *AppConst.*field = user.Id(key);
  AppConst->USER_CREATE_DATE = ParseDateTime(user.Text("create_date"));
  AppConst->BADGE_HAVE_YN = user.Text("badge_have_yn");
  AppConst->BADGE_TEXT = BadgeTextOr(user.Text("badge_text"));
  // The popup flag is yes as long as the reply carries no text for the name update.
  AppConst->USER_NAME_CHANGE_POPUP = YesOrNo(user.Text("user_name_update").isEmpty());

  SetAdmobHidden(YesOrNo(user.Text("IsBuyAdmobHidden") == "Y"));
  SetQuestionFreeTicket(YesOrNo(HasFreeQuestionTicket()));
}

void UpdateCompleteStageCount() {
  // The count is held as text, and text that is no number counts as 0 and becomes "1". Widening to
  // 64 bits before adding keeps the largest int from overflowing.
  AppConst->STAGE_COMPLETE_COUNT =
      QString::number(qint64{AppConst->STAGE_COMPLETE_COUNT.toInt()} + 1);
}

}  // namespace CommonUtility

namespace UserStatus {

Record Request() { return Envelope::UserOnly({{"user_key", CommonUtility::GetUserGameKey()}}); }

Outcome Take(const Reply& reply) {
  // A reply without the list is a failure, not a missing user, so the two cases stay apart for the
  // caller.
  if (!reply.HasStatusOk() || !reply.json().HasList("data")) return Outcome::Failed;
  const Rows users = reply.List();
  const QString token = reply.json().Text("access_token");
  // A listed user must come with a token and a name. This is tested before anything is stored,
  // which is what lets a failure leave the old state alone.
  if (!users.empty() && (token.isEmpty() || !users.front().Has("user_name")))
    return Outcome::Failed;

  // An empty list gets this far too, so the token of such a reply, which may be empty, is handed
  // on before NoSuchUser is returned.
  AppConst->KeepAccessToken(token);
  if (users.empty()) return Outcome::NoSuchUser;
  CommonUtility::SetUserStatusInfo(users.front());
  return Outcome::Loaded;
}

}  // namespace UserStatus
}  // namespace velomar
