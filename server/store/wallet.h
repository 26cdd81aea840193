// The coin ledger. It is the only record of coins and of owned items: a balance is the sum of a
// learner's lines, and an item is owned when a line shows its purchase.
#pragma once

#include "server/store/database.h"

namespace velomar::server {

// Why coins moved. Each comment names the line's subject.
enum class Reason {
  LoginBonus,  // the day
  Video,       // the day
  StageClear,  // the stage
  Purchase,    // the item
  Question,    // the question
  StaffGift,   // nothing
};

struct LedgerLine {
  std::int64_t amount;
  Reason reason;
  Id subject;
  Time at;
};

namespace wallet {

std::int64_t Balance(Transaction& tx, Id learner);

// Newest first.
std::vector<LedgerLine> Lines(Transaction& tx, Id learner);

void Credit(Transaction& tx, Id learner, std::int64_t amount, Reason reason, Id subject = 0);

// Takes nothing and returns false when the balance is too low.
[[nodiscard]] bool Charge(Transaction& tx, Id learner, std::int64_t price, Reason reason,
                          Id subject);

// For the rewards that are limited by the day.
std::int64_t CreditsToday(Transaction& tx, Id learner, Reason reason);
void CreditToday(Transaction& tx, Id learner, std::int64_t amount, Reason reason);

bool Owns(Transaction& tx, Id learner, Id item);

}  // namespace wallet
}  // namespace velomar::server
