/*
 * Load opens a sheet in the overlay scene when there is none and hands it the address. The sheet's
 * loadEnded signal comes back to OnLoadEnded, which gives up the share of the loading token and
 * defers pageFinished or pageError. Failures found by Load itself take the same path.
 */
#include "platform/device/web_view.h"

#include "platform/scene/node.h"
#include "platform/scene/run_wide.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace {

constexpr int kStatusOk = 200;
constexpr int kLoadFailed = -1;

// Each web view that is loading holds a share of the token.
struct Loads {
  std::shared_ptr<void> token = std::make_shared<char>();
};
constinit RunWide<Loads> kLoads;

}  // namespace

// The store holds one share itself, so a count of 1 means idle and 2 means that one view is
// loading.
bool WebView::IsAnyLoading() { return kLoads->token.use_count() > 1; }

void WebView::Load(const QString& address) {
  const QUrl url(address);
  if (url.scheme() != "http" && url.scheme() != "https") return OnLoadEnded(false, "Bad address");
  if (!HasPage()) OpenSheet();
  if (!HasPage()) return OnLoadEnded(false, "No browser engine");
  // Taken before the address is set, so that a load that ends at once finds its share to release.
  loading_ = kLoads->token;
  sheet_->SetTint(background_);
  sheet_->node().setProperty("address", url);
}

void WebView::OpenSheet() {
  Element& sheet = Scene::Overlay().Instantiate("Prefab/WebSheet");
  // A sheet without a parent counts as not opened; sheet_ stays null, which Load reports as an
  // error.
  if (sheet.Parent() == nullptr) return;
  sheet_ = &sheet;
  // Connected by name, so a mismatch in the signal or its parameters shows only at run time.
  connect(&sheet.node(), SIGNAL(loadEnded(bool, QString)), this, SLOT(OnLoadEnded(bool, QString)));
  connect(&sheet.node(), &QQuickItem::widthChanged, this, &WebView::orientationChanged);
  sheet["btnWebClose"].SetOnClick(this, [this] { RequestClose(); });
  // The toolbar may have been set before there was a sheet to apply it to.
  SetShowToolbar(toolbar_shown_);
  Hide();
}

void WebView::OnLoadEnded(bool succeeded, const QString& detail) {
  loading_.reset();
  Scene::Defer(Guard([this, succeeded, detail, sheet = sheet_] {
    // When an address is refused before any page exists, both are null and equal, so its error is
    // still raised.
    if (sheet != sheet_) return;  // The page was closed meanwhile.
    succeeded ? emit pageFinished(kStatusOk, detail) : emit pageError(kLoadFailed, detail);
  }));
}

void WebView::Show() {
  if (HasPage()) sheet_->OpenInFront();
}

void WebView::Hide() {
  if (HasPage()) sheet_->Park();
}

void WebView::Close() {
  loading_.reset();
  // sheet_ is emptied first, so HasPage is already false during Destroy and a second Close does
  // nothing.
  if (const auto sheet = std::exchange(sheet_, nullptr)) sheet->Destroy();
}

void WebView::RequestClose() {
  emit shouldClose();
  Close();
}

void WebView::SetShowToolbar(bool shown) {
  toolbar_shown_ = shown;
  if (HasPage()) sheet_->SetShown("WebToolbar", shown);
}

}  // namespace velomar
