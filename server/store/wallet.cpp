/*
 * Coins move by adding rows to one table, and balances, daily counts and ownership are worked out
 * from those rows when asked. Payments and rewards both end in Credit, a payment as a negative
 * amount. What the subject column holds depends on the reason, so a count has to match both: stage
 * 7 and item 7 share a number.
 */
#include "server/store/wallet.h"

namespace velomar::server::wallet {
namespace {

std::int64_t CountLines(Transaction& tx, Id learner, Reason reason, Id subject) {
  return tx.Number("SELECT count(*) FROM ledger WHERE learner = ? AND reason = ? AND subject = ?",
                   learner, reason, subject);
}

Id TodayAsSubject(const Transaction& tx) { return tx.today().time_since_epoch().count(); }

}  // namespace

std::int64_t Balance(Transaction& tx, Id learner) {
  return tx.Number("SELECT sum(amount) FROM ledger WHERE learner = ?", learner);
}

std::vector<LedgerLine> Lines(Transaction& tx, Id learner) {
  return tx.All<LedgerLine>(
      "SELECT amount, reason, subject, at FROM ledger WHERE learner = ? ORDER BY id DESC", learner);
}

void Credit(Transaction& tx, Id learner, std::int64_t amount, Reason reason, Id subject) {
  tx.Run("INSERT INTO ledger (learner, amount, reason, subject, at) VALUES (?, ?, ?, ?, ?)",
         learner, amount, reason, subject, tx.now());
}

bool Charge(Transaction& tx, Id learner, std::int64_t price, Reason reason, Id subject) {
  // A balance equal to the price is enough: 50 coins pay for 50 and leave 0, while 49 write no
  // line.
  if (Balance(tx, learner) < price) return false;
  Credit(tx, learner, -price, reason, subject);
  return true;
}

// The result is a number of lines, not of coins. It finds what CreditToday wrote because both take
// the subject from TodayAsSubject.
std::int64_t CreditsToday(Transaction& tx, Id learner, Reason reason) {
  return CountLines(tx, learner, reason, TodayAsSubject(tx));
}

void CreditToday(Transaction& tx, Id learner, std::int64_t amount, Reason reason) {
  Credit(tx, learner, amount, reason, TodayAsSubject(tx));
}

bool Owns(Transaction& tx, Id learner, Id item) {
  return CountLines(tx, learner, Reason::Purchase, item) > 0;
}

}  // namespace velomar::server::wallet
