// Showing and hiding the windows and panels that every scene holds.
#pragma once

#include <QStringList>
#include <memory>

namespace velomar {

class Element;

// What a message or confirm window shows. The texts are looked up already.
struct PopupContent {
  QString title;
  QString message;
  // Whether the window's picture is shown.
  bool icon_type = true;
  // In a confirm window the picture is then the sprite "Item/" + icon_name.
  QString icon_name;
};

// Each of these opens its window in front.
void ShowMessage(const PopupContent& content, bool left_aligned = false);
void ShowNotEnoughCoins(const PopupContent& content);

// Moves a panel onto the screen without changing the drawing order.
void ShowPanel(Element& panel);
void ShowPanel(const QString& name);
// The one of these that is open and drawn over the others, if any is.
Element* TopOpen(const QStringList& names);
// The shop's windows, in every scene that sells something. The back key closes them before whatever
// the shop was opened over.
const QStringList& ShopWindows();
// For the back key: parks the one of these that is open and drawn over the others, and returns it.
// Closing one beneath would leave the learner looking at a window that did not move.
Element* ParkTopOpen(const QStringList& names);

namespace LoadingView {

void Show();
void Hide();
// Shows the view until the last of all such holds is dropped.
[[nodiscard]] std::shared_ptr<void> Hold();

}  // namespace LoadingView

// The coin shop as the earlier screens see it, on the object "WindowCoinPopUp".
class CoinShop {
 public:
  virtual ~CoinShop() = default;
  virtual void GetCashItemData_Open(Element* ButtonImage) = 0;
};

// Opens the shop on its coin tab; nothing in a scene without one.
void OpenCoinShop();

// The my-items window as the main screen sees it, on the object "WindowMyItemPopUp".
class MyItemsWindow {
 public:
  virtual ~MyItemsWindow() = default;
  // Draws the coin log tab; the window is then shown by the caller.
  virtual void GetYopjon_LogData_load(Element* ButtonImage) = 0;
};

}  // namespace velomar
