/*
 * Exercises the cover history, a SQLite file kept beside the school's data file, through its
 * public calls: opening with write or read access, saving and loading whole days, counting covers,
 * reporting, settings, binding to a school and setting the file aside. Most tests first build a
 * real history through these calls. They then damage, lock, plant or relink the file with raw byte
 * writes or plain SQLite, and check that Open refuses it with an error while the file's bytes stay
 * unchanged. Crash and concurrency tests run writers in forked child processes and read the result
 * back in the parent.
 */
#include "history/CoverHistory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so a test can compare a file before and after an open that
// must not write it.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A day with `covers` lessons, numbered so that a half-written day would show.
THistoryDay Day(const std::string& date, int covers, const std::string& by = "المدير") {
  THistoryDay day{date, by, {{"أحمد", 0, 0, "مرض"}}, {}};
  // Periods cycle 1 to 7 by i % 7 + 1. Every third lesson (i = 0, 3, 6, ...) has no covering
  // teacher and kind "none", and the rest go to the same covering teacher. For example, 6 covers
  // give two uncovered lessons and four covered ones.
  for (int i = 0; i < covers; ++i) day.covers.push_back({i % 7 + 1, "1/أ", "رياضيات", "أحمد", i % 3 ? "سالم" : "", i % 3 ? "free" : "none"});
  return day;
}

// Runs work in a child process; the child leaves without the test framework's exit handlers.
pid_t Child(const std::function<int()>& work) {
  const pid_t pid = fork();
  // In the child, the work's return value becomes the exit status through _exit. The parent gets
  // the pid and must reap it with ExitCode.
  if (pid == 0) _exit(work());
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // Anything but a normal exit, such as death by a signal, yields -1, so a kill is told apart from
  // every code the work returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CoverHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    // The history path is derived from the data file's path, and the first test checks that it
    // comes out as school.vtr.cover.db.
    file = TCoverHistory::BesideDataFile(folder / "school.vtr");
  }
  void TearDown() override { fs::remove_all(folder); }
  // Uses EXPECT rather than ASSERT, so a failed open reports its error text and returns null
  // without ending the test. busy is the wait handed to Open, in milliseconds as the timings in
  // these tests assume.
  std::unique_ptr<TCoverHistory> OpenOrFail(int busy = 5000) {
    std::string error;
    auto history = TCoverHistory::Open(file, error, busy);
    EXPECT_NE(history, nullptr) << error;
    return history;
  }

  // Each test works in a folder of its own, which TearDown removes with everything in it.
  fs::path folder = UniqueTestFolder();
  fs::path file;
};

TEST_F(CoverHistoryTest, DaysAreKeptReplacedAndCountedByTheNamesOfTheDay) {
  EXPECT_EQ(file.filename(), "school.vtr.cover.db");
  {
    auto history = OpenOrFail();
    std::string error;
    ASSERT_TRUE(history->SaveDay(Day("2026-11-02", 6), error)) << error;
    ASSERT_TRUE(history->SaveDay(Day("2026-11-03", 3, "الوكيل"), error)) << error;
    // Saving a day again replaces it whole: the covers of its first version are gone.
    THistoryDay again = Day("2026-11-02", 2);
    // Lesson i = 1 would otherwise go to the usual covering teacher, so renaming it makes the
    // replacing version recognisable.
    again.covers[1].coveringTeacher = "خالد";
    ASSERT_TRUE(history->SaveDay(again, error)) << error;
    ASSERT_TRUE(history->SetSetting("daily_max", "3", error)) << error;
  }
  // Reopened after the first object went out of scope, so every check below reads what was written
  // to the file.
  auto history = OpenOrFail();  // everything above came from the file
  EXPECT_EQ(history->Dates(), (std::vector<std::string>{"2026-11-02", "2026-11-03"}));
  const THistoryDay day = history->LoadDay("2026-11-02");
  EXPECT_EQ(day.decidedBy, "المدير");
  // Day("", 0) carries only the fixed single absence that every Day has.
  EXPECT_EQ(day.absences, Day("", 0).absences);
  ASSERT_EQ(day.covers.size(), 2U);
  EXPECT_EQ(day.covers[1].coveringTeacher, "خالد");
  EXPECT_EQ(history->LoadDay("2026-11-03").decidedBy, "الوكيل");

  // 2026-11-02: one uncovered, one by خالد; 2026-11-03: one uncovered, two by سالم.
  EXPECT_EQ(history->CoverCounts("", ""), (std::map<std::string, int>{{"خالد", 1}, {"سالم", 2}}));
  // Both bounds are inclusive: a range of just the second day counts only its two covered lessons.
  EXPECT_EQ(history->CoverCounts("2026-11-03", "2026-11-03"), (std::map<std::string, int>{{"سالم", 2}}));
  // An empty bound is open, so counting from a day after both saved days finds nothing.
  EXPECT_EQ(history->CoverCounts("2026-11-04", ""), (std::map<std::string, int>{}));
  const THistoryReport report = history->Report("2026-11-01", "2026-11-30");
  // The one absence of each of the two days adds up to 2 for the same teacher.
  EXPECT_EQ(report.absences, (std::map<std::string, int>{{"أحمد", 2}}));
  // One uncovered lesson per day (i = 0 in each), listed in date order.
  ASSERT_EQ(report.uncovered.size(), 2U);
  EXPECT_EQ(report.uncovered[0].first, "2026-11-02");
  EXPECT_EQ(report.uncovered[1].first, "2026-11-03");
  // Setting returns the stored value in place of the default, and the default when the key was
  // never set.
  EXPECT_EQ(history->Setting("daily_max", "2"), "3");
  EXPECT_EQ(history->Setting("term_start", "none"), "none");
}

