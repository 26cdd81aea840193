/*
 * Fills the shared windows and carries out their button presses. Confirm or ConfirmYesOrNo arms a
 * question by storing its actions in one pair of slots, and arming the next question replaces
 * them. OK and Close park the window first and then run at most one action. The other controllers
 * place panels on or off the screen and word the error scene.
 */
#include "core/popups/popup_controls.h"

#include "core/controller/controller.h"
#include "core/server/server_api_comm.h"
#include "core/text/text_functions.h"
#include "platform/scene/run_wide.h"

namespace velomar {
namespace {

struct ActionSlots {
  std::function<void()> CallBackFunction;
  std::function<void()> CallBackFunctionNo;
};
constinit RunWide<ActionSlots> kSlots;

void Fill(Element& window, const PopupContent& content) {
  window.SetShown("MainImage", content.icon_type);
  window.SetText("WindowTitle", content.title);
  window.SetText("WindowsMessage", content.message);
}

}  // namespace

void window_popup_control::SetDetailData(const PopupContent& DetailData, bool pIsLeftAlign) {
  Fill(Self(), DetailData);
  Child("WindowsMessage").SetTextAlign(pIsLeftAlign ? TextAlign::Left : TextAlign::Center);
}

void confirm_window_popup_control::SetDetailData(const PopupContent& DetailData) {
  Fill(Self(), DetailData);
  Child("MainImage").SetSprite("Item/" + DetailData.icon_name);
}

void confirm_window_popup_control::Confirm(Component* owner, onComplete callback) {
  *kSlots = {};
  // The owner is used only when there is a callback, so a null owner may come with an empty one,
  // as in ShowNotEnoughCoins.
  if (callback) kSlots->CallBackFunction = owner->Guard(std::move(callback));
}

void confirm_window_popup_control::ConfirmYesOrNo(Component* owner, onComplete callbackYes,
                                                  onCompleteNo callbackNo, const QString& pitem_seq,
                                                  const QString& pitem_name,
                                                  const QString& pcash_amount) {
  // This has to come first: it empties both slots and would wipe a No action stored before it.
  Confirm(owner, std::move(callbackYes));
  // The three texts are bound now, so the slot is later called without arguments. Unlike in
  // Confirm there is no test here: the owner must not be null and callbackNo must hold a function.
  kSlots->CallBackFunctionNo =
      owner->Guard(std::bind_front(std::move(callbackNo), pitem_seq, pitem_name, pcash_amount));
}

void confirm_window_popup_control::OnClick_OK() {
  Self().Park();
  // Cleared before the Yes action runs, not after, so that a question armed by that action keeps
  // its own No action.
  kSlots->CallBackFunctionNo = {};
  // A copy, since the action may ask the next question.
  if (const auto yes = kSlots->CallBackFunction) yes();
}

void confirm_window_popup_control::OnClick_Close() {
  Self().Park();
  // The slot is emptied before the call, so one answer runs the action once and the action may arm
  // another question.
  if (const auto no = std::exchange(kSlots->CallBackFunctionNo, {})) no();
}

void confirm_window_popup_control::OnClick_Shop() {
  Self().Park();
  After(kPressDelay, OpenCoinShop);
}

void maintenannce_window_control::SetMessage(const QString& pMessage) {
  Self().SetText("WindowsTime", WithLineBreaks(pMessage));
}

void MoveActionMgmt::StartMoveToClose(Element* pMoveObject) {
  // Start and target are both the parking place, so the panel lands there in one step.
  StartMoveToAppear(pMoveObject, {kParkingX, 0}, {kParkingX, 0});
}

void MoveActionMgmt::StartMoveToAppear(Element* pMoveObject, QPointF pStartVector,
                                       QPointF pTargetVector) {
  MoveGameObject = pMoveObject;
  StartVector = pStartVector;
  TargetVector = pTargetVector;
  pMoveObject->SetPosition(StartVector);
}

void error_loading_control::Awake() { LanguageText::SetLanguage(); }

void error_loading_control::Start() {
  // After a lost request the texts already in the scene stay.
  if (ServerAPIComm::LastRequestWasLost()) return;
  const auto text = [](const QString& id) {
    const QString text = LanguageText::GetDisplayText(id);
    // The built-in text stands in when the display text for this id is empty.
    return text.isEmpty() ? LanguageText::GetBuiltText(id) : text;
  };
  Element& view = Child("ErrorView");
  view.SetText("Title", text("ErrorView_RefusedTitle"));
  view.SetText("Message", text("ErrorView_RefusedMessage"));
}

void error_loading_control::OcClick_Reloading() { Scene::Load("1_lobby"); }

}  // namespace velomar
