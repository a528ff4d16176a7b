/*
 * Runs the project database's SQL through the SQLite C API and throws SqlError when a call fails.
 * A caller asks a SqlConnection for a statement, binds its parameters, steps it row by row and
 * reads the columns between steps. Statements stay in the connection's cache, so the reference
 * handed out is shared: asking for the same text again resets it and ends whatever use was under
 * way. A SqlTransaction wraps several such runs and undoes them unless it is committed.
 */
#include "project/detail/Sqlite.h"

#include "mfc/io/HostIO.h"
#include "project/detail/ProjectSql.h"

namespace tarvel::project {

void throwSql(sqlite3* db, int rc, const std::string& context) {
  std::string msg = context;
  if (db) {
    msg += ": ";
    msg += sqlite3_errmsg(db);
  } else {
    msg += ": ";
    msg += sqlite3_errstr(rc);
  }
  throw SqlError(rc, msg);
}

SqlStatement::SqlStatement(sqlite3* db, const char* sql) : db_(db) {
  // A failed prepare leaves stmt_ null, so nothing leaks although the destructor does not run
  // after this throw.
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) throwSql(db, rc, "prepare");
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::bind(int index, int64_t v) {
  int rc = sqlite3_bind_int64(stmt_, index, v);
  if (rc != SQLITE_OK) throwSql(db_, rc, "bind");
  return *this;
}

SqlStatement& SqlStatement::bind(int index, double v) {
  int rc = sqlite3_bind_double(stmt_, index, v);
  if (rc != SQLITE_OK) throwSql(db_, rc, "bind");
  return *this;
}

SqlStatement& SqlStatement::bind(int index, const std::wstring& v) {
  std::string u = toUtf8(v);
  // The UTF-8 copy dies on return, so SQLITE_TRANSIENT makes SQLite take its own. An empty string
  // binds as empty text, not as NULL.
  int rc = sqlite3_bind_text(stmt_, index, u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) throwSql(db_, rc, "bind");
  return *this;
}

SqlStatement& SqlStatement::bindNull(int index) {
  int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) throwSql(db_, rc, "bind");
  return *this;
}

SqlStatement& SqlStatement::bindValue(int index, const SqlValue& v) {
  // The cases follow the order of the types in SqlValue; reordering the variant would break them.
  // Index 0, the empty value, binds NULL.
  switch (v.index()) {
    case 1: return bind(index, std::get<int64_t>(v));
    case 2: return bind(index, std::get<double>(v));
    case 3: return bind(index, std::get<std::wstring>(v));
    default: return bindNull(index);
  }
}

bool SqlStatement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Keep the message before the reset clears it.
  std::string msg = std::string("step: ") + sqlite3_errmsg(db_);
  int ext = sqlite3_extended_errcode(db_);
  sqlite3_reset(stmt_);
  throw SqlError(ext ? ext : rc, msg);
}

void SqlStatement::run() {
  while (step()) {
  }
}

void SqlStatement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int64_t SqlStatement::columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
double SqlStatement::columnDouble(int col) const { return sqlite3_column_double(stmt_, col); }

std::wstring SqlStatement::columnText(int col) const {
  const unsigned char* t = sqlite3_column_text(stmt_, col);
  if (!t) return std::wstring();
  // The byte count is asked after the text so that it measures the UTF-8 form. A NULL has already
  // returned as an empty string; columnIsNull tells the two apart.
  int n = sqlite3_column_bytes(stmt_, col);
  return fromUtf8(std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)));
}

bool SqlStatement::columnIsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

SqlValue SqlStatement::columnValue(int col) const {
  switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER: return columnInt(col);
    case SQLITE_FLOAT: return columnDouble(col);
    case SQLITE_NULL: return std::monostate{};
    default: return columnText(col);
  }
}

int SqlStatement::columnCount() const { return sqlite3_column_count(stmt_); }

SqlConnection::SqlConnection(const std::string& utf8Path, Mode mode) {
  int flags = SQLITE_OPEN_NOMUTEX;
  std::string path = utf8Path;
  switch (mode) {
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::Memory:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY;
      path = ":memory:";
      break;
  }
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails. The message is copied before the
    // close, and the close is done here because the destructor does not run after a throwing
    // constructor.
    std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqlError(rc, msg);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
}

SqlConnection::~SqlConnection() {
  cache_.clear();  // statements first, then the connection
  if (db_) sqlite3_close(db_);
}

SqlStatement& SqlConnection::prepare(const char* sql) {
  // The key is the pointer itself, so a cached statement is found only through the same constant.
  auto it = cache_.find(sql);
  if (it == cache_.end()) it = cache_.emplace(sql, std::make_unique<SqlStatement>(db_, sql)).first;
  it->second->reset();
  return *it->second;
}

void SqlConnection::exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw SqlError(rc, msg);
  }
}

int64_t SqlConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
int SqlConnection::changes() const { return sqlite3_changes(db_); }

SqlTransaction::SqlTransaction(SqlConnection& c) : c_(c) { c_.exec(sql::kSavepoint); }

SqlTransaction::~SqlTransaction() {
  if (!done_) {
    try {
      // Rolling back to a savepoint leaves it open, so it is released as well; otherwise it would
      // stay on the stack.
      c_.exec(sql::kRollbackToSavepoint);
      c_.exec(sql::kReleaseSavepoint);
    } catch (...) {
      // The connection is unusable; nothing more can be undone here.
    }
  }
}

void SqlTransaction::commit() {
  // done_ is set only after the release succeeds: if that throws, the destructor still rolls back.
  c_.exec(sql::kReleaseSavepoint);
  done_ = true;
}

}  // namespace tarvel::project
