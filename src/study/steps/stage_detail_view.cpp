/*
 * Shows the steps of one stage as a carousel of cards under the stage's header. GetStepData_Load
 * stores the stage and its ids, which the later methods rely on, and builds the carousel anew;
 * GetStepData_Reload refreshes the cards in place. Both go through LoadSteps, which takes the rows
 * from the cache or the server and ends in GetStepDataRetreive. On the way back the view empties
 * itself, parks, and has the stage list bring itself up to date.
 */
#include "study/steps/stage_detail_view.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "platform/device/device.h"
#include "study/stages/stage_load_control.h"
#include "study/steps/step_slide_effect.h"
#include "study/steps/step_top_view.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kStage{"024"};

constexpr LayoutShift kStepViewShifts[] = {{"StageTopInfo", Shift::Up},
                                           {"StageDetailImage", Shift::Wider},
                                           {"ScrollViewList", {.up = 0.5}},
                                           {"PageSlider", Shift::Down}};

}  // namespace

void stage_detail_view::GetStepData_Load(const Record& stage) {
  StageJson = stage;
  RequestLevelSeq = stage.Id("level_seq");
  RequestStageSeq = stage.Id("stage_seq");
  // A negative amount counts as no bonus, which hides the PresentBlock.
  bonus_present_amount = std::max(stage.Number("present_amount"), 0);
  IsBuyStageItem = stage.Flag("IsBuyStageItem") ? "Y" : "N";
  SetStageHeaderView();
  GetStepDataRetreive({}, Draw::Build);  // Another stage's cards must not show meanwhile.
  LoadSteps(Draw::Build);
}

void stage_detail_view::GetStepData_Reload() { LoadSteps(Draw::InPlace); }

void stage_detail_view::SetStageHeaderView() {
  Self().SetText("StageNo", kStage + " " + StageJson.Id("stage_sort"));
  Self().SetText("StageHotpotName", StageJson.Text("stage_hotspot_name"));
  Self().SetShown("PresentBlock", bonus_present_amount > 0);
  Self().SetText("PresentBlock", QString::number(bonus_present_amount));

  const QString picture = StageJson.Text("stage_image_name2");
  // Reopening a stage with the same picture keeps the one on screen.
  if (std::exchange(stage_image_name_pre, picture) == picture) return;
  // Cleared first, so the former stage's picture does not stand under the new title until its own
  // is there.
  Child("StageDetailImage").ClearSprite();
  ShowPicture(Child("StageDetailImage"), picture);
}

void stage_detail_view::LoadSteps(Draw draw) {
  if (!IsNeedStepDataFromServer(RequestStageSeq)) {
    return GetStepDataRetreive(GetStepDataFromCache(RequestStageSeq), draw);
  }
  // A build starts from an empty carousel, so the wait is shown. An update in place leaves the old
  // cards usable meanwhile.
  const auto post = draw == Draw::Build ? &Controller::PostWhileLoading : &Controller::Post;
  (this->*post)(
      "/step/get/list", Envelope::Full({{"stage_seq", RequestStageSeq}}),
      std::bind_front(&stage_detail_view::GetStepDataServerCallBack, this, RequestStageSeq, draw));
}

void stage_detail_view::GetStepDataServerCallBack(const QString& stage_seq, Draw draw,
                                                  const Reply& reply) {
  if (!OkOrErrorScene(reply)) return;
  const Rows steps = reply.List();
  // An empty reply is drawn but not cached, so it does not count as fresh data at the next load.
  if (!steps.empty()) {
    SetStepDataCache(stage_seq, steps);
    SetStepDateTimeFromServer(stage_seq);
  }
  // A late reply for a stage left in the meantime is worth caching under its own id, but drawing
  // it would put its steps under another stage's header.
  if (stage_seq == RequestStageSeq) GetStepDataRetreive(steps, draw);
}

void stage_detail_view::GetStepDataRetreive(const Rows& steps, Draw draw) {
  auto& carousel = *Self().Get<step_slide_effect>();
  if (draw == Draw::Build) carousel.Build(int(steps.size()));
  // Collected after the build, as that changes which cards exist.
  const std::vector<step_top_view*> cards = Self().GetAllBelow<step_top_view>();
  // In place, the number of cards may differ from that of the steps. With 6 steps and 5 cards the
  // first 5 are filled, each still told that the total is 6. An empty list fills none.
  for (size_t index = 0; index < std::min(steps.size(), cards.size()); ++index) {
    cards[index]->SetStepView(StageJson, steps[index], int(index), int(steps.size()));
  }
}

void stage_detail_view::GiveWayToStageList() {
  GetStepDataRetreive({}, Draw::Build);
  // Makes a second back press that is still pulsing end without effect.
  IsStepActiveMode = false;
  Self().Park();
  Scene::Object("LevelTopView").Open();
  // Enter in the stage list hid the banner; the list shows it again.
  BannerViewControl::AdMobBannerShow();
}

void stage_detail_view::onClick_btnBack(Element* image) {
  AfterPress(image, Click::Audible, [this] {
    // A step may have been started while the button was pulsing.
    if (!IsStepActiveMode || ReturnToMyPageIfEnteredFromThere()) return;
    GiveWayToStageList();
    // Comes after the list is open again, and fetches the cards only if their cache is stale.
    Scene::Get<stage_load_control>("LevelTopView").GetStageData_Reload();
  });
}

void stage_detail_view::onClick_btnMore(Element* image) {
  // The address is copied at the press, so a stage loaded during the pulse cannot change which
  // page opens.
  AfterPress(image, Click::Audible,
             [address = StageJson.Text("stage_hotspot_url")] { Device::OpenAddress(address); });
}

stagedetailview_layout_resize::stagedetailview_layout_resize() : LayoutAdjuster(kStepViewShifts) {}

}  // namespace velomar
