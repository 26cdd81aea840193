/*
 * Polls the stage for raw input and reports none to the scene while at least one Modal, counted in
 * by Awake and out by OnDestroy, is open.
 */
#include "platform/device/input.h"

#include "platform/device/device.h"
#include "platform/scene/run_wide.h"
#include "platform/scene/stage.h"

namespace velomar::Input {
namespace {

struct Modals {
  // A count and not a flag: closing one of two modals leaves 1, and the scene stays blocked.
  int open = 0;
};
constinit RunWide<Modals> kModals;

}  // namespace

Pointer PrimaryPointer() { return kModals->open > 0 ? Pointer() : Stage::Current().pointer(); }

bool BackKeyPressed() {
  return kModals->open == 0 && Device::IsAndroid() && Stage::Current().back_pressed();
}

void SetDragThreshold(int pixels) { Stage::Current().SetDragThreshold(pixels); }

void SetEnabled(bool enabled) { Stage::Current().SetInputEnabled(enabled); }

void Modal::Awake() { ++kModals->open; }

void Modal::Update() {
  // Asks the stage directly, since BackKeyPressed is false while this modal is open.
  if (Stage::Current().back_pressed()) emit backKeyPressed();
}

void Modal::OnDestroy() { --kModals->open; }

}  // namespace velomar::Input
