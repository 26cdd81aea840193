// Learners, and what proves who they are: device keys, tokens, sign-ins and pass codes.
#pragma once

#include "server/store/database.h"

namespace velomar::server {

struct Learner {
  Id id;
  std::string name;
  std::string intro;
  std::string badge_text;
  int avatar;
  Time created_at;
  Time named_at;  // When the profile was last saved; the epoch if never.
  std::string provider;
  std::string provider_id;
  bool free_question;  // What the app was led to believe by the latest user status.
};

enum class Credential { DeviceKey, AccessToken, SpeechKey };

struct PassCode {
  Id learner;
  Time expires_at;
  bool used;
};

namespace accounts {

Id Create(Transaction& tx, const std::string& name);
std::optional<Learner> Find(Transaction& tx, Id learner);
std::optional<Learner> FindBySignIn(Transaction& tx, const std::string& provider,
                                    const std::string& provider_id);
std::vector<Learner> All(Transaction& tx);
Id Newest(Transaction& tx);  // 0 when there is none
void Save(Transaction& tx, const Learner& learner);
// Compares the names as they are shown (see NameForm). Learner 0 is nobody.
bool IsNameTakenByAnother(Transaction& tx, Id learner, const std::string& name);

void AddDevice(Transaction& tx, Id learner, const std::string& device_key);

// A new token or speech key. Earlier ones stay valid, for requests that are on their way.
std::string Issue(Transaction& tx, Id learner, Credential kind);
bool Holds(Transaction& tx, Id learner, Credential kind, const std::string& secret);
bool AnyoneHolds(Transaction& tx, Credential kind, const std::string& secret);

struct ShownPassCode {
  std::string code;
  Time expires_at;
  bool shown_before;
};

// The code that this device was given, while it can still be used; otherwise a new one.
ShownPassCode MakePassCode(Transaction& tx, Id learner, const std::string& device_key);
std::optional<PassCode> FindPassCode(Transaction& tx, const std::string& code);

// Uses up the learner's pass code and makes `device_key` the account's only device.
void MoveToDevice(Transaction& tx, Id learner, const std::string& device_key);

}  // namespace accounts
}  // namespace velomar::server
