#include "history/HistorySchema.h"

#include <system_error>

#include "history/SqliteStatement.h"

namespace vantorel {
namespace {

// Migration i brings the schema from version i to i + 1. Append only; never change a step that has
// shipped, since histories out there were made by it.
const char* const kMigrations[] = {
    // 1: the days. Teachers and sections are texts, as they were named on the day.
    "CREATE TABLE absences(id INTEGER PRIMARY KEY, date TEXT NOT NULL, teacher TEXT NOT NULL,"
    " first_period INTEGER NOT NULL, last_period INTEGER NOT NULL, reason TEXT NOT NULL);"
    "CREATE TABLE covers(id INTEGER PRIMARY KEY, date TEXT NOT NULL, period INTEGER NOT NULL,"
    " section TEXT NOT NULL, subject TEXT NOT NULL, absent_teacher TEXT NOT NULL,"
    " covering_teacher TEXT NOT NULL, kind TEXT NOT NULL);"
    "CREATE TABLE decisions(date TEXT PRIMARY KEY, decided_by TEXT NOT NULL, decided_at TEXT NOT NULL);"
    "CREATE INDEX absences_by_date ON absences(date);"
    "CREATE INDEX covers_by_date ON covers(date);",
    // 2: the school's own settings of the daily cover (daily maximum, start of term).
    "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);",
};
constexpr int kKnownVersion = static_cast<int>(sizeof kMigrations / sizeof kMigrations[0]);

std::string PathText(const std::filesystem::path& file) { return file.string(); }

struct THeader {
  int applicationId = 0;
  int version = 0;
  int objects = 0;
};

// Reads the header through SQLite; a file that is not a database fails at the first statement,
// before anything is written.
bool ReadHeader(sqlite3* db, THeader& header, std::string& error) {
  TSqliteStatement query(db,
                         "SELECT (SELECT application_id FROM pragma_application_id),"
                         " (SELECT user_version FROM pragma_user_version),"
                         " (SELECT count(*) FROM sqlite_master)");
  if (!query.Prepared() || query.Step() != SQLITE_ROW) {
    error = sqlite3_errmsg(db);
    return false;
  }
  header = {query.Int(0), query.Int(1), query.Int(2)};
  return true;
}

bool QuickCheck(sqlite3* db) {
  TSqliteStatement check(db, "PRAGMA quick_check");
  return check.Prepared() && check.Step() == SQLITE_ROW && check.Text(0) == "ok";
}

// A copy of the whole history beside it, under a name no file has yet.
bool CopyBeforeMigration(sqlite3* db, const std::filesystem::path& file, int version, std::string& error) {
  std::filesystem::path copy;
  for (int n = 0;; ++n) {
    copy = PathText(file) + ".v" + std::to_string(version) + (n == 0 ? "" : "-" + std::to_string(n)) + ".bak";
    std::error_code ec;
    if (!std::filesystem::exists(copy, ec)) break;
  }
  TSqliteStatement vacuum(db, "VACUUM INTO ?");
  vacuum.Bind(1, PathText(copy));
  if (!vacuum.Prepared() || !vacuum.Run()) {
    error = "تعذّر حفظ نسخة من سجل الاحتياط قبل تحديثه (" + PathText(copy) + "): " + sqlite3_errmsg(db);
    return false;
  }
  return true;
}

bool Migrate(sqlite3* db, int to, std::string& error) {
  if (!ExecuteSql(db, "BEGIN IMMEDIATE", error)) return false;
  // Read again under the write lock: another program opening the same new file may have migrated it
  // while this one waited.
  int from = 0;
  {
    TSqliteStatement query(db, "PRAGMA user_version");
    if (query.Step() == SQLITE_ROW) from = query.Int(0);
  }
  bool done = true;
  for (int v = from; v < to && done; ++v) done = ExecuteSql(db, kMigrations[v], error);
  const std::string stamp = "PRAGMA user_version = " + std::to_string(to) +
                            "; PRAGMA application_id = " + std::to_string(kCoverHistoryApplicationId);
  if (done) done = ExecuteSql(db, stamp.c_str(), error) && ExecuteSql(db, "COMMIT", error);
  if (!done) {
    std::string ignored;
    ExecuteSql(db, "ROLLBACK", ignored);
  }
  return done;
}

// Everything short of the migration; false with error set, the file untouched.
bool CheckAndPrepare(sqlite3* db, const std::filesystem::path& file, int version, int busyMilliseconds,
                     THeader& header, std::string& error) {
  const std::string name = PathText(file);
  std::string detail;
  if (!ReadHeader(db, header, detail)) {
    error = "الملف " + name + " تالف أو ليس سجل احتياط (" + detail + "). لم يُكتب فيه شيء؛ انقله أو أعد تسميته.";
    return false;
  }
  const bool empty = header.applicationId == 0 && header.version == 0 && header.objects == 0;
  if (!empty && header.applicationId != kCoverHistoryApplicationId) {
    error = "الملف " + name + " قاعدة بيانات لبرنامج آخر، وليس سجل احتياط. لم يُكتب فيه شيء؛ انقله أو أعد تسميته.";
    return false;
  }
  if (header.version > version || header.version > kKnownVersion) {
    error = "سجل الاحتياط " + name + " من إصدار أحدث من البرنامج؛ حدّث البرنامج لفتحه.";
    return false;
  }
  if (!empty && !QuickCheck(db)) {
    error = "سجل الاحتياط " + name + " تالف. لم يُكتب فيه شيء؛ استرجع نسخة سابقة منه.";
    return false;
  }
  sqlite3_busy_timeout(db, busyMilliseconds);
  // WAL: readers never block the one writer, and a killed writer's half transaction is dropped.
  // FULL: a committed day survives a power cut too.
  if (!ExecuteSql(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", detail)) {
    error = "تعذّر فتح سجل الاحتياط " + name + ": " + detail;
    return false;
  }
  return true;
}

}  // namespace

bool ExecuteSql(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

sqlite3* OpenHistoryDatabase(const std::filesystem::path& file, int version, int busyMilliseconds,
                             std::string& error) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (exists && !std::filesystem::is_regular_file(file, ec)) {
    error = PathText(file) + " ليس ملفاً؛ لا يمكن حفظ سجل الاحتياط فيه.";
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
  if (sqlite3_open_v2(PathText(file).c_str(), &db, flags, nullptr) != SQLITE_OK) {
    error = "تعذّر فتح سجل الاحتياط " + PathText(file) + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  THeader header;
  bool ready = CheckAndPrepare(db, file, version, busyMilliseconds, header, error);
  if (ready && header.version < version) {
    if (header.version > 0) ready = CopyBeforeMigration(db, file, header.version, error);
    std::string detail;
    if (ready && !Migrate(db, version, detail)) {
      error = "تعذّر تحديث سجل الاحتياط " + PathText(file) + ": " + detail;
      ready = false;
    }
  }
  if (!ready) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace vantorel