TEST_F(CoverHistoryTest, ADamagedOrForeignFileIsRefusedAndLeftAsItWas) {
  // A real history to damage.
  {
    std::string error;
    // Forty lessons make the file span more than two 4096-byte pages.
    ASSERT_TRUE(OpenOrFail()->SaveDay(Day("2026-11-02", 40), error)) << error;
  }
  const std::string good = Bytes(file);
  // This guarantees that the overwritten range, bytes 4096 to 8191, lies wholly inside the file
  // and leaves the first page alone.
  ASSERT_GT(good.size(), 4096U * 2);
  // Removed so each case starts from no file and writes its own.
  fs::remove(file);

  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"text", [](const fs::path& f) { WriteBytes(f, "name,teacher\nأحمد,1\n"); }},
      {"a history cut short", [&](const fs::path& f) { WriteBytes(f, good.substr(0, good.size() / 2 + 100)); }},
      {"a history with a page overwritten",
       [&](const fs::path& f) {
         std::string bytes = good;
         // Fills one page-sized range after the first page with a byte pattern, keeping the file's
         // length.
         for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteBytes(f, bytes);
       }},
      {"another program's database",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         // A table named covers, but without the identity marks the history sets.
         sqlite3_exec(db, "CREATE TABLE covers(x); INSERT INTO covers VALUES(1)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a history of a newer version",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         // Carries the same application_id as the older-schema test, with user_version 99, which
         // this case treats as newer.
         sqlite3_exec(db, "CREATE TABLE t(x); PRAGMA application_id = 1448362838; PRAGMA user_version = 99",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(file);
    const std::string before = Bytes(file);
    std::string error;
    EXPECT_EQ(TCoverHistory::Open(file, error), nullptr);
    // The error names the file's path.
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(Bytes(file), before) << "the file must not be written";
    // No write-ahead log appears, so the refused open did not switch the journal mode or begin a
    // write.
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    fs::remove(file);
  }
}

TEST_F(CoverHistoryTest, AnOlderSchemaIsCopiedBeforeItIsMigrated) {
  {  // The first version's history: the days, no settings.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The first schema: absences, covers and decisions tables with no settings table, marked
    // user_version 1 and holding one covered lesson.
    const char* v1 =
        "CREATE TABLE absences(id INTEGER PRIMARY KEY, date TEXT NOT NULL, teacher TEXT NOT NULL,"
        " first_period INTEGER NOT NULL, last_period INTEGER NOT NULL, reason TEXT NOT NULL);"
        "CREATE TABLE covers(id INTEGER PRIMARY KEY, date TEXT NOT NULL, period INTEGER NOT NULL,"
        " section TEXT NOT NULL, subject TEXT NOT NULL, absent_teacher TEXT NOT NULL,"
        " covering_teacher TEXT NOT NULL, kind TEXT NOT NULL);"
        "CREATE TABLE decisions(date TEXT PRIMARY KEY, decided_by TEXT NOT NULL, decided_at TEXT NOT NULL);"
        "INSERT INTO decisions VALUES('2026-10-01', 'المدير', '');"
        "INSERT INTO covers VALUES(1, '2026-10-01', 2, '1/أ', 'علوم', 'أحمد', 'سالم', 'standby');"
        "PRAGMA application_id = 1448362838; PRAGMA user_version = 1";
    ASSERT_EQ(sqlite3_exec(db, v1, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  auto history = OpenOrFail();
  std::string error;
  // This succeeds only once the open has migrated the file to a schema that holds settings.
  EXPECT_TRUE(history->SetSetting("daily_max", "1", error)) << error;
  // The single old cover survives the migration.
  EXPECT_EQ(history->CoverCounts("", ""), (std::map<std::string, int>{{"سالم", 1}}));

  // The copy is named after the schema version it held.
  const fs::path copy = file.string() + ".v1.bak";
  ASSERT_TRUE(fs::exists(copy));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // Reads the copy's user_version and its cover count as one row.
  sqlite3_prepare_v2(db, "SELECT (SELECT user_version FROM pragma_user_version), count(*) FROM covers", -1, &query,
                     nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 1) << "the copy is the history as it was";
  EXPECT_EQ(sqlite3_column_int(query, 1), 1);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

TEST_F(CoverHistoryTest, AProgramKilledWhileSavingLeavesOnlyWholeDays) {
  constexpr int kCovers = 400;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // The child exits with 3 if the open fails and 4 if a save fails; otherwise it saves until it
    // is killed.
    const pid_t writer = Child([&] {
      std::string error;
      auto history = TCoverHistory::Open(file, error);
      if (history == nullptr) return 3;
      for (int n = 0;; ++n) {
        // Months n % 3 and days n % 19 repeat every 57 saves, so saves keep replacing days already
        // stored, each with 400 covers.
        const std::string date = "2026-" + std::to_string(10 + n % 3) + "-" + std::to_string(10 + n % 19);
        if (!history->SaveDay(Day(date, kCovers, "round " + std::to_string(n)), error)) return 4;
      }
    });
    // The kill lands after 150, 220, 290 and then 360 milliseconds, catching saves at different
    // points.
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * round));
    kill(writer, SIGKILL);
    EXPECT_EQ(ExitCode(writer), -1) << "the writer was to be killed, not to stop";

    // The reopen goes through Open's checks of the file.
    auto history = OpenOrFail();  // also checks the file's integrity
    ASSERT_NE(history, nullptr);
    const std::vector<std::string> dates = history->Dates();
    EXPECT_FALSE(dates.empty());
    for (const std::string& date : dates) {
      const THistoryDay day = history->LoadDay(date);
      // Every stored day holds all 400 covers and its one absence, so no half-saved day is
      // visible.
      EXPECT_EQ(day.covers.size(), static_cast<size_t>(kCovers)) << date;
      EXPECT_EQ(day.absences.size(), 1U) << date;
    }
  }
}

TEST_F(CoverHistoryTest, TwoProgramsSavingAtOnceLoseNothing) {
  // Creating the file first puts both writers on the path of opening an existing history.
  OpenOrFail();  // made once, so that neither writer is the one to create it
  std::vector<pid_t> writers;
  for (int w = 0; w < 2; ++w) {
    writers.push_back(Child([&, w] {
      std::string error;
      auto history = TCoverHistory::Open(file, error);
      if (history == nullptr) return 3;
      for (int d = 1; d <= 20; ++d) {
        // Writer 0 uses month 10 and writer 1 uses month 11, each with days 01 to 20, so the 40
        // dates never collide.
        const std::string date = "2026-1" + std::to_string(w) + "-" + (d < 10 ? "0" : "") + std::to_string(d);
        if (!history->SaveDay(Day(date, 30), error)) return 4;
      }
      return 0;
    }));
  }
  for (pid_t writer : writers) EXPECT_EQ(ExitCode(writer), 0);
  auto history = OpenOrFail();
  EXPECT_EQ(history->Dates().size(), 40U);
  // Each 30-lesson day has 20 covered lessons (every i not divisible by 3), and 40 days give 800.
  EXPECT_EQ(history->CoverCounts("", "").at("سالم"), 40 * 20);
}

TEST_F(CoverHistoryTest, ASaveThatCannotGetTheFileInTimeSaysSoAndChangesNothing) {
  // A 100 millisecond wait keeps the failing save short.
  auto history = OpenOrFail(100);
  std::string error;
  ASSERT_TRUE(history->SaveDay(Day("2026-11-02", 3), error));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock on the file and holds it until the rollback below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(history->SaveDay(Day("2026-11-02", 9), error));
  EXPECT_NE(error.find("برنامج آخر"), std::string::npos) << error;
  // The earlier three-lesson day stays readable while the other connection holds the write lock.
  EXPECT_EQ(history->LoadDay("2026-11-02").covers.size(), 3U) << "readers are not blocked";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Once the lock is released, the same save goes through and replaces the day whole.
  EXPECT_TRUE(history->SaveDay(Day("2026-11-02", 9), error)) << error;
  EXPECT_EQ(history->LoadDay("2026-11-02").covers.size(), 9U);
}


// Runs SQL on the file with SQLite's plain defaults, as another program (or an attacker) would.
void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  // Shows SQLite's error text when the statement fails; sqlite3_free accepts the null pointer left
  // when there is no message.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST_F(CoverHistoryTest, AnotherProgramHoldingTheFileIsWaitedForAndCalledBusyNeverDamaged) {
  // The window of a second program starting while the first makes the history: the file is
  // locked before the second has read its header. Made in the rollback journal, as a new file is.
  Sql(file, "PRAGMA journal_mode = DELETE; CREATE TABLE x(y)");
  sqlite3* first = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &first), SQLITE_OK);
  // The exclusive transaction with a pending insert keeps every other connection from reading the
  // file, even its header.
  ASSERT_EQ(sqlite3_exec(first, "BEGIN EXCLUSIVE; INSERT INTO x VALUES(1)", nullptr, nullptr, nullptr), SQLITE_OK);

  std::string error;
  // With only a 200 millisecond wait, the lock outlasts it and Open fails.
  EXPECT_EQ(TCoverHistory::Open(file, error, 200), nullptr);
  EXPECT_NE(error.find("مشغول"), std::string::npos) << error;
  // A file that cannot be read yet is not reported as damaged.
  EXPECT_EQ(error.find("تالف"), std::string::npos) << error;

  // Released within the wait: the second program opens as if it had come a moment later. The file
  // is then still another program's database, which is what it must say.
  std::thread release([first] {
    // The lock is dropped after 300 milliseconds, inside the 5000 millisecond wait of the open
    // below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(first, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  // Open now reads a file holding only table x and refuses it as a database that is not a history.
  EXPECT_EQ(TCoverHistory::Open(file, error, 5000), nullptr);
  // Joined before the connection is closed, so the thread's rollback has run first.
  release.join();
  sqlite3_close(first);
  EXPECT_NE(error.find("لبرنامج آخر"), std::string::npos) << error;
}

TEST_F(CoverHistoryTest, ReadingWritesNothingSoAReadOnlyHistoryCanBeRead) {
  {
    std::string error;
    ASSERT_TRUE(OpenOrFail()->SaveDay(Day("2026-11-02", 5), error)) << error;
  }
  // Back to the rollback journal, as a copy from another machine may be: reading must not switch it.
  Sql(file, "PRAGMA journal_mode = DELETE");
  // With read permission only, any attempt to write the file would fail.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = Bytes(file);
  std::string error;
  auto history = TCoverHistory::Open(file, error, 5000, THistoryAccess::Read);
  ASSERT_NE(history, nullptr) << error;
  EXPECT_EQ(history->LoadDay("2026-11-02").covers.size(), 5U);
  // Two of the five lessons (i = 0 and 3) are uncovered.
  EXPECT_EQ(history->Report("", "").uncovered.size(), 2U);
  history.reset();
  EXPECT_EQ(Bytes(file), before);
  // No write-ahead log appears, so reading left the journal mode as it was.
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  fs::permissions(file, fs::perms::owner_all);
}

TEST_F(CoverHistoryTest, APlantedFileWithObjectsOfItsOwnIsRefusedBeforeAnyOfThemRuns) {
  {
    std::string error;
    ASSERT_TRUE(OpenOrFail()->SaveDay(Day("2026-11-02", 5), error)) << error;
  }
  const std::string good = Bytes(file);
  // Each case adds one schema object, or one change, that the history itself never makes.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a trigger that rewrites covers",
       "CREATE TRIGGER t AFTER INSERT ON covers BEGIN UPDATE covers SET covering_teacher = 'x'; END"},
      {"a view that never ends",
       "CREATE VIEW v AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT n FROM r"},
      {"a table of its own", "CREATE TABLE extra(a)"},
      {"an index of its own", "CREATE INDEX by_teacher ON covers(covering_teacher)"},
      {"a table changed", "ALTER TABLE covers ADD COLUMN note TEXT"},
  };
  for (const auto& [name, sql] : cases) {
    SCOPED_TRACE(name);
    // Each case restarts from the saved bytes, and the -wal and -shm files are removed so that no
    // log left by an earlier case applies to them.
    WriteBytes(file, good);
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
    Sql(file, sql);
    const std::string before = Bytes(file);
    // Both access modes must refuse the file, and after both the bytes must be unchanged.
    for (THistoryAccess access : {THistoryAccess::Write, THistoryAccess::Read}) {
      std::string error;
      EXPECT_EQ(TCoverHistory::Open(file, error, 5000, access), nullptr);
      // Every planted object gets the same refusal wording.
      EXPECT_NE(error.find("ليس سجل احتياط"), std::string::npos) << error;
    }
    EXPECT_EQ(Bytes(file), before);
  }
}

