// The level records, which every screen with levels shares through one cache.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// Hands over the levels: at once from a fresh cache, else from the server behind the loading view.
// A failed request loads the error scene; a reply without rows leaves the cache as it was.
void LoadLevels(Controller& screen, std::function<void(const Rows&)> loaded);
// Fetches them in the background when they are stale, and calls back only then.
void RefreshLevels(Controller& screen, std::function<void()> refreshed);

std::optional<Record> CachedLevel(const QString& level_seq);

}  // namespace velomar
