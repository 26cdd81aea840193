// The SQLite file of a data folder. All reading and writing happens inside a Transaction, whose
// statements are literals with bound parameters.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/store/calendar.h"

namespace velomar::server {

using Id = std::int64_t;

// The text of a statement. Only constants convert to it, so no input can become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

namespace sql_detail {

template <class T>
concept TimePoint = requires(T point) {
  point.time_since_epoch();
};

// Texts are stored as they are; numbers, flags, enumerators, times and days as integers.
template <class T>
auto Stored(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (TimePoint<T>) {
    return static_cast<std::int64_t>(value.time_since_epoch().count());
  } else {
    return static_cast<std::int64_t>(value);
  }
}

// One column of a row, which turns into whatever it initialises.
struct Cell {
  template <class T>
  operator T() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return column.getString();
    } else if constexpr (TimePoint<T>) {
      return T(typename T::duration(column.getInt64()));
    } else {
      return static_cast<T>(column.getInt64());
    }
  }
  SQLite::Column column;
};

// A struct takes one column for each of its members, in order; anything else the first column.
template <class Row, class... Cells>
Row Read(const SQLite::Statement& statement, const Cells&... cells) {
  if constexpr (!std::is_aggregate_v<Row>) {
    return Cell{statement.getColumn(0)};
  } else if constexpr (requires(Cell next) { Row{cells..., next}; }) {
    return Read<Row>(statement, cells..., Cell{statement.getColumn(sizeof...(Cells))});
  } else {
    return Row{cells...};
  }
}

}  // namespace sql_detail

class Database {
 public:
  // Opens the folder's file, making folder, file and tables as needed.
  Database(const std::filesystem::path& folder, Clock clock);

  static bool ExistsIn(const std::filesystem::path& folder);

 private:
  friend class Transaction;

  std::mutex mutex_;
  SQLite::Database file_;
  Clock clock_;
  // Each statement is prepared once, by the text of its literal: preparing one also compiles the
  // triggers that it sets off, which costs more than most statements take to run.
  std::unordered_map<const char*, SQLite::Statement> statements_;
  // Copies what has been committed from the log into the file, on a connection of its own, so that
  // no request waits for the disk to take it.
  std::jthread checkpoints_;
};

// Sole use of the database, also against other processes, at one moment of the clock. Whatever is
// not committed is undone.
class Transaction {
 public:
  explicit Transaction(Database& database);

  void Commit() { transaction_.commit(); }

  Time now() const { return now_; }
  Day today() const { return DayOf(now_); }

  // Returns whether any row changed.
  bool Run(Sql sql, const auto&... values) { return Prepare(sql, values...).statement.exec() > 0; }

  // Returns the id of the new row.
  Id Insert(Sql sql, const auto&... values) {
    Run(sql, values...);
    return file_.getLastInsertRowid();
  }

  bool Exists(Sql sql, const auto&... values) {
    return Prepare(sql, values...).statement.executeStep();
  }

  template <class Row>
  std::optional<Row> First(Sql sql, const auto&... values) {
    const Prepared prepared = Prepare(sql, values...);
    if (!prepared.statement.executeStep()) return std::nullopt;
    return sql_detail::Read<Row>(prepared.statement);
  }

  // For a count or a sum; a sum over no rows is 0.
  std::int64_t Number(Sql sql, const auto&... values) {
    return First<std::int64_t>(sql, values...).value_or(0);
  }

  template <class Row>
  std::vector<Row> All(Sql sql, const auto&... values) {
    const Prepared prepared = Prepare(sql, values...);
    std::vector<Row> rows;
    while (prepared.statement.executeStep()) {
      rows.push_back(sql_detail::Read<Row>(prepared.statement));
    }
    return rows;
  }

 private:
  // A statement with its values bound, which is reset for its next use when this one ends.
  struct Prepared {
    explicit Prepared(SQLite::Statement& prepared) : statement(prepared) {}
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() { statement.tryReset(); }
    SQLite::Statement& statement;
  };

  Prepared Prepare(Sql sql, const auto&... values) {
    SQLite::Statement& statement = Cached(sql);
    [[maybe_unused]] int place = 0;
    (statement.bind(++place, sql_detail::Stored(values)), ...);
    return Prepared(statement);
  }
  SQLite::Statement& Cached(Sql sql);

  std::scoped_lock<std::mutex> lock_;
  Database& database_;
  SQLite::Database& file_;
  SQLite::Transaction transaction_;
  Time now_;
};

}  // namespace velomar::server
