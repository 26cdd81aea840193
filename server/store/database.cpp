/*
 * Opens the SQLite file of a data folder, brings its tables up to the current schema and copies
 * the write-ahead log into the file from a background thread. The constructor does this in a fixed
 * order: connection settings, SQL functions, schema steps in one transaction, and the thread last.
 * From then on a Transaction holds the mutex and SQLite's write lock for as long as it lives, and
 * borrows prepared statements from the cache in the Database. The triggers in the schema text
 * derive the ranking figures from the rows of progress, so the code that writes those rows leaves
 * the figures alone.
 */
#include "server/store/database.h"

#include <pthread.h>
#include <sqlite3.h>

#include <condition_variable>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include "server/store/nickname.h"

namespace velomar::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "velomar.db";
// How long SQLite keeps trying for a lock that another connection holds before the call fails with
// an exception.
constexpr int kBusyWaitMs = 10'000;
// Frequent rounds keep the log short, so that a commit seldom has to do the copying.
constexpr auto kCheckpointPace = std::chrono::milliseconds(500);
// Should the checkpoints fall behind, a commit that finds this many pages in the log copies them
// itself.
constexpr int kLongestLog = 10'000;

// Times are seconds and days are days since 1970. Columns named "kind", "reason", "outcome" and
// "measure" hold the enumerators of the header that owns the table, and the triggers spell out the
// numbers of Measure and of a passed Outcome.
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
    // Nicknames are looked up by the form in which they are compared. Should that form ever change,
    // an upgrade sets every name_key again.
    R"(
  ALTER TABLE learners ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
  UPDATE learners SET name_key = nickname_key(name);
  CREATE INDEX learners_by_name_key ON learners (name_key);

  CREATE INDEX credentials_by_expiry ON credentials (expires_at);
  CREATE INDEX failed_tries_by_time ON failed_tries (at);
  CREATE INDEX entries_by_author ON entries (author);

  CREATE TABLE learner_count (learners INTEGER NOT NULL);
  INSERT INTO learner_count SELECT count(*) FROM learners;
  CREATE TRIGGER learner_added AFTER INSERT ON learners BEGIN
    UPDATE learner_count SET learners = learners + 1;
  END;
  CREATE TRIGGER learner_removed AFTER DELETE ON learners BEGIN
    UPDATE learner_count SET learners = learners - 1;
  END;

  -- What each learner counts in each ranking, for a period: the day of a streak or of the day's
  -- points, the Monday of a week's, the first of a month's, and 0 for what counts for all time.
  -- The triggers below keep the figures up to date as progress is made, so that no ranking has to
  -- look at every learner.
  CREATE TABLE figures (
    measure INTEGER NOT NULL,
    period  INTEGER NOT NULL,
    learner INTEGER NOT NULL REFERENCES learners,
    value   INTEGER NOT NULL,
    PRIMARY KEY (measure, period, learner)) WITHOUT ROWID;
  CREATE INDEX figures_best_first ON figures (measure, period, value DESC, learner);

  -- How many learners have each figure, so that a rank is a sum over the few figures above it.
  CREATE TABLE figure_counts (
    measure  INTEGER NOT NULL,
    period   INTEGER NOT NULL,
    value    INTEGER NOT NULL,
    learners INTEGER NOT NULL,
    PRIMARY KEY (measure, period, value)) WITHOUT ROWID;

  CREATE TRIGGER figure_added AFTER INSERT ON figures BEGIN
    INSERT INTO figure_counts VALUES (new.measure, new.period, new.value, 1)
      ON CONFLICT DO UPDATE SET learners = learners + 1;
  END;
  CREATE TRIGGER figure_removed AFTER DELETE ON figures BEGIN
    UPDATE figure_counts SET learners = learners - 1
      WHERE measure = old.measure AND period = old.period AND value = old.value;
    DELETE FROM figure_counts
      WHERE measure = old.measure AND period = old.period AND value = old.value AND learners = 0;
  END;
  CREATE TRIGGER figure_changed AFTER UPDATE OF value ON figures WHEN new.value != old.value BEGIN
    UPDATE figure_counts SET learners = learners - 1
      WHERE measure = old.measure AND period = old.period AND value = old.value;
    DELETE FROM figure_counts
      WHERE measure = old.measure AND period = old.period AND value = old.value AND learners = 0;
    INSERT INTO figure_counts VALUES (new.measure, new.period, new.value, 1)
      ON CONFLICT DO UPDATE SET learners = learners + 1;
  END;

  -- The figures of the progress made so far. A day's streak lives on until the next day is over.
  INSERT INTO figures SELECT 0, 0, learner, count(*) FROM cleared_stages GROUP BY learner;
  INSERT INTO figures
    SELECT 2, 0, learner, count(*) FROM page_results WHERE spoken AND outcome = 1 GROUP BY learner;
  INSERT INTO figures
    SELECT 1, period, learner, max(streak) FROM (
      SELECT learner, day AS period, streak FROM study_days
      UNION ALL SELECT learner, day + 1, streak FROM study_days)
    GROUP BY learner, period;
  INSERT INTO figures SELECT 3, day, learner, points FROM study_days WHERE points > 0;
  INSERT INTO figures
    SELECT 4, monday_of(day), learner, sum(points) FROM study_days WHERE points > 0
    GROUP BY learner, monday_of(day);
  INSERT INTO figures
    SELECT 5, first_of_month(day), learner, sum(points) FROM study_days WHERE points > 0
    GROUP BY learner, first_of_month(day);

  CREATE TRIGGER stage_cleared AFTER INSERT ON cleared_stages BEGIN
    INSERT INTO figures VALUES (0, 0, new.learner, 1) ON CONFLICT DO UPDATE SET value = value + 1;
  END;
  CREATE TRIGGER stage_uncleared AFTER DELETE ON cleared_stages BEGIN
    UPDATE figures SET value = value - 1 WHERE measure = 0 AND period = 0 AND learner = old.learner;
  END;

  CREATE TRIGGER speaking_added AFTER INSERT ON page_results
    WHEN new.spoken AND new.outcome = 1 BEGIN
    INSERT INTO figures VALUES (2, 0, new.learner, 1) ON CONFLICT DO UPDATE SET value = value + 1;
  END;
  CREATE TRIGGER speaking_removed AFTER DELETE ON page_results
    WHEN old.spoken AND old.outcome = 1 BEGIN
    UPDATE figures SET value = value - 1 WHERE measure = 2 AND period = 0 AND learner = old.learner;
  END;
  CREATE TRIGGER speaking_changed AFTER UPDATE ON page_results
    WHEN (old.spoken AND old.outcome = 1) != (new.spoken AND new.outcome = 1) BEGIN
    INSERT INTO figures VALUES (2, 0, new.learner, iif(new.spoken AND new.outcome = 1, 1, -1))
      ON CONFLICT DO UPDATE SET value = value + excluded.value;
  END;

  CREATE TRIGGER study_day_added AFTER INSERT ON study_days BEGIN
    INSERT INTO figures VALUES (1, new.day, new.learner, new.streak),
                               (1, new.day + 1, new.learner, new.streak)
      ON CONFLICT DO UPDATE SET value = excluded.value WHERE excluded.value > value;
  END;
  CREATE TRIGGER study_points_added AFTER INSERT ON study_days WHEN new.points > 0 BEGIN
    INSERT INTO figures VALUES (3, new.day, new.learner, new.points),
                               (4, monday_of(new.day), new.learner, new.points),
                               (5, first_of_month(new.day), new.learner, new.points)
      ON CONFLICT DO UPDATE SET value = value + excluded.value;
  END;
  CREATE TRIGGER study_points_changed AFTER UPDATE OF points ON study_days
    WHEN new.points != old.points BEGIN
    INSERT INTO figures VALUES (3, new.day, new.learner, new.points - old.points),
                               (4, monday_of(new.day), new.learner, new.points - old.points),
                               (5, first_of_month(new.day), new.learner, new.points - old.points)
      ON CONFLICT DO UPDATE SET value = value + excluded.value;
  END;
)",
};

