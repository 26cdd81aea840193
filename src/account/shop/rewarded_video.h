// The app's one rewarded video. It outlives scenes; its closing and its reward go to the shop
// window that listens now.
#pragma once

#include <QPointer>

#include "platform/services/services.h"

namespace velomar {

class cash_item_load;

namespace RewardedVideo {

// Makes the video when there is none yet, and sends its events to `shop` from now on.
void Listen(cash_item_load& shop);
void Request();
bool IsLoaded();
void Show();

}  // namespace RewardedVideo
}  // namespace velomar
