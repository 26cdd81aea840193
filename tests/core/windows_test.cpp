/*
 * Tests the windows that the app puts over a scene: whose action a button runs, when the loading
 * view goes, how a button pulses, when a dialog's parts are made and which window dims the rest.
 * The windows are driven by taps and frames as a user would see them. Several cases use a window
 * again or destroy an owner halfway, since actions, requests and pulses belong to an owner and
 * must end with it.
 */
#include "core/popups/windows.h"

#include <algorithm>

#include "core/controller/controller.h"
#include "core/popups/popup_controls.h"
#include "core/settings/app_const.h"
#include "platform/scene/probe.h"
#include "platform/ui/shared_veil.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using Windows = Sandbox;

TEST_F(Windows, NoActionOfAnEarlierQuestionOrADestroyedOwnerRuns) {
  auto& popup = Scene::Get<confirm_window_popup_control>("WindowOkCancelPopUp");
  auto& asker = Add("TestButton").Ensure<Controller>();
  QString log;
  // Sets both actions on the shared window and opens it: OK logs "yes", closing logs the item "7".
  // Of the four rounds only the first may log, so the result is a single "7".
  const auto arm = [&] {
    popup.ConfirmYesOrNo(
        &asker, [&] { log += "yes"; }, [&](auto item, auto, auto) { log += item; }, "7", "", "");
    popup.Self().OpenInFront();
  };
  arm();
  Tap("btnClose");

  arm();
  // Uses the same window for a new question, which must replace the closing action as well.
  asker.Ask({"Title", "Another question"}, [] {});
  Tap("btnClose");

  arm();
  popup.Self().Park();
  Add("NotEnoughCoinsWindow");
  ShowNotEnoughCoins({"Title", "Too few"});
  Tap("btnShop");

  arm();
  // The actions are bound to this owner, so the window can still be tapped but OK does nothing.
  asker.Self().Destroy();
  Tap("btnOK");
  EXPECT_EQ(log, "7");
}

TEST_F(Windows, TheLoadingViewGoesWithTheLastRequestEvenIfThatIsDropped) {
  // Without a fresh stamp the posts could count as coming after an idle pause, which loads the
  // lobby.
  AppConst->SERVER_LAST_GETTIME.Stamp();
  app_->http().Delay("/slow");
  auto& controller = Add("TestButton").Ensure<Controller>();
  controller.PostWhileLoading("/slow", {}, [](const Reply&) { FAIL(); });
  controller.PostWhileLoading("/quick", {}, [](const Reply&) {});
  Wait(1);
  // The quick request does not close the view as long as the slow one is still open.
  EXPECT_TRUE(Scene::Object("LoadingView").IsOpen());
  controller.Self().Destroy();
  // Ends the delay after the owner has gone. A reply that were still delivered would reach FAIL in
  // these frames.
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
  // At its height the pulse is 1.3 times the button's own scale: 0.8 * 1.3 = 1.04. Afterwards the
  // scale must be exactly 0.8 again, with no rest from the rounding.
  EXPECT_NEAR(button.Scale(), 1.04, 0.01);
  Wait(0.15);
  EXPECT_EQ(button.Scale(), 0.8);
  // The silent pulse of the first button adds no sound.
  EXPECT_EQ(app_->speaker().played.size(), 1);
}

TEST_F(Windows, ADialogIsMadeWhenFirstOpenedWithItsRowsInOrderBelowItsMessage) {
  Element& window = Add("NotEnoughCoinsWindow");
  // SubtreeAsMade lists the parts that exist so far, which lets the test look before and after the
  // first opening.
  const auto made = [&](const QString& name) {
    return std::ranges::count_if(window.SubtreeAsMade(),
                                 [&](const Element* part) { return part->Name() == name; });
  };
  // Only its controller is there before it opens.
  EXPECT_NE(window.Get<confirm_window_popup_control>(), nullptr);
  EXPECT_EQ(made("WindowTitle") + made("btnShop"), 0);

  ShowNotEnoughCoins({"Few coins", "This costs more coins than you have."});
  Frames();
  EXPECT_EQ(made("WindowTitle") + made("btnShop"), 2);
  EXPECT_EQ(window["WindowTitle"].Text(), "Few coins");
  EXPECT_EQ(window["WindowsMessage"].Text(), "This costs more coins than you have.");
  // Compares the places on screen, not the order in the tree.
  std::vector<double> tops;
  for (const char* part : {"MainImage", "WindowTitle", "WindowsMessage", "btnClose", "btnShop"}) {
    tops.push_back(Probe::VisibleRect(window[part]).top());
  }
  EXPECT_LT(tops[0], tops[1]);
  EXPECT_LT(tops[1], tops[2]);
  EXPECT_LT(tops[2], tops[3]);
  // The two buttons share a row.
  EXPECT_EQ(tops[3], tops[4]);
  Tap("btnClose");
  EXPECT_FALSE(window.IsOpen());
}

// The windows on screen that dim what lies behind them.
QStringList Veiling() {
  QStringList names;
  for (Element* window : Probe::Root().Subtree()) {
    const auto* veil = window->Get<SharedVeil>();
    // A window counts if it is open, drawn and not covered by a further veil. Two names at once
    // would mean that the background is dimmed twice.
    if (veil != nullptr && !veil->covered() && window->IsOpen() && window->IsDrawn())
      names << window->Name();
  }
  return names;
}

TEST_F(Windows, WindowsOverOneAnotherShowOneVeilFromTheFrameInWhichTheyOpenOrClose) {
  Element& message = Scene::Object("WindowConfirmPopUp");
  Element& question = Scene::Object("WindowOkCancelPopUp");
  Element& coins = Add("NotEnoughCoinsWindow");
  // Into the layer that the scene is drawn over.
  Scene::KeepAcrossLoads(coins);
  // Runs the change from inside a frame, as a tap or a timer would, and then lets the frames go
  // by.
  const auto in_one_frame = [&](std::function<void()> act) {
    Owner().After(0, std::move(act));
    Frames();
  };
  in_one_frame([&] { coins.Open(); });
  // The window's own name differs from that of the template it is added from.
  EXPECT_THAT(Veiling(), testing::ElementsAre("WindowCoinRemainErrorPopUp"));
  in_one_frame([&] { question.OpenInFront(); });
  EXPECT_THAT(Veiling(), testing::ElementsAre("WindowOkCancelPopUp"));
  in_one_frame([&] { message.OpenInFront(); });
  EXPECT_THAT(Veiling(), testing::ElementsAre("WindowConfirmPopUp"));
  // Closing goes in reverse order, and the veil has to pass to the next window below each time.
  in_one_frame([&] { message.Park(); });
  EXPECT_THAT(Veiling(), testing::ElementsAre("WindowOkCancelPopUp"));
  in_one_frame([&] { question.Park(); });
  EXPECT_THAT(Veiling(), testing::ElementsAre("WindowCoinRemainErrorPopUp"));
  in_one_frame([&] { coins.Park(); });
  EXPECT_THAT(Veiling(), testing::IsEmpty());
}

}  // namespace
}  // namespace velomar