// kSchema alone makes version 1 and each upgrade adds one, so two upgrades give 3. A new upgrade
// goes at the end of the list, which raises this number by itself. Entries that files have already
// been through must keep their place and content, since those files will not run them again.
constexpr std::int64_t kSchemaVersion = 1 + std::size(kUpgrades);

// Lets a statement compare nicknames as readers see them.
void NicknameKeyOf(sqlite3_context* context, int, sqlite3_value** arguments) {
  // SQL NULL arrives here as a null pointer and gets the empty key. The text is fetched before its
  // length is asked for, because fetching may convert the value to UTF-8 and so change its number
  // of bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  const std::string key =
      text ? NicknameKey(std::string_view(text, sqlite3_value_bytes(arguments[0]))) : "";
  // SQLITE_TRANSIENT makes SQLite copy the bytes before this call returns; key is destroyed right
  // after it.
  sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Lets a statement find the period of a day's points.
template <Day (*period_of)(Day)>
void PeriodOf(sqlite3_context* context, int, sqlite3_value** arguments) {
  // A day travels through SQL as its plain count since 1970. Day 40 is 10 February, and its
  // month's period is 1 February, day 31. Rankings calls the same MondayOf and FirstOfMonth when
  // it reads, so a figure is looked up under the period that the triggers wrote.
  const Day day{std::chrono::days{sqlite3_value_int64(arguments[0])}};
  sqlite3_result_int64(context, period_of(day).time_since_epoch().count());
}

// Passive checkpoints neither wait for nor hold up the transactions.
void CheckpointWhileOpen(std::stop_token stop, const std::string& file) {
  try {
    // The connection is this thread's own, so it needs no turn at the Database's mutex. It does
    // not ask for the file to be created, as the constructor has committed the tables before the
    // thread starts.
    SQLite::Database log_keeper(file, SQLite::OPEN_READWRITE, kBusyWaitMs);
    // The mutex guards no data. It is here because a condition variable can't wait without a lock.
    std::mutex idle;
    std::condition_variable_any wake;
    std::unique_lock lock(idle);
    // The predicate is constantly false, so the wait returns false both when the pace has run out
    // and when a stop is requested. The loop condition therefore never ends the loop; the check
    // below tells the two cases apart. Nothing notifies the variable, but a stop request wakes it
    // at once, so closing the database does not sit out the rest of the pace.
    while (!wake.wait_for(lock, stop, kCheckpointPace, [] { return false; })) {
      if (stop.stop_requested()) break;
      // Log pages that can't be copied yet, because a reader still depends on an older state, stay
      // for a later round.
      log_keeper.exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
  } catch (const std::exception& error) {
    // An exception that left the thread's function would end the whole program. After this message
    // the thread is over, and the log is copied by the commits that find kLongestLog pages in it.
    std::cerr << "velomar-server: checkpoints stopped: " << error.what() << "\n";
  }
}

// Runs while file_ is being initialised, because SQLite creates a missing file but not a missing
// folder.
fs::path FileIn(const fs::path& folder) {
  // create_directories returns true when it has made a folder, so one that existed before keeps
  // the permissions it had. A new one is open to its owner alone.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return folder / kFileName;
}

}  // namespace

// The settings come before the transaction because SQLite does not switch to a write-ahead log, or
// turn foreign keys on, inside one. If anything in the body throws, the transaction is rolled back
// and the file keeps the version it had.
Database::Database(const fs::path& folder, Clock clock)
    : file_(FileIn(folder).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyWaitMs),
      clock_(std::move(clock)) {
  // With a write-ahead log a commit survives a killed process without waiting for the disk.
  // Recursive triggers also fire the triggers of the rows that a REPLACE removes, which keeps the
  // figures of the rankings right whichever way a row is replaced.
  file_.exec(
      "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; "
      "PRAGMA recursive_triggers = ON; PRAGMA wal_autocheckpoint = " +
      std::to_string(kLongestLog));
  // SQL functions belong to the connection and are not stored in the file. The upgrades below call
  // all three, and the triggers on study_days call the last two at every change of points, so they
  // must be registered before either runs. The flag true declares that equal input gives equal
  // output.
  file_.createFunction("nickname_key", 1, true, nullptr, NicknameKeyOf);
  file_.createFunction("monday_of", 1, true, nullptr, PeriodOf<MondayOf>);
  file_.createFunction("first_of_month", 1, true, nullptr, PeriodOf<FirstOfMonth>);

  // Taking the write lock before reading the version keeps two processes from upgrading the same
  // file together: the second waits, then reads the version that the first has left.
  Transaction tx(*this);
  // SQLite keeps this number in the file's header, and it is 0 in a new file.
  std::int64_t version = tx.Number("PRAGMA user_version");
  // Refused before any table is touched, since this code does not know what a later schema holds.
  if (version > kSchemaVersion) {
    throw std::runtime_error(file_.getFilename() + " was written by a newer version of the server");
  }
  if (version == 0) {
    file_.exec(kSchema);
    version = 1;
  }
  // The entry at version - 1 leads from version to version + 1. A new file goes from kSchema at 1
  // through entry 0 to 2 and entry 1 to 3; a file at 2 runs entry 1 alone.
  for (; version < kSchemaVersion; ++version) file_.exec(kUpgrades[version - 1]);
  file_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  tx.Commit();
  // The thread takes no signals: it inherits the mask with which it starts, and the program's stop
  // signals are for the thread that waits for them.
  sigset_t all_signals, mask_before;
  sigfillset(&all_signals);
  pthread_sigmask(SIG_BLOCK, &all_signals, &mask_before);
  // The jthread hands its stop token to the function as the first argument and keeps its own copy
  // of the file name. As the last member of Database it is destroyed first, which stops and joins
  // the thread before the statements and the connection go.
  checkpoints_ = std::jthread(CheckpointWhileOpen, file_.getFilename());
  // Gives the calling thread its own mask back; a signal that arrived in between was held pending
  // and is delivered now.
  pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
}

// Looks without creating anything, unlike the constructor.
bool Database::ExistsIn(const fs::path& folder) { return fs::exists(folder / kFileName); }

// The members are initialised in the order of their declaration, and that order matters. The mutex
// comes first because the threads share one connection, which can't nest transactions; a thread
// that already holds a Transaction must not start another. IMMEDIATE takes the write lock at once,
// so a transaction that reads first can't fail later for want of it. The clock is read last, after
// all waiting, so now() is the moment the work starts. Destruction runs in reverse and rolls back
// before it unlocks.
Transaction::Transaction(Database& database)
    : lock_(database.mutex_),
      database_(database),
      file_(database.file_),
      transaction_(file_, SQLite::TransactionBehavior::IMMEDIATE),
      now_(database.clock_()) {}

// The key is the address of the literal, not its characters, which works because Sql accepts
// constants only and these outlive the Database. Equal texts at two addresses merely take two
// entries. The caller must hold the lock, as a Transaction does.
SQLite::Statement& Transaction::Cached(Sql sql) {
  auto cached = database_.statements_.find(sql.text);
  if (cached == database_.statements_.end()) {
    // The statement is built inside the map, and if SQLite rejects the text the exception leaves
    // no entry behind. References to the elements of an unordered_map survive its growth, so a
    // statement in use stays valid while others are added.
    cached = database_.statements_.try_emplace(sql.text, file_, sql.text).first;
  }
  return cached->second;
}

}  // namespace velomar::server
