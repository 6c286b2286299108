#pragma once
// The school's record of its days: who was absent, who covered which lesson, and who decided. It is
// an SQLite database beside the data file, named after it, so that two schools never share one.
// Each day is saved in one transaction, so a program killed mid-save leaves the day as it was or as
// it was meant to be; a second program waits for the first (or is told); a file that is damaged or
// not this program's history is refused and never written; before the schema is migrated the file
// is copied. Teachers are kept by name as they were on the day, so renaming or deleting a teacher
// in the data file leaves the history as it happened.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryAccess.h"

struct sqlite3;

namespace vantorel {

struct THistoryAbsence {
  std::string teacher;
  int firstPeriod = 0;  // 0: the whole day
  int lastPeriod = 0;
  std::string reason;
  bool operator==(const THistoryAbsence&) const = default;
};

struct THistoryCover {
  int period = 0;
  std::string section;
  std::string subject;
  std::string absentTeacher;
  std::string coveringTeacher;  // empty when the lesson was left without cover
  std::string kind;             // "standby", "free", "combined" or "none"
  bool operator==(const THistoryCover&) const = default;
};

struct THistoryDay {
  std::string date;  // YYYY-MM-DD
  std::string decidedBy;
  std::vector<THistoryAbsence> absences;
  std::vector<THistoryCover> covers;
};

// The school a history is kept for. The data file carries no identity of its own (its bytes are
// fixed), so the school is known by its name and city as the history first saw them.
struct THistorySchool {
  std::string name;
  std::string city;
  bool operator==(const THistorySchool&) const = default;
};

// The person's words when the history was made for another school than the data file's.
std::string OtherSchoolText(const std::filesystem::path& file, const THistorySchool& kept, const THistorySchool& now);

// What a stretch of days amounted to, by teacher name.
struct THistoryReport {
  std::map<std::string, int> covers;    // lessons each teacher covered
  std::map<std::string, int> absences;  // days on which each teacher was absent (whole or in part)
  std::vector<std::pair<std::string, THistoryCover>> uncovered;  // (date, lesson) left without cover
};

class TCoverHistory {
 public:
  static constexpr int kSchemaVersion = 2;

  // "school.vtr" keeps its history in "school.vtr.cover.db".
  static std::filesystem::path BesideDataFile(const std::filesystem::path& dataFile);

  // Opens the history, creating it when the file does not exist, and brings an older schema up to
  // date after copying the file beside it. Null, with error set to what the person should know,
  // when the file cannot serve. busyMilliseconds: how long a save waits for another program.
  static std::unique_ptr<TCoverHistory> Open(const std::filesystem::path& file, std::string& error,
                                             int busyMilliseconds = 5000,
                                             THistoryAccess access = THistoryAccess::Write);
  // Renames the history (with its journal) to a name no file has, so that a new one can start;
  // the kept file's path, or empty with error set.
  static std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);
  ~TCoverHistory();
  TCoverHistory(const TCoverHistory&) = delete;
  TCoverHistory& operator=(const TCoverHistory&) = delete;

  const std::filesystem::path& File() const { return fFile; }

  // Replaces everything recorded for the day's date with the day, in one transaction. False, with
  // error set, when another program held the history for longer than the wait, or the disk refused;
  // nothing of the day is changed then.
  bool SaveDay(const THistoryDay& day, std::string& error);
  THistoryDay LoadDay(const std::string& date) const;
  // The dates that have records, ascending.
  std::vector<std::string> Dates() const;

  // Covers each teacher gave on the days from..to (inclusive; empty texts leave a side open).
  std::map<std::string, int> CoverCounts(const std::string& from, const std::string& to) const;
  THistoryReport Report(const std::string& from, const std::string& to) const;

  // The school's own settings of the daily cover ("daily_max", "term_start"); fallback when unset.
  std::string Setting(const std::string& key, const std::string& fallback) const;
  bool SetSetting(const std::string& key, const std::string& value, std::string& error);

  // The school the history was made for; nullopt when it has not recorded one (a new history, or
  // one older than the record).
  std::optional<THistorySchool> School() const;
  // True when the history serves this school: made for it, or for none yet.
  bool Serves(const THistorySchool& school) const;
  // Records the school, so that the history is not mixed with another's later.
  bool KeepFor(const THistorySchool& school, std::string& error);

 private:
  TCoverHistory(sqlite3* db, std::filesystem::path file) : fDb(db), fFile(std::move(file)) {}

  sqlite3* fDb;
  std::filesystem::path fFile;
};

}  // namespace vantorel
