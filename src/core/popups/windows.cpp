/*
 * Finds the shared windows by object name, fills them through their controllers, and opens or
 * parks them. Which open window lies on top is worked out from sibling places in the element tree.
 * The loading view can be shown and hidden directly, or kept open by a shared handle whose last
 * copy hides it.
 */
#include "core/popups/windows.h"

#include "core/effects/small_effects.h"
#include "core/popups/popup_controls.h"
#include "platform/scene/scene.h"

namespace velomar {

void ShowMessage(const PopupContent& content, bool left_aligned) {
  auto& popup = Scene::Get<window_popup_control>("WindowConfirmPopUp");
  popup.SetDetailData(content, left_aligned);
  popup.Self().OpenInFront();
}

void ShowNotEnoughCoins(const PopupContent& content) {
  auto& popup = Scene::Get<confirm_window_popup_control>("WindowCoinRemainErrorPopUp");
  popup.SetDetailData(content);
  popup.Confirm(nullptr, {});  // No earlier question's action may answer this window.
  popup.Self().OpenInFront();
}

void ShowPanel(Element& panel) {
  Scene::Get<MoveActionMgmt>("MoveActionMgmt").StartMoveToAppear(&panel);
}

void ShowPanel(const QString& name) { ShowPanel(Scene::Object(name)); }

namespace {

// Sibling places from the root down: of two elements, the one with the greater path is drawn later.
std::vector<int> DrawingPath(const Element& element) {
  std::vector<int> path;
  for (const Element* at = &element; at != nullptr; at = at->Parent()) {
    path.push_back(at->SiblingIndex());
  }
  // The walk went from the element up; the comparison in TopOpen needs the root's place first.
  std::ranges::reverse(path);
  return path;
}

}  // namespace

const QStringList& ShopWindows() {
  static const QStringList names = {"WindowCoinRemainErrorPopUp", "WindowCoinPopUp",
                                    "WindowBuyItemPopUp", "WindowFreeCoinPopUp"};
  return names;
}

Element* TopOpen(const QStringList& names) {
  Element* top = nullptr;
  for (const QString& name : names) {
    Element* panel = Scene::Find(name);
    // A scene need not hold all of the named windows, so a missing one is passed over like a
    // closed one.
    if (panel == nullptr || !panel->IsOpen()) continue;
    // Vectors compare place by place from the root: {0, 2} beats {0, 1, 5} because 2 > 1, and a
    // child {0, 2, 0} beats its parent {0, 2}.
    if (top == nullptr || DrawingPath(*panel) > DrawingPath(*top)) top = panel;
  }
  return top;
}

Element* ParkTopOpen(const QStringList& names) {
  Element* top = TopOpen(names);
  if (top != nullptr) top->Park();
  return top;
}

namespace LoadingView {
namespace {

// The pointer is weak so that this record does not itself keep the view open.
struct Holds : Component {
  std::weak_ptr<void> shared;
};

}  // namespace

void Show() {
  auto& blink = Scene::Get<text_blink_effect>("LoadingView");
  blink.Self().OpenInFront();
  blink.DisplayStart();
}

void Hide() { Scene::Object("LoadingView").Park(); }

std::shared_ptr<void> Hold() {
  Show();
  auto& holds = Scene::Object("LoadingView").Ensure<Holds>();
  std::shared_ptr<void> hold = holds.shared.lock();
  if (!hold) {
    // The pointer owns nothing: its deleter hides the view and frees no component. With three
    // copies out, dropping two changes nothing and dropping the third hides the view.
    hold = std::shared_ptr<void>(&holds, holds.Guard([](void*) { Hide(); }));
    holds.shared = hold;
  }
  return hold;
}

}  // namespace LoadingView

void OpenCoinShop() {
  auto* shop = Scene::Find<CoinShop>("WindowCoinPopUp");
  if (shop == nullptr) return;
  shop->GetCashItemData_Open(nullptr);
  ShowPanel("WindowCoinPopUp");
}

}  // namespace velomar
