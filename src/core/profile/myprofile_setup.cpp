/*
 * Fills the profile elements that a view holds from the shared AppConst status and the stored user
 * data. Start runs the general fill; the stage figures arrive through a separate call, which also
 * writes the count back to AppConst, where ShowOwnMedal reads it. Elements are found by name, so a
 * view may leave some out or repeat them.
 */
#include "core/profile/myprofile_setup.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/language_text.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

constexpr MessageCode kDaysUnit{"054"};

}  // namespace

void ShowOwnAvatar(Element& image) {
  image.SetSprite("Character/" + QString::number(CommonUtility::GetUserProfile()));
}

void ShowOwnMedal(Element& image) {
  image.SetShown(true);
  CommonUtility::SetUserProfileMdal(image, AppConst->MyRangking1.toInt(),
                                    AppConst->MyRangking2.toInt(), AppConst->MyRangking3.toInt(),
                                    AppConst->STAGE_COMPLETE_COUNT.toInt());
}

void myprofile_setup::myprofile_setup_control() {
  for (Element* avatar : Self().FindAll("ProfileImageIcon")) ShowOwnAvatar(*avatar);
  for (Element* medal : Self().FindAll("UserMedalImage")) ShowOwnMedal(*medal);
  // A value other than "Y" hides the badge, while its text is filled in either case.
  for (Element* badge : Self().FindAll("BadgeImage"))
    badge->SetShown(AppConst->BADGE_HAVE_YN == "Y");
  Fill("BadgeImage", AppConst->BADGE_TEXT);
  Fill("NickName", CommonUtility::GetUserName());
  Fill("CoinAmount", Grouped(CommonUtility::GetUserTotalCoin().toLongLong()));
  Fill("ContinueCount", AppConst->CONTINUE_STUDY_DAYS + kDaysUnit);
}

void myprofile_setup::myprofile_stage_setup(int complete_count) {
  // Stored first because CardAmount reads it back below. Medals are not redrawn by this method.
  AppConst->STAGE_COMPLETE_COUNT = QString::number(complete_count);
  Fill("LevelStatus", Percent(complete_count, AppConst->TOTAL_STATGE_COUNT));
  Fill("CardAmount", AppConst->STAGE_COMPLETE_COUNT);
}

void myprofile_setup::Fill(const QString& name, const QString& text) {
  for (Element* element : Self().FindAll(name)) element->SetText(text);
}

}  // namespace velomar
