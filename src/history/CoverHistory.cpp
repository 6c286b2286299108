/*
 * Keeps each day's absences, covers and decision in an SQLite history opened through
 * OpenHistoryDatabase, and answers range queries over it. SaveDay wraps WriteDay in an immediate
 * transaction, so a day's old rows are deleted and its new rows written together or not at all.
 * LoadDay, Dates, CoverCounts and Report read those rows back, with empty range ends widened by
 * From and To. The school's identity and its cover settings share one settings table through
 * Setting and SetSetting, which School, Serves and KeepFor build on.
 */
#include "history/CoverHistory.h"

#include <system_error>

#include "base/Clock.h"
#include "history/HistorySchema.h"
#include "history/SqliteStatement.h"

namespace vantorel {
namespace {

// Settings keys for the school's identity; they share the settings table with cover settings such
// as daily_max.
constexpr const char* kSchoolNameKey = "school_name";
constexpr const char* kSchoolCityKey = "school_city";

// UTC timestamp stored as decided_at; it is taken at save time, not from the day.
std::string NowText() { return TimeText(UtcNow(), "%Y-%m-%dT%H:%M:%SZ"); }

// Open sides of a range read as the whole calendar.
std::string From(const std::string& from) { return from.empty() ? "0000-00-00" : from; }
// Bounds compare as text against YYYY-MM-DD dates, so an empty from sorts below every date and an
// empty to above; for example ("", D) selects every date up to and including D.
std::string To(const std::string& to) { return to.empty() ? "9999-99-99" : to; }

// Runs inside the caller's transaction. Old rows for the date go first, so saving a date twice
// replaces it rather than duplicating rows. Any failed statement returns false at once and leaves
// the rollback to the caller.
bool WriteDay(sqlite3* db, const THistoryDay& day) {
  for (const char* sql : {"DELETE FROM absences WHERE date = ?", "DELETE FROM covers WHERE date = ?",
                          "DELETE FROM decisions WHERE date = ?"}) {
    TSqliteStatement remove(db, sql);
    if (!remove.Bind(1, day.date).Run()) return false;
  }
  // decisions keys on date, so this insert depends on the DELETE above for a date saved before.
  TSqliteStatement decision(db, "INSERT INTO decisions(date, decided_by, decided_at) VALUES(?, ?, ?)");
  if (!decision.Bind(1, day.date).Bind(2, day.decidedBy).Bind(3, NowText()).Run()) return false;
  TSqliteStatement absence(db,
                           "INSERT INTO absences(date, teacher, first_period, last_period, reason)"
                           " VALUES(?, ?, ?, ?, ?)");
  for (const THistoryAbsence& a : day.absences) {
    // Reset before rebinding, so one prepared statement serves every absence.
    absence.Reset();
    if (!absence.Bind(1, day.date).Bind(2, a.teacher).Bind(3, a.firstPeriod).Bind(4, a.lastPeriod).Bind(5, a.reason).Run())
      return false;
  }
  TSqliteStatement cover(db,
                         "INSERT INTO covers(date, period, section, subject, absent_teacher, covering_teacher, kind)"
                         " VALUES(?, ?, ?, ?, ?, ?, ?)");
  for (const THistoryCover& c : day.covers) {
    cover.Reset();
    cover.Bind(1, day.date).Bind(2, c.period).Bind(3, c.section).Bind(4, c.subject);
    if (!cover.Bind(5, c.absentTeacher).Bind(6, c.coveringTeacher).Bind(7, c.kind).Run()) return false;
  }
  return true;
}

}  // namespace

// Appends to the whole file name rather than replacing the extension, so data files that differ
// only by extension get distinct histories.
std::filesystem::path TCoverHistory::BesideDataFile(const std::filesystem::path& dataFile) {
  return std::filesystem::path(dataFile.string() + ".cover.db");
}

std::unique_ptr<TCoverHistory> TCoverHistory::Open(const std::filesystem::path& file, std::string& error,
                                                   int busyMilliseconds, THistoryAccess access) {
  // OpenHistoryDatabase does the checks, journal setup and migration; a null handle means error is
  // already set.
  sqlite3* db = OpenHistoryDatabase(file, kSchemaVersion, busyMilliseconds, access, error);
  if (db == nullptr) return nullptr;
  // new rather than make_unique, because the constructor is private.
  return std::unique_ptr<TCoverHistory>(new TCoverHistory(db, file));
}

TCoverHistory::~TCoverHistory() { sqlite3_close(fDb); }

bool TCoverHistory::SaveDay(const THistoryDay& day, std::string& error) {
  std::string detail;
  // IMMEDIATE takes the write lock at once, so a second program waits here (busy timeout) rather
  // than failing half-way through the day.
  if (!ExecuteSql(fDb, "BEGIN IMMEDIATE", detail)) {
    // SQLITE_BUSY after the busy timeout means another program holds the write lock, and it gets
    // its own message naming the date. Other failures carry SQLite's detail.
    error = sqlite3_errcode(fDb) == SQLITE_BUSY
                ? "سجل الاحتياط مفتوح للكتابة في برنامج آخر؛ لم يُحفظ اليوم " + day.date + ". أعد المحاولة بعد قليل."
                : "تعذّر حفظ اليوم " + day.date + " في سجل الاحتياط: " + detail;
    return false;
  }
  // COMMIT runs only when every row was written. Either failure falls through, and the message is
  // taken from SQLite's last error before ROLLBACK runs.
  if (WriteDay(fDb, day) && ExecuteSql(fDb, "COMMIT", detail)) return true;
  error = "تعذّر حفظ اليوم " + day.date + " في سجل الاحتياط: " + sqlite3_errmsg(fDb);
  ExecuteSql(fDb, "ROLLBACK", detail);
  return false;
}

// A date with no records yields a day with only date set: empty decidedBy and empty lists.
THistoryDay TCoverHistory::LoadDay(const std::string& date) const {
  THistoryDay day;
  day.date = date;
  TSqliteStatement decision(fDb, "SELECT decided_by FROM decisions WHERE date = ?");
  if (decision.Bind(1, date).Step() == SQLITE_ROW) day.decidedBy = decision.Text(0);
  // ORDER BY id returns rows in the order WriteDay inserted them from day.absences, so a saved day
  // loads back in its saved order.
  TSqliteStatement absences(fDb,
                            "SELECT teacher, first_period, last_period, reason FROM absences WHERE date = ? ORDER BY id");
  absences.Bind(1, date);
  while (absences.Step() == SQLITE_ROW)
    day.absences.push_back({absences.Text(0), absences.Int(1), absences.Int(2), absences.Text(3)});
  TSqliteStatement covers(fDb,
                          "SELECT period, section, subject, absent_teacher, covering_teacher, kind FROM covers"
                          " WHERE date = ? ORDER BY id");
  covers.Bind(1, date);
  while (covers.Step() == SQLITE_ROW) {
    day.covers.push_back(
        {covers.Int(0), covers.Text(1), covers.Text(2), covers.Text(3), covers.Text(4), covers.Text(5)});
  }
  return day;
}

// Dates come from decisions, which holds one row per saved day, so a day saved with no absences or
// covers still appears. Text order of YYYY-MM-DD is calendar order.
std::vector<std::string> TCoverHistory::Dates() const {
  std::vector<std::string> dates;
  TSqliteStatement query(fDb, "SELECT date FROM decisions ORDER BY date");
  while (query.Step() == SQLITE_ROW) dates.push_back(query.Text(0));
  return dates;
}

// Uncovered lessons, stored with an empty covering_teacher, are left out. A teacher with no covers
// in the range is missing from the map rather than given zero.
std::map<std::string, int> TCoverHistory::CoverCounts(const std::string& from, const std::string& to) const {
  std::map<std::string, int> counts;
  TSqliteStatement query(fDb,
                         "SELECT covering_teacher, count(*) FROM covers WHERE date BETWEEN ? AND ?"
                         " AND covering_teacher <> '' GROUP BY covering_teacher");
  query.Bind(1, From(from)).Bind(2, To(to));
  while (query.Step() == SQLITE_ROW) counts[query.Text(0)] = query.Int(1);
  return counts;
}

THistoryReport TCoverHistory::Report(const std::string& from, const std::string& to) const {
  THistoryReport report;
  report.covers = CoverCounts(from, to);
  // count(DISTINCT date) counts days, so two partial absences on one date count once.
  TSqliteStatement absences(fDb,
                            "SELECT teacher, count(DISTINCT date) FROM absences WHERE date BETWEEN ? AND ?"
                            " GROUP BY teacher");
  absences.Bind(1, From(from)).Bind(2, To(to));
  while (absences.Step() == SQLITE_ROW) report.absences[absences.Text(0)] = absences.Int(1);
  TSqliteStatement uncovered(fDb,
                             "SELECT date, period, section, subject, absent_teacher FROM covers"
                             " WHERE date BETWEEN ? AND ? AND covering_teacher = '' ORDER BY date, period, id");
  uncovered.Bind(1, From(from)).Bind(2, To(to));
  while (uncovered.Step() == SQLITE_ROW) {
    // Each uncovered lesson is rebuilt with an empty covering teacher and kind "none".
    report.uncovered.push_back({uncovered.Text(0),
                                {uncovered.Int(1), uncovered.Text(2), uncovered.Text(3), uncovered.Text(4), "", "none"}});
  }
  return report;
}

std::string TCoverHistory::Setting(const std::string& key, const std::string& fallback) const {
  TSqliteStatement query(fDb, "SELECT value FROM settings WHERE key = ?");
  // A stored empty value is returned as is; only a missing key gives the fallback.
  return query.Bind(1, key).Step() == SQLITE_ROW ? query.Text(0) : fallback;
}

bool TCoverHistory::SetSetting(const std::string& key, const std::string& value, std::string& error) {
  // Upsert on the key: the first call inserts, and later calls overwrite the value.
  TSqliteStatement upsert(fDb, "INSERT INTO settings(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  if (upsert.Bind(1, key).Bind(2, value).Run()) return true;
  error = "تعذّر حفظ إعداد الاحتياط: " + std::string(sqlite3_errmsg(fDb));
  return false;
}

std::string OtherSchoolText(const std::filesystem::path& file, const THistorySchool& kept, const THistorySchool& now) {
  return "سجل الاحتياط " + file.string() + " صُنع لمدرسة «" + kept.name + "»، وملف البيانات الآن لمدرسة «" + now.name +
         "». لا تُخلط أيام مدرستين في سجل واحد: ابدأ سجلاً جديداً لهذه المدرسة (يبقى السجل القديم محفوظاً باسم آخر).";
}

std::optional<THistorySchool> TCoverHistory::School() const {
  // An empty stored name counts as no school, so a history never kept for a school and one kept
  // for an unnamed school both give nullopt.
  const std::string name = Setting(kSchoolNameKey, "");
  if (name.empty()) return std::nullopt;
  return THistorySchool{name, Setting(kSchoolCityKey, "")};
}

bool TCoverHistory::Serves(const THistorySchool& school) const {
  const auto kept = School();
  // A history with no recorded school serves any school; otherwise both name and city must match.
  return !kept || *kept == school;
}

bool TCoverHistory::KeepFor(const THistorySchool& school, std::string& error) {
  // An unnamed school is recorded by an empty name, which reads back as "none yet".
  return SetSetting(kSchoolNameKey, school.name, error) && SetSetting(kSchoolCityKey, school.city, error);
}

std::filesystem::path TCoverHistory::SetAside(const std::filesystem::path& file, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path kept;
  // Tries file.1.old, file.2.old and so on, taking the first free name. symlink_status also counts
  // a dangling link as taken.
  for (int n = 1;; ++n) {
    kept = file.string() + "." + std::to_string(n) + ".old";
    if (!fs::exists(fs::symlink_status(kept, ec))) break;
  }
  // Only the rename of the main file decides the result; errors from the journal renames below are
  // not reported.
  fs::rename(file, kept, ec);
  if (ec) {
    error = "تعذّر حفظ سجل الاحتياط القديم باسم " + kept.string() + ": " + ec.message();
    return {};
  }
  // A journal left by a killed program belongs to the kept file.
  for (const char* side : {"-wal", "-shm"})
    if (fs::exists(file.string() + side, ec)) fs::rename(file.string() + side, kept.string() + side, ec);
  return kept;
}

}  // namespace vantorel
