// Buying an item with coins, as the shop, the stage list and the avatar chooser all do.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// To be called once the learner has confirmed. Tells the learner the outcome. After a purchase it
// marks the lists that items change stale, runs `bought`, and refreshes the user before
// `refreshed`.
void BuyWithCoins(Controller& buyer, const QString& item_seq, std::function<void()> bought,
                  std::function<void()> refreshed);

}  // namespace velomar
