/*
 * Fills the three text fields of the profile editor from the stored profile and sends the
 * learner's changes to the server. A press on the register button trims the texts, checks them,
 * asks for consent and only then posts them. The stored copies and the cards on screen change
 * after the server has answered OK, so a refused save leaves them as they were. Both a successful
 * save and the back button end in Back_Action, which parks the view.
 */
#include "account/nickname/nick_name_control.h"

#include "account/profile/user_profile_setup.h"
#include "core/ads/banner_view_control.h"
#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "core/settings/app_const.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kNicknameTitle{"028"};
constexpr MessageCode kAskToSave{"Q006"};
constexpr MessageCode kNicknameTaken{"E007"};
constexpr qsizetype kShortestNickname = 4;
constexpr qsizetype kLongestNickname = 10;
constexpr qsizetype kLongestIntro = 100;
constexpr qsizetype kLongestBadge = 8;
constexpr Rgb kDisabledField{225, 225, 225};

InputField& Field(Element& view, const char* name) { return *view[name].Get<InputField>(); }

}  // namespace

ProfileTexts Trimmed(const ProfileTexts& typed) {
  return {typed.nickname.trimmed(), typed.intro.trimmed(), typed.badge.trimmed()};
}

// Both nickname bounds are included, so 4 and 10 pass while 3 and 11 give E006. The introduction
// needs 1 to 100 characters; the badge may be empty. Sizes are QString sizes, in UTF-16 units, so
// an emoji outside the basic plane counts as two. Expects trimmed texts: "abc " would otherwise
// pass as 4.
std::optional<std::pair<const char*, const char*>> ProblemWith(const ProfileTexts& texts) {
  const qsizetype nickname = texts.nickname.size();
  if (nickname < kShortestNickname || nickname > kLongestNickname) return {{"028", "E006"}};
  if (texts.intro.isEmpty() || texts.intro.size() > kLongestIntro) return {{"079", "E022"}};
  if (texts.badge.size() > kLongestBadge) return {{"082", "E023"}};
  return std::nullopt;
}

void nick_name_control::Start() {
  Self().WhenMade(this, [this] { ShowStoredProfile(); });
}

void nick_name_control::ShowStoredProfile() {
  Field(Self(), "InputNickName").SetText(GetUserName());
  Field(Self(), "InputIntro").SetText(GetUserIntro());
  const bool has_badge = AppConst->BADGE_HAVE_YN == "Y";
  Element& badge = Child("InputBadgeText");
  // Without a badge the field is emptied, greyed and locked; the empty text still passes
  // ProblemWith.
  Field(Self(), "InputBadgeText").SetText(has_badge ? AppConst->BADGE_TEXT : QString());
  badge.SetInteractable(has_badge);
  badge.SetTint(has_badge ? kWhite : kDisabledField);
}

ProfileTexts nick_name_control::Typed() {
  return {Field(Self(), "InputNickName").Text(), Field(Self(), "InputIntro").Text(),
          Field(Self(), "InputBadgeText").Text()};
}

void nick_name_control::onClick_Register(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Silent);
  const ProfileTexts texts = Trimmed(Typed());
  if (const auto problem = ProblemWith(texts)) {
    return ShowMessage({LanguageText::GetDisplayText(problem->first),
                        LanguageText::GetDisplayText(problem->second)});
  }
  // The texts are captured by value, so what was checked is what gets sent, even if the fields
  // change while the question is open.
  Ask({kNicknameTitle, kAskToSave}, [this, texts] { User_Register(texts); });
}

void nick_name_control::User_Register(const ProfileTexts& texts) {
  const Record body = Envelope::FullWithNumber({{"user_name", texts.nickname},
                                                {"user_intro", texts.intro},
                                                {"badge_text", texts.badge},
                                                {"user_profile", GetUserProfile()}});
  Post("/v3/user/udpate/info", body,
       std::bind_front(&nick_name_control::UserUpdateCallBack, this, texts));
}

// Result "-1" is reported as a taken nickname; other results than "OK" end here without a message,
// with the editor still open.
void nick_name_control::UserUpdateCallBack(const ProfileTexts& sent, const Reply& reply) {
  if (reply.Result() == "-1") return ShowMessage({kNicknameTitle, kNicknameTaken});
  if (reply.Result() != "OK") return;
  SetUserName(sent.nickname);
  SetUserIntro(sent.intro);
  AppConst->BADGE_TEXT = sent.badge;
  if (Scene::ActiveName() == "4_mypage") {
    Scene::Get<myprofile_setup>("MyProfileBlock").myprofile_setup_control();
  }
  // The profile card is looked up by pointer because a scene may not hold one.
  if (auto* card = Scene::Find<user_profile_setup>(kProfileCard))
    card->SetUserProfileIntrChange(sent.intro);
  Back_Action();
}

void nick_name_control::onClick_btnBack(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  BannerViewControl::AdMobBannerShow();
  Back_Action();
}

void nick_name_control::Back_Action() {
  After(kPressDelay, [this] { Self().Park(); });
}

}  // namespace velomar
