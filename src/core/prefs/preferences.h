// Everything that the app keeps in the preference store. Each getter and setter is a constant that
// is called like a function: GetUserName(), SetUserName(name).
#pragma once

#include <QString>

namespace velomar::CommonUtility {

enum class Kept {
  Plain,
  // Plain, and saved at once.
  Saved,
  // Key and value enciphered, and saved at once.
  Enciphered,
  // Enciphered; a plain value that an earlier version left under the key is adopted once.
  Secret,
};

struct Getter {
  const char* key;
  Kept kept = Kept::Plain;
  const char* when_unset = "";

  QString operator()() const;
};

struct NumberGetter : Getter {
  int operator()() const { return Getter::operator()().toInt(); }
};

struct Setter {
  Getter preference;
  void operator()(const QString& value) const;
};

// Sets a once-only marker to "Y".
struct Marker {
  Getter preference;
  void operator()() const { Setter{preference}("Y"); }
};

// Identity.
inline constexpr NumberGetter GetUserSeq{{"user_seq", Kept::Enciphered}};
inline constexpr Setter SetUserSeq{GetUserSeq};
inline constexpr Getter GetUserGameKey{"user_key", Kept::Secret};
inline constexpr Setter SetUserGameKey{GetUserGameKey};
inline constexpr Getter GetUserName{"user_name", Kept::Enciphered};
inline constexpr Setter SetUserName{GetUserName};
inline constexpr Getter GetUserIntro{"user_intro"};
inline constexpr Setter SetUserIntro{GetUserIntro};
inline constexpr NumberGetter GetUserProfile{{"user_profile", Kept::Enciphered, "1"}};
inline constexpr Setter SetUserProfile{GetUserProfile};
inline constexpr Getter GetFirebaseUserId{"firebase_user_id", Kept::Enciphered};
inline constexpr Setter SetFirebaseUserId{GetFirebaseUserId};
inline constexpr Getter GetFirebaseSnsCode{"firebase_sns_code", Kept::Enciphered};
inline constexpr Setter SetFirebaseSnsCode{GetFirebaseSnsCode};
inline constexpr Getter GetPassCode{"user_migration_passcode", Kept::Secret};
inline constexpr Setter SetPassCode{GetPassCode};
inline constexpr Getter GetPassCodeExpireDate{"user_migration_passcode_expire", Kept::Saved};
inline constexpr Setter SetPassCodeExpireDate{GetPassCodeExpireDate};

// Copies of the account's status.
inline constexpr Getter GetUserLevel{"user_level", Kept::Enciphered, "1"};
inline constexpr Setter SetUserLevel{GetUserLevel};
inline constexpr Getter GetUserTotalCoin{"user_total_coin", Kept::Enciphered, "0"};
inline constexpr Setter SetUserTotalCoin{GetUserTotalCoin};
inline constexpr Getter GetUserPayCoin{"user_pay_coin", Kept::Enciphered, "0"};
inline constexpr Setter SetUserPayCoin{GetUserPayCoin};
inline constexpr Getter GetUserFreeCoin{"user_Free_coin", Kept::Enciphered, "0"};
inline constexpr Setter SetUserFreeCoin{GetUserFreeCoin};
inline constexpr Getter GetAdmobHidden{"AdmobHidden", Kept::Enciphered};
inline constexpr Setter SetAdmobHidden{GetAdmobHidden};
inline constexpr Getter GetQuestionFreeTicket{"QuestionFreeTicket", Kept::Enciphered, "N"};
inline constexpr Setter SetQuestionFreeTicket{GetQuestionFreeTicket};
inline constexpr Getter GetLoginBonusEnable{"login_bonus_enable"};
inline constexpr Setter SetLoginBonusEnable{GetLoginBonusEnable};
inline constexpr Getter GetEventNoticeNew{"event_notice_new"};
inline constexpr Setter SetEventNoticeNew{GetEventNoticeNew};
inline constexpr Getter GetReviewVresion{"review_version", Kept::Saved};
inline constexpr Setter SetReviewVresion{GetReviewVresion};

// Handed from scene to scene.
inline constexpr Getter GetNewUser{"new_user"};
inline constexpr Setter SetNewUser{GetNewUser};
inline constexpr Getter GetEnterLevelInfo{"enter_level_info"};
inline constexpr Setter SetEnterLevelInfo{GetEnterLevelInfo};
inline constexpr Getter GetEnterStageInfo{"enter_stage_info"};
inline constexpr Setter SetEnterStageInfo{GetEnterStageInfo};
inline constexpr Getter GetMyCardStageInfo{"mycard_stage_info"};
inline constexpr Setter SetMyCardStageInfo{GetMyCardStageInfo};
inline constexpr Getter GetEnterOrigin{"enter_origin"};
inline constexpr Setter SetEnterOrigin{GetEnterOrigin};
inline constexpr Getter GetEnterAutoContinue{"enter_auto_continue"};
inline constexpr Setter SetEnterAutoContinue{GetEnterAutoContinue};
inline constexpr Getter GetSettingInfoEnter{"enter_setting_info"};
inline constexpr Setter SetSettingInfoEnter{GetSettingInfoEnter};
inline constexpr Getter GetStageClearNowYN{"stage_clear_now_yn"};
inline constexpr Setter SetStageClearNowYN{GetStageClearNowYN};

// What has been shown or turned off already.
inline constexpr Getter GetEventNoticeNoMore{"event_notice_no_more"};
inline constexpr Setter SetEventNoticeNoMore{GetEventNoticeNoMore};
inline constexpr Getter GetNewsNoMore{"news_no_more"};
inline constexpr Setter SetNewsNoMore{GetNewsNoMore};
inline constexpr Getter GetCheerupPopupTime{"cheerup_popup_time"};
inline constexpr Setter SetCheerupPopupTime{GetCheerupPopupTime};
inline constexpr Getter GetUserNameChangePopupTime{"user_name_popup_time"};
inline constexpr Setter SetUserNameChangePopupTime{GetUserNameChangePopupTime};
inline constexpr Getter GetCalendarPopupDate{"calendar_popup_date"};
inline constexpr Setter SetCalendarPopupDate{GetCalendarPopupDate};
inline constexpr Getter GetReviewPopup1{"review_popup_1"};
inline constexpr Setter SetReviewPopup1{GetReviewPopup1};
inline constexpr Getter GetReviewPopup4{"review_popup_4"};
inline constexpr Setter SetReviewPopup4{GetReviewPopup4};
inline constexpr Getter GetVoiceHelpPopup{"voice_help_popup_yn", Kept::Saved};
inline constexpr Marker SetVoiceHelpPopup{GetVoiceHelpPopup};
inline constexpr Getter GetSlideType9Help1{"slide_type_help_1", Kept::Saved};
inline constexpr Marker SetSlideType9Help1{GetSlideType9Help1};
inline constexpr Getter GetSlideType9Help2{"slide_type_help_2", Kept::Saved};
inline constexpr Marker SetSlideType9Help2{GetSlideType9Help2};
inline constexpr Getter GetSlideType9Help3{"slide_type_help_3", Kept::Saved};
inline constexpr Marker SetSlideType9Help3{GetSlideType9Help3};
inline constexpr Getter GetSlideType9FirstSet{"slide_type_first_yn", Kept::Saved};
inline constexpr Marker SetSlideType9FirstSet{GetSlideType9FirstSet};

// The learner's choices.
inline constexpr Getter GetKatakanaHidden{"katakana_hidden"};
inline constexpr Setter SetKatakanaHidden{GetKatakanaHidden};
inline constexpr Getter GetBGMOff{"bgm_off"};
inline constexpr Setter SetBGMOff{GetBGMOff};
inline constexpr Getter GetBUTTONOff{"button_sound_off"};
inline constexpr Setter SetBUTTONOff{GetBUTTONOff};
inline constexpr Getter GetQUIZOff{"quiz_sound_off"};
inline constexpr Setter SetQUIZOff{GetQUIZOff};

inline QString YesOrNo(bool yes) { return yes ? "Y" : "N"; }
inline bool IsNewLearner() { return GetNewUser() == "Y"; }
inline bool AreAdsRemoved() { return GetAdmobHidden() == "Y"; }
inline bool IsQuizSoundOn() { return GetQUIZOff() != "Y"; }

// Sets the store aside when this run's cipher cannot read its enciphered keys, as after the
// cipher's password or salt was lost; the app then starts as on a new device, and the log says why.
void SetAsideWhatTheKeyCannotRead();

void EncSaveString(const QString& key, const QString& value);
QString EncLoadString(const QString& key);

// Forgets how the next scene was to be entered.
void ForgetSceneEntry();
// The reset at each start; the user number and the device key stay.
void UserClientDataClear();
// Empties the three lists of results already reported.
void UserSlideClinetDataClear();
// Makes the device another account's: nothing of the old one stays stored or cached.
void UserMigrationDataClear(const QString& pDeviceId, const QString& pUserSeq);

// Whether a reply's text can stand as a user number.
bool IsUserNumber(const QString& text);
// The stored device key, made and stored now if there is none.
QString EnsureDeviceKey();
// Six letters and two digits.
QString RandomNickName();

}  // namespace velomar::CommonUtility
