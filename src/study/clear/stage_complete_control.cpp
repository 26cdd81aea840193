#include "study/clear/stage_complete_control.h"

#include "core/media/main_sound.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "lesson/player/slide_load_control.h"
#include "study/clear/cheerups.h"
#include "study/stages/stage_load_control.h"
#include "study/steps/stage_detail_view.h"

namespace velomar {
namespace {

constexpr MessageCode kYourBonus{"052"};
constexpr MessageCode kFirstCoins{"M013"};
constexpr MessageCode kWhatCoinsAreFor{"M014"};
constexpr MessageCode kStageCleared{"M015"};

constexpr double kSecondsBeforeLeaving = 4;

struct Headline {
  MessageCode text;
  int font_size;
  double y;
};
constexpr Headline kFirstStageHeadline{kFirstCoins, 60, 875};
constexpr Headline kUsualHeadline{kStageCleared, 100, 750};
constexpr double kSecondLineY = 740;

}  // namespace

Routine stage_complete_control::Celebrate(void (stage_complete_control::*fill)(const Record&)) {
  co_await Seconds(kPressDelay);
  SetCloseOk(false);
  Self().BringToFront();
  ShowPanel(Self());
  (this->*fill)(stage_detail_view::Current().StageJson);
  PlayCelebration(Self());
  RefreshUser();

  co_await Seconds(kSecondsBeforeLeaving);
  SetCloseOk(true);
}

void stage_complete_control::SetCloseOk(bool ok) {
  IsCloseOk = ok;
  Self().SetShown("btnNextStage", ok);
}

void stage_complete_control::FillPlace(const Record& stage) {
  Self().SetText("StageHotspotName", stage.Text("stage_hotspot_name"));
  ShowPicture(Child("StageImage"), stage.Text("stage_image_name1"));
}

void stage_complete_control::FillBonus(const Record& stage) {
  Self().SetText("RecieveDesc",
                 kYourBonus + " : " + Spaced(stage.Id("present_amount"), kCoinsUnit));

  const bool is_first = stage.Id("stage_seq") == kFirstStage;
  const Headline& headline = is_first ? kFirstStageHeadline : kUsualHeadline;
  const double lift = is_first ? AppConst->newPlusPosition : 0;
  Self().SetText("Text1", headline.text);
  Child("Text1").SetFontSize(headline.font_size);
  Child("Text1").SetY(headline.y + lift);
  Self().SetText("Text2", is_first ? kWhatCoinsAreFor : QString());
  Child("Text2").SetY(kSecondLineY + lift);
}

void stage_complete_control::OnClick_NewStage() {
  if (IsCloseOk) LeaveStage();
}

void stage_complete_control::LeaveStage() {
  Self().Park();
  slide_load_control::Current().Dismiss();
  stage_detail_view::Current().GiveWayToStageList();
  Scene::Get<stage_load_control>("LevelTopView").ReloadAfterClear();
  MainSound::MainSound_Play();
}

}  // namespace velomar
