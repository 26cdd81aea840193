/*
 * Fills, shows and times the feedback toast. SetResultMessage turns the tally of right or of wrong
 * first answers into a tier, which picks the texts, pictures and sound together. Show starts a
 * countdown that Update runs down frame by frame; a tap can end it early through hide.
 */
#include "quiz/toast/quiz_result_control.h"

#include "core/popups/windows.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/language_text.h"
#include "platform/audio/audio_source.h"

namespace velomar {
namespace {

// By tier: a headline, a second line and a cheer in Korean.
constexpr MessageCode kPraise[3][3] = {
    {{"M016"}, {"M017"}, {"M018"}}, {{"M019"}, {"M020"}, {"M021"}}, {{"M022"}, {"M023"}, {"M024"}}};
constexpr MessageCode kComfort[3][3] = {
    {{"M025"}, {"M026"}, {"M027"}}, {{"M028"}, {"M029"}, {"M030"}}, {{"M031"}, {"M032"}, {"M033"}}};

}  // namespace

void quiz_result_control::SetResultMessage(bool pSuccess, bool pISFirstAnswer) {
  int& tally = pSuccess ? SuccessCount : FailCount;
  if (pISFirstAnswer) ++tally;
  // The third right answer is still tier 1 and the fourth is tier 2; of the wrong ones, the third
  // already reaches tier 2. A repeated answer leaves the tally alone but takes its current tier.
  const int tier = TierOf(pSuccess, tally);
  for (int line = 1; const MessageCode& text : (pSuccess ? kPraise : kComfort)[tier - 1]) {
    Self().SetText("Text" + QString::number(line++), text);
  }
  const QString verdict = pSuccess ? "success" : "fail";
  Child("Image2").SetSprite(QString("quiz/%1%2").arg(verdict).arg(tier));
  Child("Image3").SetSprite(QString("quiz/%1_icon%2").arg(verdict).arg(tier));
  PlaySound(QString("Sound/%1%2").arg(verdict).arg(tier));
}

void quiz_result_control::SetFailResut(const QString& text) {
  Child("VoiceCheckResult").SetColouredText(text);
}

void quiz_result_control::PlaySound(const QString& name) {
  if (CommonUtility::IsQuizSoundOn()) Self().Ensure<AudioSource>().PlayBuiltIn(name);
}

void quiz_result_control::Show() {
  DisplayTime = AppConst->WIN_POPUP_TIME;
  IsDisplay = true;
  Self().BringToFront();
  ShowPanel(Self());
}

void quiz_result_control::hide() {
  IsDisplay = false;
  Self().Park();
}

void quiz_result_control::Update() {
  if (!IsDisplay) return;
  // Repeated in each frame, so that a view raised after Show does not stay above the toast.
  Self().BringToFront();
  DisplayTime -= Time::Delta();
  if (DisplayTime >= 0) return;
  hide();
  Self().SendToBack();
}

}  // namespace velomar
