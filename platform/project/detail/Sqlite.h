#pragma once
// A thin RAII layer over the SQLite C API for the project database. Every value
// reaches SQLite through a bound parameter; statement texts come only from
// ProjectSql.cpp. Errors are thrown as SqlError inside the project library and
// turned into result codes at its public surface, so none leaves it.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::project {

class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// A value bound to a parameter or read from a column.
using SqlValue = std::variant<std::monostate, int64_t, double, std::wstring>;

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // Parameters are numbered from 1, as SQLite numbers them.
  SqlStatement& bind(int index, int64_t v);
  SqlStatement& bind(int index, int v) { return bind(index, static_cast<int64_t>(v)); }
  SqlStatement& bind(int index, double v);
  SqlStatement& bind(int index, const std::wstring& v);
  SqlStatement& bindNull(int index);
  SqlStatement& bindValue(int index, const SqlValue& v);

  // Steps once: true while a row is available, false when done.
  bool step();
  // Steps until done (for statements without rows).
  void run();
  void reset();  // resets and clears the bindings

  int64_t columnInt(int col) const;
  double columnDouble(int col) const;
  std::wstring columnText(int col) const;
  bool columnIsNull(int col) const;
  SqlValue columnValue(int col) const;
  int columnCount() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// One open SQLite connection with a cache of prepared statements keyed by
// their text (the texts are the constants of ProjectSql.cpp).
class SqlConnection {
 public:
  enum class Mode { ReadOnly, ReadWrite, Create, Memory };
  SqlConnection(const std::string& utf8Path, Mode mode);
  ~SqlConnection();
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  sqlite3* handle() const { return db_; }
  // A cached statement, reset and with cleared bindings.
  SqlStatement& prepare(const char* sql);
  // Runs a script of statements without parameters (schema texts only).
  void exec(const char* sql);
  int64_t lastInsertRowId() const;
  int changes() const;

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, std::unique_ptr<SqlStatement>> cache_;
};

// Begins a transaction (a savepoint, so they nest) and rolls it back unless
// commit() was called.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlConnection& c);
  ~SqlTransaction();
  void commit();

 private:
  SqlConnection& c_;
  bool done_ = false;
};

[[noreturn]] void throwSql(sqlite3* db, int rc, const std::string& context);

}  // namespace tarvel::project
