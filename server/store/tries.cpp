#include "server/store/tries.h"

#include "server/store/secrets.h"

namespace velomar::server::tries {

// Subjects are stored as digests: they may be device keys.
std::chrono::seconds WaitBefore(Transaction& tx, const std::string& subject, Allowance allowance) {
  // The failure that the allowance would have to forget before the next try.
  const std::optional<Time> oldest_counted = tx.First<Time>(
      "SELECT at FROM failed_tries WHERE subject = ? AND at > ? ORDER BY at DESC LIMIT 1 OFFSET ?",
      Digest(subject), tx.now() - allowance.window, allowance.failures - 1);
  if (!oldest_counted) return {};
  return *oldest_counted + allowance.window - tx.now();
}

void RecordFailure(Transaction& tx, const std::string& subject, Allowance allowance) {
  tx.Run("DELETE FROM failed_tries WHERE at <= ?", tx.now() - allowance.window);
  tx.Run("INSERT INTO failed_tries VALUES (?, ?)", Digest(subject), tx.now());
}

}  // namespace velomar::server::tries
