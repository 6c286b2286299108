#pragma once
// A prepared SQLite statement that finalizes itself, with the few bindings the history uses.
#include <sqlite3.h>

#include <string>

namespace vantorel {

class TSqliteStatement {
 public:
  TSqliteStatement(sqlite3* db, const char* sql) { fCode = sqlite3_prepare_v2(db, sql, -1, &fStatement, nullptr); }
  ~TSqliteStatement() { sqlite3_finalize(fStatement); }
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  bool Prepared() const { return fCode == SQLITE_OK; }
  TSqliteStatement& Bind(int index, const std::string& text) {
    sqlite3_bind_text(fStatement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  TSqliteStatement& Bind(int index, int value) {
    sqlite3_bind_int(fStatement, index, value);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return fStatement != nullptr ? sqlite3_step(fStatement) : fCode; }
  // Runs a statement that returns no rows; true when it completed.
  bool Run() {
    const int code = Step();
    sqlite3_reset(fStatement);
    return code == SQLITE_DONE;
  }
  void Reset() {
    sqlite3_reset(fStatement);
    sqlite3_clear_bindings(fStatement);
  }
  int Int(int column) const { return sqlite3_column_int(fStatement, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(fStatement, column));
    return text != nullptr ? text : "";
  }

 private:
  sqlite3_stmt* fStatement = nullptr;
  int fCode = SQLITE_ERROR;
};

}  // namespace vantorel
