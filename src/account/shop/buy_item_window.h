// The window "WindowBuyItemPopUp" that asks before an item is bought, in the shop and in the avatar
// chooser.
#pragma once

#include "platform/scene/component.h"
#include "platform/storage/record.h"

namespace velomar {

class WindowBuyitemPopup : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(WindowBuyitemPopup)

 public:
  using onComplete = std::function<void()>;

  // Takes `item_seq`, `item_name` and `item_price`, and the sprite `item_picture` of what is bought
  // where the caller has one.
  void SetDetailData(const Record& record);
  // Runs on OK, unless its owner is gone by then.
  void Confirm(Component* owner, onComplete callback);

  Q_INVOKABLE void OnClick_OK();
  Q_INVOKABLE void OnClick_Close() { Self().Park(); }
};

}  // namespace velomar
