/*
 * Plays one video at a time. Play claims under_way_, turns the screen and loads the page after a
 * short delay; the web view's signals then lead to showing it or to Stop, which releases
 * everything Play took.
 */
#include "lesson/video/video_player.h"

#include <QRegularExpression>

#include "core/popups/windows.h"
#include "core/settings/app_const.h"
#include "platform/device/screen.h"
#include "platform/device/web_view.h"

namespace velomar {
namespace {

// The scheme and host of a short link.
constexpr int kLinkPrefixLength = 17;
constexpr double kTurnSeconds = 0.3;
constexpr Rgb kBlack{0, 0, 0};

}  // namespace

QString VideoIdOf(const QString& link) {
  // After the prefix, "abc_1?t=5" gives "abc_1", while "abc/1" gives nothing, because a slash can
  // neither belong to an id nor end one.
  static const QRegularExpression kId(R"(\A[A-Za-z0-9_-]+(?=[?&#]|\z))");
  return kId.match(link.mid(kLinkPrefixLength)).captured();
}

void VideoPlayer::Awake() {
  webView().SetBackgroundColor(kBlack);
  webView().SetShowToolbar(true);
  connect(&webView(), &WebView::pageFinished, this, &VideoPlayer::OnPageFinished);
  connect(&webView(), &WebView::pageError, this, &VideoPlayer::Stop);
  connect(&webView(), &WebView::shouldClose, this, &VideoPlayer::Stop);
}

void VideoPlayer::Play(const QString& link) {
  const QString id = VideoIdOf(link);
  if (id.isEmpty() || std::exchange(under_way_, true)) return;
  loading_ = LoadingView::Hold();
  Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
  turn_ = After(kTurnSeconds,
                [this, id] { webView().Load(AppConst->GetVideoEmbedURL() + id + "?fs=0"); });
}

void VideoPlayer::OnPageFinished() {
  if (Screen::CurrentOrientation() == Screen::Orientation::Portrait) return Stop();
  webView().Show();
  emit shown();
}

void VideoPlayer::Stop() {
  // Cleared first, so a signal that leads back here during the teardown returns at once and
  // ended() is emitted once for each play.
  if (!std::exchange(under_way_, false)) return;
  turn_.Stop();
  webView().Close();
  loading_.reset();
  Screen::SetOrientation(Screen::Orientation::Portrait);
  emit ended();
}

void VideoPlayer::OnDestroy() {
  blockSignals(true);  // Those who listen may be going too.
  Stop();
}

WebView& VideoPlayer::webView() const { return Self().Ensure<WebView>(); }

}  // namespace velomar
