/*
 * Stores learners and checks what they prove themselves with. Secrets go into the credentials
 * table as digests with a kind, a learner and an expiry, and a check digests the offered secret
 * and looks for a row still in force. Pass codes have their own table, which keeps a nonce besides
 * the digest so that a code can be worked out again for the same device key.
 */
#include "server/store/accounts.h"

#include "server/store/nickname.h"
#include "server/store/secrets.h"

namespace velomar::server::accounts {
namespace {

constexpr std::chrono::days kTokenLife{30};
constexpr std::chrono::days kPassCodeLife{7};

void Keep(Transaction& tx, Id learner, Credential kind, const std::string& secret, Time until) {
  tx.Run("INSERT OR REPLACE INTO credentials VALUES (?, ?, ?, ?)", Digest(secret), kind, learner,
         until);
}

}  // namespace

Id Create(Transaction& tx, const std::string& name) {
  return tx.Insert("INSERT INTO learners (name, name_key, created_at) VALUES (?, ?, ?)", name,
                   NicknameKey(name), tx.now());
}

std::optional<Learner> Find(Transaction& tx, Id learner) {
  return tx.First<Learner>("SELECT * FROM learners WHERE id = ?", learner);
}

std::optional<Learner> FindBySignIn(Transaction& tx, const std::string& provider,
                                    const std::string& provider_id) {
  return tx.First<Learner>("SELECT * FROM learners WHERE provider = ? AND provider_id = ?",
                           provider, provider_id);
}

std::vector<Learner> All(Transaction& tx) {
  return tx.All<Learner>("SELECT * FROM learners ORDER BY id");
}

Id Newest(Transaction& tx) { return tx.Number("SELECT max(id) FROM learners"); }

// Writes the whole record except created_at, so start from a Learner that was loaded, or the
// fields left blank will overwrite stored ones. The name key is derived again here to stay in step
// with the name.
void Save(Transaction& tx, const Learner& learner) {
  tx.Run(R"(UPDATE learners SET name = ?, name_key = ?, intro = ?, badge_text = ?, avatar = ?,
                                named_at = ?, provider = ?, provider_id = ?, free_question = ?
            WHERE id = ?)",
         learner.name, NicknameKey(learner.name), learner.intro, learner.badge_text, learner.avatar,
         learner.named_at, learner.provider, learner.provider_id, learner.free_question,
         learner.id);
}

bool IsNameTakenByAnother(Transaction& tx, Id learner, const std::string& name) {
  return tx.Exists("SELECT 1 FROM learners WHERE name_key = ? AND id != ?", NicknameKey(name),
                   learner);
}

void AddDevice(Transaction& tx, Id learner, const std::string& device_key) {
  // With the latest possible expiry, a device key outlasts the sweep in Issue and goes only when
  // MoveToDevice deletes it.
  Keep(tx, learner, Credential::DeviceKey, device_key, Time::max());
}

std::string Issue(Transaction& tx, Id learner, Credential kind) {
  // Clears outdated credentials of every learner. Holds and AnyoneHolds still compare the expiry
  // themselves, since rows can run out between two sweeps; at the exact second of expiry both
  // sides count a row as outdated.
  tx.Run("DELETE FROM credentials WHERE expires_at <= ?", tx.now());
  std::string secret = NewSecret();
  Keep(tx, learner, kind, secret, tx.now() + kTokenLife);
  // The caller gets the one plain copy; the table has just its digest.
  return secret;
}

bool Holds(Transaction& tx, Id learner, Credential kind, const std::string& secret) {
  return tx.Exists(
      "SELECT 1 FROM credentials WHERE digest = ? AND kind = ? AND learner = ? AND expires_at > ?",
      Digest(secret), kind, learner, tx.now());
}

bool AnyoneHolds(Transaction& tx, Credential kind, const std::string& secret) {
  return tx.Exists("SELECT 1 FROM credentials WHERE digest = ? AND kind = ? AND expires_at > ?",
                   Digest(secret), kind, tx.now());
}

ShownPassCode MakePassCode(Transaction& tx, Id learner, const std::string& device_key) {
  // A code made on day 0 and asked for again on day 3 comes back with four days left; on day 7 to
  // the second, a new one is made. Another device key derives a different code, whose digest finds
  // no row, and so leads to a new one as well.
  if (const auto nonce =
          tx.First<std::string>("SELECT nonce FROM pass_codes WHERE learner = ?", learner)) {
    const std::string code = DerivePassCode(device_key, *nonce);
    const std::optional<PassCode> earlier = FindPassCode(tx, code);
    if (earlier && !earlier->used && earlier->expires_at > tx.now()) {
      return {code, earlier->expires_at, true};
    }
  }
  const std::string nonce = NewSecret();
  ShownPassCode fresh{DerivePassCode(device_key, nonce), tx.now() + kPassCodeLife, false};
  tx.Run("INSERT OR REPLACE INTO pass_codes VALUES (?, ?, ?, ?, 0)", learner, Digest(fresh.code),
         nonce, fresh.expires_at);
  return fresh;
}

// Used and outdated codes are returned too, so callers must look at both fields, as MakePassCode
// does.
std::optional<PassCode> FindPassCode(Transaction& tx, const std::string& code) {
  return tx.First<PassCode>("SELECT learner, expires_at, used FROM pass_codes WHERE digest = ?",
                            Digest(code));
}

void MoveToDevice(Transaction& tx, Id learner, const std::string& device_key) {
  tx.Run("UPDATE pass_codes SET used = 1 WHERE learner = ?", learner);
  // Tokens and speech keys go along with the old device keys. This has to come before AddDevice,
  // or the new key would be deleted with them.
  tx.Run("DELETE FROM credentials WHERE learner = ?", learner);
  AddDevice(tx, learner, device_key);
}

}  // namespace velomar::server::accounts
