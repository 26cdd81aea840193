/*
 * Opens and closes the two cheering popups. The first is prepared by CheerupSetup, whose flag
 * later decides whether closing it leads to the stage's celebration or straight out of the stage.
 * The second is a timed routine that hands control back to the player when its time is up.
 */
#include "study/clear/cheerups.h"

#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "core/settings/app_const.h"
#include "lesson/player/slide_load_control.h"
#include "platform/audio/audio_source.h"

namespace velomar {
namespace {

// In a quiz step the answer toast has its moment first.
constexpr double kDelayInQuiz = 1.5;
constexpr double kDelayInLesson = 0.1;
constexpr double kCheerSeconds = 2.5;

}  // namespace

void PlayCelebration(Element& view) {
  if (CommonUtility::IsQuizSoundOn()) view.Get<AudioSource>()->Play();
}

void study_cheerup_control::CheerupSetup(bool pStageComplete, int iCompleteStage) {
  AppConst->STAGE_COMPLETE_COUNT = QString::number(iCompleteStage);
  IsStageComplete = pStageComplete;
  Self().Get<myprofile_setup>()->myprofile_stage_setup(iCompleteStage);
}

void study_cheerup_control::CheerupAppear(bool IsVoicePlay) {
  Self().BringToFront();
  Self().SetPosition({1, 1});
  if (IsVoicePlay) PlayCelebration(Self());
}

void study_cheerup_control::CherrupClose() {
  // While the delayed close is pending, another tap would start the celebration a second time.
  if (closing_.IsRunning()) return;
  Self().Get<AudioSource>()->Stop();
  if (IsStageComplete) {
    closing_ = After(kPressDelay, [this] {
      CelebrateStageClear();
      Self().Park();
    });
    return;
  }
  Self().Park();
  // The main screen has no stage to leave.
  if (auto* clear_view = Scene::Find<StageClearView>("StageCompleteView")) clear_view->LeaveStage();
}

Routine study_cheerup_control2::Cheer(bool IsQuizStep) {
  co_await Seconds(IsQuizStep ? kDelayInQuiz : kDelayInLesson);
  // The answer toast makes way here, after the longer delay that a quiz step gives it.
  Scene::Object("QuizSuccessView").Park();
  Self().OpenInFront();
  PlayCelebration(Self());

  co_await Seconds(kCheerSeconds);
  auto& player = slide_load_control::Current();
  // Swiping is allowed again and the popup flag taken back before the player is asked to move on.
  player.IsSwipeEnable = true;
  player.IsCheerupPopup = false;
  player.Next_Slide_Move();
}

void study_cheerup_control2::Cheerup_Close() {
  Self().Park();
  slide_load_control::Current().Next_Slide_Move();
}

}  // namespace velomar
