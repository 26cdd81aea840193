#include "core/popups/windows.h"

#include "core/controller/controller.h"
#include "core/popups/popup_controls.h"
#include "core/settings/app_const.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using Windows = Sandbox;

TEST_F(Windows, NoActionOfAnEarlierQuestionOrADestroyedOwnerRuns) {
  auto& popup = Scene::Get<confirm_window_popup_control>("WindowOkCancelPopUp");
  auto& asker = Add("TestButton").Ensure<Controller>();
  QString log;
  const auto arm = [&] {
    popup.ConfirmYesOrNo(
        &asker, [&] { log += "yes"; }, [&](auto item, auto, auto) { log += item; }, "7", "", "");
    popup.Self().OpenInFront();
  };
  arm();
  Tap("btnClose");

  arm();
  asker.Ask({"Title", "Another question"}, [] {});
  Tap("btnClose");

  arm();
  popup.Self().Park();
  Add("NotEnoughCoinsWindow");
  ShowNotEnoughCoins({"Title", "Too few"});
  Tap("btnShop");

  arm();
  asker.Self().Destroy();
  Tap("btnOK");
  EXPECT_EQ(log, "7");
}

TEST_F(Windows, TheLoadingViewGoesWithTheLastRequestEvenIfThatIsDropped) {
  AppConst->SERVER_LAST_GETTIME.Stamp();
  app_->http().Delay("/slow");
  auto& controller = Add("TestButton").Ensure<Controller>();
  controller.PostWhileLoading("/slow", {}, [](const Reply&) { FAIL(); });
  controller.PostWhileLoading("/quick", {}, [](const Reply&) {});
  Wait(1);
  EXPECT_TRUE(Scene::Object("LoadingView").IsOpen());
  controller.Self().Destroy();
  app_->http().Restore();
  Frames();
  EXPECT_FALSE(Scene::Object("LoadingView").IsOpen());
}

TEST_F(Windows, APulseReturnsToItsScaleAlsoAfterAnotherButtonDiedInOne) {
  Element& doomed = Add("TestButton");
  Element& button = Add("TestButton");
  Pulse(&doomed, Click::Silent);
  doomed.Destroy();
  Frames();

  button.SetScale(0.8);
  Pulse(&button, Click::Audible);
  Wait(0.1);
  EXPECT_NEAR(button.Scale(), 1.04, 0.01);
  Wait(0.15);
  EXPECT_EQ(button.Scale(), 0.8);
  EXPECT_EQ(app_->speaker().played.size(), 1);
}

}  // namespace
}  // namespace velomar
