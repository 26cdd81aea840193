// The lobby's set-up of push messages, analytics and ads.
#pragma once

#include <QString>

namespace velomar::CloudSetup {

void InitializeFirebaseMessage();
void RemovePushHandlers();
void ToggleTokenOnInit();

void InitializeFirebase(const QString& pUserSeq);
void AnalyticsLogin();

void SetGoogleAdmobEnviroment();
// The entry for the platform's answer to the app-tracking request.
void CallbackFunction(int status);

}  // namespace velomar::CloudSetup
