// A labelled test banner, interstitial and rewarded countdown that raise real events.
#pragma once

#include "platform/services/services.h"

namespace velomar {

std::shared_ptr<AdsService> MakeLocalAds();

}  // namespace velomar
