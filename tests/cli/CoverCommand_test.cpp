// The daily cover from the command line where the data do not say plainly what is meant: two
// teachers of one name, and a history made for another school than the data file now holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/cli/CliArgs.h"
#include "app/cli/Commands.h"
#include "history/CoverHistory.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel::cli {
namespace {

namespace fs = std::filesystem;

// The date given to --date in every run. With first day 2, day 1 of the school week is a Sunday.
constexpr const char* kSunday = "2026-12-13";

// The fixture builds one section taught by two teachers, each with a different subject. Their
// names differ until a test makes them the same.
class CoverCommand : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // The folder is created before the school is built.
    fs::create_directories(fFolder);
    b.Days(5, 6).Subject("علوم").Subject("رياضيات").Teacher("سالم").Teacher("سالم الثاني").Grade("g", 1);
    b.Assign("سالم", "علوم", b.Section("g", 1), 2);
    b.Assign("سالم الثاني", "رياضيات", b.Section("g", 1), 2);
    school().SchoolRec().SetFirstDay(2);  // day 1 is a Sunday
  }
  void TearDown() override {
    fs::remove_all(fFolder);
    SchoolFixture::TearDown();
  }
  // Most tests save the built school first, because the commands read it back from fFile.
  void Save() { ASSERT_TRUE(school().SaveToFile(fFile)); }

  struct Outcome {
    int exit;
    std::string err;
  };
  // Calls a command function directly with the argv the program would receive, with "cover" and
  // the data file already in front of the test's words. ResetSchoolData clears the fixture's
  // school in memory, so the command loads the file itself. Stdout is discarded and stderr is
  // returned.
  Outcome Run(int (*command)(const CliArgs&), std::vector<std::string> words) {
    words.insert(words.begin(), {"vantorel-cli", "cover", fFile.string()});
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    const CliArgs args(static_cast<int>(argv.size()), argv.data(), {"--confirm", "--new-history", "--json"});
    ResetSchoolData();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit = command(args);
    testing::internal::GetCapturedStdout();
    return {exit, testing::internal::GetCapturedStderr()};
  }

  SchoolBuilder b;
  fs::path fFolder = UniqueTestFolder();
  fs::path fFile = fFolder / "school.vtr";
  // The history file is derived from the data file the same way the command derives it, so the
  // tests check the file the command uses.
  fs::path fHistory = TCoverHistory::BesideDataFile(fFile);
};

TEST_F(CoverCommand, AnAbsentNameTwoTeachersBearIsRefusedWithBothOfThem) {
  // Gives the two teachers one name, so the name passed to --absent matches both of them.
  school().GetTeacher(1)->SetName("سالم");
  Save();
  const Outcome outcome = Run(RunCover, {"--date", kSunday, "--absent", "سالم", "--confirm"});
  EXPECT_EQ(outcome.exit, kExitRefused);
  EXPECT_NE(outcome.err.find("2 teachers are named \"سالم\""), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("list position 1 (علوم)"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("list position 2 (رياضيات)"), std::string::npos) << outcome.err;
  // The refusal comes before any decision is saved, so no history file appears.
  EXPECT_FALSE(fs::exists(fHistory)) << "nothing was decided";
}

TEST_F(CoverCommand, AHistoryMadeForSchoolAIsNotUsedWithSchoolBAndIsKept) {
  school().SchoolRec().SetName("مدرسة الأمل");
  Save();
  // This first run creates the history, bound to school A.
  ASSERT_EQ(Run(RunCover, {"--date", kSunday, "--absent", "سالم", "--confirm"}).exit, kExitDone);
  const std::string historyOfA = ReadFileBytes(fHistory);

  // The data file now holds another school.
  ASSERT_EQ(school().LoadFromFile(fFile), TLoadResult::Loaded);
  school().SchoolRec().SetName("مدرسة النور");
  Save();
  // Both with and without --confirm, the cover is refused with kExitFile. The message names the
  // school the history belongs to and points to --new-history.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--date", kSunday, "--absent", "سالم"},
        std::vector<std::string>{"--date", kSunday, "--absent", "سالم", "--confirm"}}) {
    const Outcome outcome = Run(RunCover, words);
    EXPECT_EQ(outcome.exit, kExitFile);
    EXPECT_NE(outcome.err.find("مدرسة الأمل"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("--new-history"), std::string::npos) << outcome.err;
  }
  // The report over a mismatched history is refused the same way.
  EXPECT_EQ(Run(RunCoverReport, {}).exit, kExitFile);
  EXPECT_EQ(ReadFileBytes(fHistory), historyOfA) << "school B's days are not mixed into A's history";

  // With --new-history, the old history is kept under the name ".1.old" and a new one is started
  // for school B. The checks below open both files to read them.
  ASSERT_EQ(Run(RunCover, {"--date", kSunday, "--absent", "سالم الثاني", "--confirm", "--new-history"}).exit,
            kExitDone);
  std::string error;
  const auto kept = TCoverHistory::Open(fHistory.string() + ".1.old", error, 5000, THistoryAccess::Read);
  ASSERT_NE(kept, nullptr) << error;
  EXPECT_EQ(kept->School()->name, "مدرسة الأمل");
  EXPECT_EQ(kept->LoadDay(kSunday).absences.at(0).teacher, "سالم");
  const auto fresh = TCoverHistory::Open(fHistory, error, 5000, THistoryAccess::Read);
  ASSERT_NE(fresh, nullptr) << error;
  EXPECT_EQ(fresh->School()->name, "مدرسة النور");
  EXPECT_EQ(fresh->LoadDay(kSunday).absences.at(0).teacher, "سالم الثاني");
}

TEST_F(CoverCommand, AReportOfNamesThatAreNotUtf8IsStillWritten) {
  Save();
  {
    std::string error;
    auto history = TCoverHistory::Open(fHistory, error);
    ASSERT_NE(history, nullptr) << error;
    // A day is saved whose names and codes are not valid UTF-8. The JSON report must still be
    // written, with exit kExitDone.
    ASSERT_TRUE(history->SaveDay({kSunday, "\xFF", {{"\xC3(", 0, 0, ""}}, {{1, "g1", "\xE2\x82", "\xC3(", "", "none"}}},
                                 error))
        << error;
  }
  EXPECT_EQ(Run(RunCoverReport, {"--json"}).exit, kExitDone);
}

}  // namespace
}  // namespace vantorel::cli
