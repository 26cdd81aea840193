#include "study/map/level_list.h"

#include "core/cache/server_data_collection.h"

namespace velomar {
namespace {

constexpr char kPath[] = "/v2/studylevel/get/list";

Rows& Levels() { return Server_Data_Collection->Level_Server_Data_Cache; }

bool GetLevelDataServerCallBack(const Reply& reply) {
  if (!OkOrErrorScene(reply)) return false;
  if (Rows levels = reply.List(); !levels.empty()) {
    Levels() = std::move(levels);
    CommonUtility::SetLevelDateTimeFromServer("all");
  }
  return true;
}

}  // namespace

void LoadLevels(Controller& screen, std::function<void(const Rows&)> loaded) {
  if (!CommonUtility::IsNeedLevelDataFromServer()) return loaded(Levels());
  screen.PostWhileLoading(kPath, Envelope::Full(), [loaded](const Reply& reply) {
    if (GetLevelDataServerCallBack(reply)) loaded(Levels());
  });
}

void RefreshLevels(Controller& screen, std::function<void()> refreshed) {
  if (!CommonUtility::IsNeedLevelDataFromServer()) return;
  screen.Post(kPath, Envelope::Full(), [refreshed](const Reply& reply) {
    if (GetLevelDataServerCallBack(reply)) refreshed();
  });
}

std::optional<Record> CachedLevel(const QString& level_seq) {
  const auto level =
      std::ranges::find(Levels(), level_seq, [](const Record& row) { return row.Id("level_seq"); });
  return level == Levels().end() ? std::nullopt : std::optional(*level);
}

}  // namespace velomar
