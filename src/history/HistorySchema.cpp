#include "history/HistorySchema.h"

#include <algorithm>
#include <system_error>
#include <vector>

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

bool Busy(sqlite3* db) {
  const int code = sqlite3_errcode(db);
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

std::string BusyText(const std::string& name) {
  return "سجل الاحتياط " + name + " مشغول ببرنامج آخر الآن؛ أعد المحاولة بعد قليل.";
}

// Every table and index of a history made by this program's migrations up to `version`.
std::vector<std::string> ExpectedSchema(int version) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  std::string ignored;
  for (int v = 0; v < version && v < kKnownVersion; ++v) ExecuteSql(db, kMigrations[v], ignored);
  std::vector<std::string> schema;
  ReadSchema(db, schema);
  sqlite3_close(db);
  return schema;
}

// A file whose objects are not all the migrations' (a planted trigger or view, a changed or added
// table) is not used; an index left out only slows the queries.
bool SchemaAsMade(const std::vector<std::string>& schema, int version) {
  const std::vector<std::string> expected = ExpectedSchema(version);
  for (const std::string& object : schema)
    if (std::find(expected.begin(), expected.end(), object) == expected.end()) return false;
  for (const std::string& object : expected)
    if (object.rfind("table|", 0) == 0 && std::find(schema.begin(), schema.end(), object) == schema.end()) return false;
  return true;
}

}  // namespace

bool ReadSchema(sqlite3* db, std::vector<std::string>& schema) {
  TSqliteStatement query(db, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
  int code = SQLITE_ROW;
  while ((code = query.Step()) == SQLITE_ROW)
    schema.push_back(query.Text(0) + "|" + query.Text(1) + "|" + query.Text(2) + "|" + query.Text(3));
  return query.Prepared() && code == SQLITE_DONE;
}

namespace {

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

// What a planted file could make run on reading: nothing of its own schema is trusted, and
// triggers and views (the history has none) do not run at all.
void Defend(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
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
bool CheckAndPrepare(sqlite3* db, const std::filesystem::path& file, int version, THistoryAccess access,
                     THeader& header, std::string& error) {
  const std::string name = PathText(file);
  std::string detail;
  if (!ReadHeader(db, header, detail)) {
    error = Busy(db) ? BusyText(name)
                     : "الملف " + name + " تالف أو ليس سجل احتياط (" + detail + "). لم يُكتب فيه شيء؛ انقله أو أعد تسميته.";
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
  std::vector<std::string> schema;
  if (!ReadSchema(db, schema)) {
    error = Busy(db) ? BusyText(name) : "سجل الاحتياط " + name + " تالف. لم يُكتب فيه شيء؛ استرجع نسخة سابقة منه.";
    return false;
  }
  if (!SchemaAsMade(schema, header.version)) {
    error = "الملف " + name + " ليس سجل احتياط كتبه هذا البرنامج (جداوله غير المعتادة). لم يُكتب فيه شيء؛ انقله أو أعد تسميته.";
    return false;
  }
  if (!empty && !QuickCheck(db)) {
    error = Busy(db) ? BusyText(name) : "سجل الاحتياط " + name + " تالف. لم يُكتب فيه شيء؛ استرجع نسخة سابقة منه.";
    return false;
  }
  if (access == THistoryAccess::Read) return true;
  // WAL: readers never block the one writer, and a killed writer's half transaction is dropped.
  // FULL: a committed day survives a power cut too.
  if (!ExecuteSql(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", detail)) {
    error = Busy(db) ? BusyText(name) : "تعذّر فتح سجل الاحتياط " + name + ": " + detail;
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
                             THistoryAccess access, std::string& error) {
  std::error_code ec;
  const auto link = std::filesystem::symlink_status(file, ec);
  const bool exists = std::filesystem::exists(file, ec);
  // A link to nowhere would have SQLite create its target, wherever it points.
  if (std::filesystem::is_symlink(link) && !exists) {
    error = PathText(file) + " رابط إلى ملف غير موجود؛ لا يمكن حفظ سجل الاحتياط فيه.";
    return nullptr;
  }
  if (exists && !std::filesystem::is_regular_file(file, ec)) {
    error = PathText(file) + " ليس ملفاً؛ لا يمكن حفظ سجل الاحتياط فيه.";
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int flags = access == THistoryAccess::Read ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
  if (sqlite3_open_v2(PathText(file).c_str(), &db, flags, nullptr) != SQLITE_OK) {
    error = "تعذّر فتح سجل الاحتياط " + PathText(file) + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  // Before the first read: a second program waits for the first instead of finding it "damaged".
  sqlite3_busy_timeout(db, busyMilliseconds);
  Defend(db);
  THeader header;
  bool ready = CheckAndPrepare(db, file, version, access, header, error);
  if (ready && access == THistoryAccess::Write && header.version < version) {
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
