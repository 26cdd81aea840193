/*
 * Shows one learner's profile card, from the server or from the rows of the last accepted reply.
 * SetUserProfile notes who is wanted and either redraws at once or posts a request, whose reply
 * passes through the same redraw. RequestUserSeq guards against late replies, and LoadedUserSeq
 * lets a repeated tap skip the server. A saved introduction is written into both the visible card
 * and the kept rows.
 */
#include "account/profile/user_profile_setup.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

constexpr char kEditor[] = "NickNameEditView";

constexpr MessageCode kDaysUnit{"054"};
constexpr MessageCode kNoIntroduction{"080"};

constexpr double kAvatarBlockWithBadge = 600;
constexpr double kAvatarBlockAlone = 500;

// The last profile that any card loaded, kept for the whole run.
constinit RunWide<Rows> Server_Data_Dictionay_Cache;

constexpr const char* kFilledTexts[] = {"NickName",       "LevelStatus", "ContinueCount",
                                        "SpeackingCount", "CardAmount",  "UserIntro",
                                        "BadgeImage"};

QString OwnUserSeq() { return QString::number(CommonUtility::GetUserSeq()); }

}  // namespace

// The number is copied into the action because it runs after the press, when the caller's string
// may be gone; the card is looked up at that time too.
void OpenProfileCard(Controller& opener, Element* avatar, const QString& user_seq) {
  opener.AfterPress(avatar, Click::Silent, [user_seq] {
    Scene::Get<user_profile_setup>(kProfileCard).SetUserProfile(user_seq);
  });
}

void user_profile_setup::SetUserProfile(const QString& p_user_seq) {
  RequestUserSeq = p_user_seq;
  if (p_user_seq == LoadedUserSeq) return GetDataRetreive();
  GetDataServer(p_user_seq);
}

void user_profile_setup::GetDataServer(const QString& user_seq) {
  Post("/user/get/profile",
       {{"user_seq", user_seq},
        {"access_token", AppConst->WEB_ACCESS_TOKEN},
        {"access_user_seq", OwnUserSeq()}},
       std::bind_front(&user_profile_setup::GetDataServerCallBack, this, user_seq));
}

void user_profile_setup::GetDataServerCallBack(const QString& user_seq, const Reply& reply) {
  // A reply for a learner who is no longer asked for would show the wrong card.
  if (!reply.IsOk() || user_seq != RequestUserSeq) return;
  *Server_Data_Dictionay_Cache = reply.List();
  // Set only once a reply is accepted, so after a failed request the next tap on that learner asks
  // the server again.
  LoadedUserSeq = user_seq;
  GetDataRetreive();
}

void user_profile_setup::GetDataRetreive() {
  // Clearing comes first: with an empty list Fill does not run, and the previous learner's texts
  // and pictures would otherwise stay on the card.
  SetUserProfileInit();
  for (const Record& profile : *Server_Data_Dictionay_Cache) Fill(profile);
  ShowPanel(Self());
}

void user_profile_setup::SetUserProfileInit() {
  Child("ProfileImageIcon").ClearSprite();
  Element& medal = Child("UserMedalImage");
  medal.ClearSprite();
  medal.SetShown(true);
  for (const char* name : kFilledTexts) Self().SetText(name, "");
}

void user_profile_setup::Fill(const Record& profile) {
  const int cleared = profile.Number("CompleteStageCount");
  const bool has_badge = profile.Text("badge_have_yn") == "Y";
  Child("ProfileImageIcon").SetSprite("Character/" + profile.Id("user_profile"));
  Element& medal = Child("UserMedalImage");
  medal.SetShown(true);
  CommonUtility::SetUserProfileMdal(medal, profile.Number("UserStageCompleteRanking"),
                                    profile.Number("UserContinueRanking"),
                                    profile.Number("UserSpeakCompleteRanking"), cleared);
  Self().SetText("NickName", profile.Text("user_name"));
  // The same stage count serves twice: here as a share of all stages, and below in CardAmount as a
  // plain number.
  Self().SetText("LevelStatus", Percent(cleared, AppConst->TOTAL_STATGE_COUNT));
  Self().SetText("ContinueCount", profile.Id("TotalLoginCount") + kDaysUnit);
  Self().SetText("SpeackingCount",
                 Percent(profile.Number("CompleteSpeakCount"), AppConst->TOTAL_SPEAK_COUNT));
  Self().SetText("CardAmount", profile.Id("CompleteStageCount"));
  const QString intro = profile.Text("user_intro");
  Self().SetText("UserIntro", intro.isEmpty() ? kNoIntroduction.Text() : intro);
  Self().SetShown("BadgeImage", has_badge);
  Self().SetText("BadgeImage", BadgeTextOr(profile.Text("badge_text")));
  // The own card offers editing only in a scene that holds the editor.
  Self().SetShown("btnNickNameEdit",
                  profile.Id("user_seq") == OwnUserSeq() && Scene::Find(kEditor) != nullptr);
  // The avatar block sits at 600 when the badge is shown and at 500 when it is not.
  Child("ProfileImage").SetY(has_badge ? kAvatarBlockWithBadge : kAvatarBlockAlone);
}

void user_profile_setup::SetUserProfileIntrChange(const QString& p_user_intro) {
  // The card may be showing somebody else, whose introduction must not be overwritten.
  if (LoadedUserSeq != OwnUserSeq()) return;
  Self().SetText("UserIntro", p_user_intro.isEmpty() ? kNoIntroduction.Text() : p_user_intro);
  // The kept rows change as well, since reopening the card for the same learner redraws from them.
  // They take the raw text; the placeholder for an empty introduction is put in only on display.
  for (Record& profile : *Server_Data_Dictionay_Cache) profile.Set("user_intro", p_user_intro);
}

void user_profile_setup::onClick_btnBack(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [this] { Self().Park(); });
}

void user_profile_setup::OnClick_ProfileEdit(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Silent, [] {
    // Looked up again at the press, with a quiet return if the scene has no editor.
    Element* editor = Scene::Find(kEditor);
    if (editor == nullptr) return;
    ShowPanel(*editor);
    editor->BringToFront();
  });
}

}  // namespace velomar
