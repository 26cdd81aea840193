/*
 * Steps the scene frame by frame and checks when elements start and end, which of them takes a
 * tap, and when the parts of parked or hidden ones are made. Destroying an element or loading a
 * scene is completed only by a frame, so tests look both before and after Frames. The small
 * routines at the top leave a log or a count that shows how far each one got. Life, Taps and Parts
 * are one fixture under three names, which groups the tests.
 */
#include <gmock/gmock.h>

#include "core/text/language_text.h"
#include "platform/device/input.h"
#include "platform/scene/node.h"
#include "platform/scene/probe.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using testing::ElementsAre;
using Life = Sandbox;
using Taps = Sandbox;
using Parts = Sandbox;

struct Witness : Component {
  void Start() override { *log << Self().Name() + " starts"; }
  void OnDestroy() override { *log << Self().Name() + " ends"; }
  // Must be set before the first frame after the component is added, as both hooks write through
  // it unchecked.
  QStringList* log = nullptr;
};

// The name is taken by value because a coroutine keeps such parameters in its own frame; a
// reference to a temporary would dangle after the first wait. The log must outlive the routine.
Routine Note(QStringList* log, QString name, double seconds) {
  *log << name + " runs";
  co_await Seconds(seconds);
  *log << name + " resumes";
}

// Never finishes by itself. The unnamed parameter lives in the coroutine's frame, so the pointer's
// use count tells whether that frame was freed.
Routine Hold(std::shared_ptr<int> /*resource*/) {
  co_await Until([] { return false; });
}