TEST_F(CoverHistoryTest, ALinkToNowhereIsRefusedAndItsTargetNotMade) {
  const fs::path target = folder / "elsewhere" / "planted.db";
  fs::create_directories(target.parent_path());
  // The link points into an existing folder, at a file that does not exist yet.
  fs::create_symlink(target, file);
  for (THistoryAccess access : {THistoryAccess::Write, THistoryAccess::Read}) {
    std::string error;
    EXPECT_EQ(TCoverHistory::Open(file, error, 5000, access), nullptr);
    EXPECT_NE(error.find("رابط"), std::string::npos) << error;
    // Neither mode may follow the link and create its target.
    EXPECT_FALSE(fs::exists(target));
  }
}

TEST_F(CoverHistoryTest, AHistoryServesTheSchoolItWasMadeForAndIsKeptWhenAnotherStarts) {
  const THistorySchool a{"مدرسة الأمل", "جدة"};
  const THistorySchool b{"مدرسة النور", "جدة"};
  {
    auto history = OpenOrFail();
    // A history not yet bound to a school serves every school.
    EXPECT_TRUE(history->Serves(b)) << "a new history serves any school";
    std::string error;
    // KeepFor binds the history to school a.
    ASSERT_TRUE(history->KeepFor(a, error)) << error;
    ASSERT_TRUE(history->SaveDay(Day("2026-11-02", 4), error)) << error;
    EXPECT_TRUE(history->Serves(a));
    EXPECT_FALSE(history->Serves(b));
    // The same name with another city does not match, so both fields count.
    EXPECT_FALSE(history->Serves({a.name, "مكة"}));
  }
  std::string error;
  // SetAside moves the file away and returns its new path, which is empty on failure.
  const fs::path kept = TCoverHistory::SetAside(file, error);
  ASSERT_FALSE(kept.empty()) << error;
  EXPECT_FALSE(fs::exists(file));
  {
    auto fresh = OpenOrFail();
    EXPECT_TRUE(fresh->Dates().empty()) << "school B's history starts empty";
    EXPECT_FALSE(fresh->School().has_value());
  }
  // The set-aside file still opens read-only and still carries school a and its saved day.
  auto old = TCoverHistory::Open(kept, error, 5000, THistoryAccess::Read);
  ASSERT_NE(old, nullptr) << error;
  EXPECT_EQ(old->School(), a);
  EXPECT_EQ(old->LoadDay("2026-11-02").covers.size(), 4U);
  // A second setting-aside never overwrites the first.
  EXPECT_NE(TCoverHistory::SetAside(file, error), kept);
}

}  // namespace
}  // namespace vantorel
