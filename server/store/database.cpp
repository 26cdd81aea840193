#include "server/store/database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/store/nickname.h"

namespace velomar::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "velomar.db";
constexpr int kBusyWaitMs = 10'000;

// Times are seconds and days are days since 1970. Columns named "kind", "reason" and "outcome"
// hold the enumerators of the header that owns the table.
constexpr const char* kSchema = R"(
  CREATE TABLE learners (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    name          TEXT    NOT NULL,
    intro         TEXT    NOT NULL DEFAULT '',
    badge_text    TEXT    NOT NULL DEFAULT '',
    avatar        INTEGER NOT NULL DEFAULT 1,
    created_at    INTEGER NOT NULL,
    named_at      INTEGER NOT NULL DEFAULT 0,
    provider      TEXT    NOT NULL DEFAULT '',
    provider_id   TEXT    NOT NULL DEFAULT '',
    free_question INTEGER NOT NULL DEFAULT 0);
  CREATE UNIQUE INDEX learners_by_identity ON learners (provider, provider_id) WHERE provider != '';

  CREATE TABLE credentials (
    digest     TEXT    NOT NULL,
    kind       INTEGER NOT NULL,
    learner    INTEGER NOT NULL REFERENCES learners,
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (digest, kind, learner)) WITHOUT ROWID;

  CREATE TABLE pass_codes (
    learner    INTEGER PRIMARY KEY REFERENCES learners,
    digest     TEXT    NOT NULL,
    nonce      TEXT    NOT NULL,
    expires_at INTEGER NOT NULL,
    used       INTEGER NOT NULL DEFAULT 0);

  CREATE TABLE study_days (
    learner INTEGER NOT NULL REFERENCES learners,
    day     INTEGER NOT NULL,
    streak  INTEGER NOT NULL,
    points  INTEGER NOT NULL,
    PRIMARY KEY (learner, day)) WITHOUT ROWID;

  CREATE TABLE ledger (
    id      INTEGER PRIMARY KEY,
    learner INTEGER NOT NULL REFERENCES learners,
    amount  INTEGER NOT NULL,
    reason  INTEGER NOT NULL,
    subject INTEGER NOT NULL,
    at      INTEGER NOT NULL);
  CREATE INDEX ledger_by_learner ON ledger (learner, reason, subject);

  CREATE TABLE page_results (
    learner      INTEGER NOT NULL REFERENCES learners,
    page         INTEGER NOT NULL,
    spoken       INTEGER NOT NULL,
    outcome      INTEGER NOT NULL,
    wrong_answer TEXT    NOT NULL,
    at           INTEGER NOT NULL,
    PRIMARY KEY (learner, page)) WITHOUT ROWID;

  CREATE TABLE completed_steps (
    learner INTEGER NOT NULL REFERENCES learners,
    step    INTEGER NOT NULL,
    score   INTEGER NOT NULL,
    PRIMARY KEY (learner, step)) WITHOUT ROWID;

  CREATE TABLE cleared_stages (
    learner   INTEGER NOT NULL REFERENCES learners,
    stage     INTEGER NOT NULL,
    announced INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (learner, stage)) WITHOUT ROWID;

  CREATE TABLE bookmarks (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    learner INTEGER NOT NULL REFERENCES learners,
    page    INTEGER NOT NULL,
    UNIQUE (learner, page));

  CREATE TABLE entries (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    kind        INTEGER NOT NULL,
    author      INTEGER NOT NULL REFERENCES learners,
    post        INTEGER REFERENCES entries ON DELETE CASCADE,
    parent      INTEGER REFERENCES entries ON DELETE CASCADE,
    text        TEXT    NOT NULL,
    is_private  INTEGER NOT NULL,
    written_at  INTEGER NOT NULL,
    answer      TEXT    NOT NULL DEFAULT '',
    answered_at INTEGER NOT NULL DEFAULT 0,
    answer_seen INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX entries_by_kind ON entries (kind);
  CREATE INDEX entries_by_post ON entries (post);
  CREATE INDEX entries_by_parent ON entries (parent);

  CREATE TABLE likes (
    entry   INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    learner INTEGER NOT NULL REFERENCES learners,
    PRIMARY KEY (entry, learner)) WITHOUT ROWID;

  CREATE VIEW counted_entries AS
    SELECT id, kind, author, post, parent, text, is_private, written_at,
           answer, answered_at, answer_seen,
           (SELECT count(*) FROM likes WHERE entry = e.id) AS like_count,
           (SELECT count(*) FROM entries WHERE post = e.id) AS comment_count,
           (SELECT max(id) FROM entries WHERE post = e.id) AS latest_comment
    FROM entries AS e;
)";

// Each turns a file of one version into one of the next, so that a data folder outlives upgrades.
constexpr const char* kUpgrades[] = {
    R"(
  CREATE TABLE heartbeats (
    learner INTEGER PRIMARY KEY REFERENCES learners,
    at      INTEGER NOT NULL);

  CREATE TABLE failed_tries (
    subject TEXT    NOT NULL,
    at      INTEGER NOT NULL);
  CREATE INDEX failed_tries_by_subject ON failed_tries (subject, at);
)",
};

constexpr std::int64_t kSchemaVersion = 1 + std::size(kUpgrades);

// Lets a statement compare nicknames as readers see them.
void NicknameKeyOf(sqlite3_context* context, int, sqlite3_value** arguments) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  const std::string key =
      text ? NicknameKey(std::string_view(text, sqlite3_value_bytes(arguments[0]))) : "";
  sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

fs::path FileIn(const fs::path& folder) {
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return folder / kFileName;
}

}  // namespace

Database::Database(const fs::path& folder, Clock clock)
    : file_(FileIn(folder).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyWaitMs),
      clock_(std::move(clock)) {
  // With a write-ahead log a commit survives a killed process without waiting for the disk.
  file_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
  file_.createFunction("nickname_key", 1, true, nullptr, NicknameKeyOf);

  Transaction tx(*this);
  std::int64_t version = tx.Number("PRAGMA user_version");
  if (version > kSchemaVersion) {
    throw std::runtime_error(file_.getFilename() + " was written by a newer version of the server");
  }
  if (version == 0) {
    file_.exec(kSchema);
    version = 1;
  }
  for (; version < kSchemaVersion; ++version) file_.exec(kUpgrades[version - 1]);
  file_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  tx.Commit();
}

bool Database::ExistsIn(const fs::path& folder) { return fs::exists(folder / kFileName); }

Transaction::Transaction(Database& database)
    : lock_(database.mutex_),
      file_(database.file_),
      transaction_(file_, SQLite::TransactionBehavior::IMMEDIATE),
      now_(database.clock_()) {}

}  // namespace velomar::server
