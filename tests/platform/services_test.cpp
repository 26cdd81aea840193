/*
 * Runs ads, address opening, screen capture with sharing and the web view inside the sandboxed app
 * and compares what they report. Ad callbacks and web view signals add words to one shared list in
 * the order they arrive, so a single comparison at a test's end catches a missing, extra or
 * misplaced event.
 */
#include "platform/services/services.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>

#include "platform/device/screen.h"
#include "platform/device/web_view.h"
#include "platform/scene/stage.h"
#include "tests/support/loopback.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using testing::ElementsAre;

class Outside : public Sandbox {
 protected:
  // The callback takes arguments of any number and type and ignores them, so it fits the ad
  // callbacks and the Qt signals alike.
  auto Note(const QString& event) {
    return [this, event](const auto&...) { events_ << event; };
  }

  std::unique_ptr<Ad> LoadAd(AdKind kind, const QString& unit = "unit") {
    auto ad = Services().ads->Create(kind, unit,
                                     {.loaded = Note("loaded"),
                                      .failed_to_load = Note("failed"),
                                      .rewarded = Note("rewarded"),
                                      .closed = Note("closed")});
    ad->Load({});
    return ad;
  }

  QStringList events_;
};

TEST_F(Outside, OnlyAnAdWatchedToItsEndRewards) {
  // Closed after 2, the ad gives "loaded", "closed"; closed after 6, it gives "loaded",
  // "rewarded", "closed", with the reward before the close.
  for (const double watched : {2, 6}) {
    const auto ad = LoadAd(AdKind::RewardedVideo);
    Wait(1);
    ad->Show();
    Wait(watched);
    Tap("btnAdClose");
    Wait(6);
  }
  EXPECT_THAT(events_, ElementsAre("loaded", "closed", "loaded", "rewarded", "closed"));
}

TEST_F(Outside, ADestroyedAdLeavesTheScreenAndRaisesNothing) {
  // The returned pointer is dropped at once, so this banner is destroyed before the first wait and
  // adds no event to the list.
  LoadAd(AdKind::Banner);
  const auto without_id = LoadAd(AdKind::Banner, "");
  auto ad = LoadAd(AdKind::Interstitial);
  Wait(1);
  ad->Show();
  Wait(1);
  // Destroyed while it is shown, the interstitial must not report "closed".
  ad.reset();
  app_->Back();
  EXPECT_THAT(events_, ElementsAre("failed", "loaded"));
  EXPECT_EQ(app_->Find("TestAd"), nullptr);
  EXPECT_EQ(app_->Find("TestBanner"), nullptr);
}

TEST_F(Outside, OnlyWebMailAndStoreAddressesOpen) {
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help",
                              "https://a.example/", "mailto:a@b.example"}) {
    Device::OpenAddress(address);
  }
  EXPECT_THAT(app_->opened_addresses(), ElementsAre("https://a.example/", "mailto:a@b.example"));
}

TEST_F(Outside, ALandscapeScreenIsCapturedAndShared) {
  const QString picture = folder_.filePath("screen.png");
  Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
  Frames();
  ASSERT_TRUE(Screen::Capture(picture));
  Services().share->Share("Hello", picture);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hello");
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1920, 1080));
}

TEST_F(Outside, AWebViewRaisesItsEventsAndMayBeOpenAtTheExit) {
  Loopback server;
  server.Serve("/", "<body style='background: #00ff00'>");
  auto& web = Root().Ensure<WebView>();
  QObject::connect(&web, &WebView::pageFinished, Note("finished"));
  QObject::connect(&web, &WebView::pageError, Note("error"));
  QObject::connect(&web, &WebView::shouldClose, Note("close"));
  QObject::connect(&web, &WebView::orientationChanged, Note("turned"));
  const auto load = [&](const QString& address) {
    web.Load(address);
    Frames(2);
  };

  load("file:///etc/passwd");
  load(server.Address("/"));
  load(server.Address("/"));
  web.SetShowToolbar(true);
  web.Show();
  const auto is_painted = [] {
    return Stage::Current().grabWindow().pixelColor(9, 999) == Qt::green;
  };
  // Painting raises no event here, so frames run until the colour appears or 30 seconds pass. A
  // page that never paints then fails the check below instead of hanging the test.
  for (const QDeadlineTimer patience(30'000); !is_painted() && !patience.hasExpired();) Frames();
  EXPECT_TRUE(is_painted());
  Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
  Tap("btnWebClose");
  EXPECT_FALSE(web.HasPage());
  load("http://127.0.0.1:2/");
  // The file address gives the first "error", and the served page finishes once for each of its
  // two loads, though the address is the same. The turn, the close button and the load from a port
  // without a server give the rest.
  EXPECT_THAT(events_, ElementsAre("error", "finished", "finished", "turned", "close", "error"));
}

}  // namespace
}  // namespace velomar
