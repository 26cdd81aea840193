// Unpacks the app-status and the user-status reply into AppConst and the preferences.
#pragma once

#include "core/server/server_api_comm.h"

namespace velomar {
namespace CommonUtility {

void SetAppStatusInfo(const Record& AppInfoJson);
// Needs the app status first: the free-question ticket depends on the number of stages.
void SetUserStatusInfo(const Record& UserInfoJson);
void UpdateCompleteStageCount();

}  // namespace CommonUtility

// The request "/user/auth/info", which the lobby's user load and the user refresh share.
namespace UserStatus {

inline constexpr char kPath[] = "/user/auth/info";

enum class Outcome { Loaded, NoSuchUser, Failed };

Record Request();
// Only a real empty list says that there is no such user. A failure changes nothing.
Outcome Take(const Reply& reply);

}  // namespace UserStatus
}  // namespace velomar