// Destroys the element that runs it, from within. The code up to the next wait still runs, so
// steps reaches 1; a 2 would mean that the routine outlived its owner.
Routine DestroyOwner(Element* owner, std::shared_ptr<int> steps) {
  co_await NextFrame();
  owner->Destroy();
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

// Owns the inner routine through its parameter, so ending the outer one has to end both.
Routine Nested(Routine inner) { co_await inner; }

TEST_F(Life, ACopyStartsOnceFilledAndEndsWithTheFrame) {
  QStringList log;
  // A QPointer turns null once its object is deleted, which tells real deletion from a mere call
  // to Destroy.
  const QPointer<Element> row = &Root().Instantiate("Prefab/TestRow");
  row->Ensure<Witness>().log = &log;
  row->SetName("Filled");
  Frames();

  // Find loses the element at once, while OnDestroy and the deletion wait for the frame.
  row->Destroy();
  EXPECT_EQ(Scene::Find("Filled"), nullptr);
  EXPECT_THAT(log, ElementsAre("Filled starts"));
  Frames();
  EXPECT_THAT(log, ElementsAre("Filled starts", "Filled ends"));
  EXPECT_TRUE(row.isNull());
}

TEST_F(Life, ASceneLoadWaitsForTheFrameAndSparesWhatIsKept) {
  const QPointer<Element> lost = &Add("TestRow");
  const QPointer<Element> kept = &Add("TestRow");
  Scene::KeepAcrossLoads(*kept);
  Scene::Load("9_ERROR");
  // The old scene stays active until the frame, and the new name is then reported in lower case.
  EXPECT_EQ(Scene::ActiveName(), "sandbox");
  Frames();
  EXPECT_EQ(Scene::ActiveName(), "9_error");
  EXPECT_TRUE(lost.isNull());
  EXPECT_EQ(Scene::Find("Row"), kept);
}

TEST_F(Life, RoutinesRunAtOnceAndResumeInStartingOrder) {
  QStringList log;
  // The first wait is the longer one, yet both run out between the 17th and the 18th frame; the
  // log must then follow the order of starting, not 0.29 before 0.3.
  Owner().Run(Nested(Note(&log, "first", 0.3)));
  Owner().Run(Note(&log, "second", 0.29));
  // Run carries the routine to its first wait before Stop is called, so "stopped runs" is logged
  // but never "stopped resumes".
  Owner().Run(Note(&log, "stopped", 0.1)).Stop();
  Frames(17);
  EXPECT_THAT(log, ElementsAre("first runs", "second runs", "stopped runs"));
  Frames();
  EXPECT_THAT(log.sliced(3), ElementsAre("first resumes", "second resumes"));
}

TEST_F(Life, NothingOutlivesItsOwner) {
  Element& row = Add("TestRow");
  auto& owner = row.Ensure<Component>();
  const auto steps = std::make_shared<int>(0);
  // The counter doubles as the held resource: a use count of 1 at the end means that every
  // routine's frame has let go of its copy.
  owner.Run(Nested(Hold(steps)));
  owner.Run(Nested(DestroyOwner(&row, steps)));
  const auto completion = owner.Guard([] { FAIL(); });
  // This second row stays in the scene, but its handler belongs to the component on the first, so
  // the tap below must not reach it.
  Add("TestRow").SetOnClick(&owner, [] { FAIL(); });
  Frames(3);

  // Called after the owner is gone, when the guarded callback has to do nothing.
  completion();
  Tap("Row");
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Taps, TheFrontSiblingTakesThemUnlessHiddenOrParked) {
  QString taken;
  Element& back = Add("TestRow");
  Element& front = Add("TestRow");
  back.SetOnClick(&Owner(), [&] { taken += 'b'; });
  front.SetOnClick(&Owner(), [&] { taken += 'f'; });
  // Each change builds on the one before: front takes the tap, then back while front is hidden,
  // front again, back while front is parked, front once opened, and back when brought forward.
  const std::function<void()> changes[] = {
      [] {},
      [&] { front.SetShown(false); },
      [&] { front.SetShown(true); },
      [&] { front.Park(); },
      [&] { front.Open(); },
      [&] { back.BringToFront(); },
  };
  for (const auto& change : changes) {
    change();
    app_->TapAt({540, 960});
  }
  EXPECT_EQ(taken, "fbfbfb");
}

TEST_F(Taps, AHandlerMayReplaceItselfAndEachLockHoldsOnItsOwn) {
  QString log;
  Element& row = Add("TestRow");
  row.SetOnClick(&Owner(), [&, word = QString("first ")] {
    // Replaces the handler while it runs. The captured word is read afterwards, so the running
    // closure must stay alive until it returns.
    row.SetOnClick(&Owner(), [&] { log += "second"; });
    log += word;
  });
  Tap("Row");
  row.SetLocked(TapLock::Pulse, true);
  row.SetLocked(TapLock::Voice, true);
  // Voice still holds, so the next tap logs nothing; a single shared flag would have been cleared
  // here.
  row.SetLocked(TapLock::Pulse, false);
  Tap("Row");
  row.SetLocked(TapLock::Voice, false);
  Tap("Row");
  EXPECT_EQ(log, "first second");
}

TEST_F(Taps, ADragOrDisabledInputCancelsThePress) {
  Add("TestRow").SetOnClick(&Owner(), [] { FAIL(); });
  app_->Swipe({480, 960}, {600, 960});

  Probe::Send(Probe::Touch::Press, {540, 960});
  // Input goes off between press and release, so the release must not complete the tap.
  Input::SetEnabled(false);
  Probe::Send(Probe::Touch::Release, {540, 960});
  Frames(3);
  EXPECT_EQ(Input::PrimaryPointer().phase, Input::Phase::None);
}

TEST_F(Taps, TheRawPointerShowsEvenTheQuickestTap) {
  // Both events arrive before any frame runs, yet each phase is shown for a frame of its own.
  Probe::Send(Probe::Touch::Press, {100, 20});
  Probe::Send(Probe::Touch::Release, {100, 20});
  for (const auto phase : {Input::Phase::Pressed, Input::Phase::Released, Input::Phase::None}) {
    Frames();
    EXPECT_EQ(Input::PrimaryPointer().phase, phase);
    // The height is counted from the bottom here: 20 from the top of a view 1920 high gives 1900.
    EXPECT_EQ(Input::PrimaryPointer().position, QPointF(100, 1900));
  }
}

// Searches only what is already made. Scene::Find would make the waiting parts and so spoil the
// checks that they are still missing.
bool Holds(Element& root, const QString& name) {
  return std::ranges::any_of(root.SubtreeAsMade(), [&](Element* e) { return e->Name() == name; });
}

// Whatever needs what a parked window holds gets it whole, its texts given, and only then.
TEST_F(Parts, AParkedWindowIsMadeWhenOpenedOrLookedInto) {
  const std::pair<const char*, std::function<void(Element&)>> kNeeds[] = {
      {"opened", [](Element& window) { window.Open(); }},
      {"found from the scene", [](Element&) { EXPECT_NE(Scene::Find("Caption"), nullptr); }},
      {"asked for its text", [](Element& window) { EXPECT_NE(window.Text(), ""); }},
      {"listed", [](Element& window) { EXPECT_EQ(window.Children().back()->Name(), "Caption"); }},
  };
  for (const auto& [need, act] : kNeeds) {
    SCOPED_TRACE(need);
    Element& window = Add("TestParkedWindow");
    int fills = 0;
    window.WhenMade(&Owner(), [&] { ++fills; });
    EXPECT_TRUE(window.node().HasUnmadeParts());
    // The window and its Kept part exist from the start; only Caption waits.
    EXPECT_TRUE(Holds(Root(), "ParkedWindow") && Holds(Root(), "Kept"));
    EXPECT_FALSE(Holds(Root(), "Caption"));
    EXPECT_EQ(fills, 0);

    act(window);
    EXPECT_FALSE(window.node().HasUnmadeParts());
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(window["Caption"].Text(), LanguageText::GetDisplayText("Common_Close"));
    // On a window already made the callback runs at once, which takes the count from 1 to 2.
    window.WhenMade(&Owner(), [&] { ++fills; });
    EXPECT_EQ(fills, 2);
    // Removed before the next round, whose searches by name could otherwise find this window's
    // parts.
    window.Destroy();
    Frames();
  }
}

// A hidden part, such as a post's comments, waits until it is shown or looked into, and then gets
// the texts of the row that holds it.
TEST_F(Parts, AHiddenPartOfARowIsMadeWhenShownOrLookedInto) {
  const std::pair<const char*, std::function<void(Element&)>> kNeeds[] = {
      {"shown", [](Element& row) { row.SetShown("Fold", true); }},
      {"found", [](Element& row) { EXPECT_NE(row.Find("Hidden"), nullptr); }},
  };
  for (const auto& [need, act] : kNeeds) {
    SCOPED_TRACE(need);
    Element& row = Add("TestFoldingRow");
    EXPECT_EQ(row["Title"].Text(), LanguageText::GetDisplayText("Common_Close"));
    row.SetShown("Fold", false);
    EXPECT_TRUE(row["Fold"].HasUnmadeParts());
    EXPECT_FALSE(Holds(row, "Hidden"));

    act(row);
    EXPECT_FALSE(row["Fold"].HasUnmadeParts());
    EXPECT_EQ(row["Hidden"].Text(), LanguageText::GetDisplayText("Common_Close"));
    row.Destroy();
    Frames();
  }
}

TEST_F(Parts, AShownWindowIsMadeWithItsSceneAndAParkedOneIsFreedUnmade) {
  EXPECT_FALSE(Add("TestShownWindow").node().HasUnmadeParts());
  EXPECT_EQ(Scene::Object("ShownWindow")["Caption"].Text(),
            LanguageText::GetDisplayText("Common_Close"));

  Element& parked = Add("TestParkedWindow");
  const QPointer<Node> node = &parked.node();
  parked.Destroy();
  // Destroy must not make the parts on its way, and the node itself lives until the frame.
  EXPECT_TRUE(node->HasUnmadeParts());
  Frames();
  EXPECT_TRUE(node.isNull());
  // No element bears this name, so the search has to run to its end, with the freed window gone.
  EXPECT_EQ(Scene::Find("Nowhere"), nullptr);
}

}  // namespace
}  // namespace velomar
