// The command line's sheet-export, sheet-import and import-fet: what they write, and that a refused
// import leaves the output file as it was.
#include "app/cli/SheetCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/cli/CliArgs.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel::cli {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr";

// Each test gets its own folder, made in SetUp and removed in TearDown, for the files the commands
// read and write.
class SheetCommands : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    fs::create_directories(fFolder);
  }
  void TearDown() override {
    fs::remove_all(fFolder);
    SchoolFixture::TearDown();
  }
  struct Outcome {
    int exit;
    std::string err;
  };
  // Puts a program name and a command word in front as argv[0] and argv[1]. The pointers point
  // into `words`, which outlives `args` in this call.
  Outcome Run(int (*command)(const CliArgs&), std::vector<std::string> words) {
    words.insert(words.begin(), {"vantorel-cli", "command"});
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    const CliArgs args(static_cast<int>(argv.size()), argv.data(), {"--empty"});
    // Each command starts from a fresh school, so a run never sees what the test or an earlier run
    // loaded.
    ResetSchool();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int exit = -1;
    std::exception_ptr thrown;
    try {
      exit = command(args);
    } catch (...) {
      thrown = std::current_exception();
    }
    // Standard output is read only to end its capture; the tests check only the exit code and
    // standard error.
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    if (thrown) std::rethrow_exception(thrown);
    return {exit, err};
  }
  std::string Path(const char* name) const { return (fFolder / name).string(); }

  fs::path fFolder = UniqueTestFolder();
};

// Export and import of the sample, the empty template written as a folder of one .csv file per
// sheet, and a one-sheet import into an existing data file.
TEST_F(SheetCommands, ExportImportAndTheTemplate) {
  EXPECT_EQ(Run(RunSheetExport, {kSample.string(), "-o", Path("school.xlsx")}).exit, kExitDone);
  EXPECT_EQ(Run(RunSheetImport, {Path("school.xlsx"), "-o", Path("school.vtr")}).exit, kExitDone);
  EXPECT_EQ(Run(RunSheetExport, {"--empty", "-o", Path("template")}).exit, kExitDone);
  EXPECT_TRUE(fs::exists(fs::path(Path("template")) / "بيانات المعلمين.csv"));
  // A workbook of one sheet adds a teacher to the school and changes another's load.
  WriteFileBytes(fs::path(Path("more")) / "بيانات المعلمين.csv",
                 "اسم المعلم,النصاب,الاختصاص\nمعلم جديد,4,الرياضيات\nأحمد الخطيب,12\n");
  // The folder holds only the teachers' sheet; it is brought into school.vtr and the result is
  // written to joined.vtr.
  EXPECT_EQ(Run(RunSheetImport, {Path("more"), "--into", Path("school.vtr"), "-o", Path("joined.vtr")}).exit,
            kExitDone);
  ASSERT_EQ(School().LoadFromFile(Path("joined.vtr")), TLoadResult::Loaded);
  // The sample's teachers plus the new one, which comes last at index 20.
  EXPECT_EQ(School().TeacherCount(), 21);
  // The test expects the first teacher's load to be the 12 given for أحمد الخطيب.
  EXPECT_EQ(School().GetTeacher(0)->TotalHours(), 12);
  EXPECT_EQ(School().GetTeacher(20)->name(), "معلم جديد");
  // The sample file and --empty together are a usage error, thrown, not given as an exit code.
  EXPECT_THROW(Run(RunSheetExport, {kSample.string(), "--empty", "-o", Path("t.xlsx")}), CliUsageError);
}

// A refused import must not touch an output file that already exists.
TEST_F(SheetCommands, ARefusedImportLeavesTheOutputAsItWas) {
  ASSERT_EQ(Run(RunSheetExport, {"--empty", "-o", Path("template")}).exit, kExitDone);
  // Period 12 is past the range 1 to 11 in the message.
  WriteFileBytes(fs::path(Path("template")) / "انشغال المعلمين.csv", "المعلم,اليوم,الحصة\nأحمد الخطيب,الأحد,12\n");
  WriteFileBytes(Path("out.vtr"), "the file as it was");
  // Writes to out.vtr, which already holds a known text.
  const Outcome outcome = Run(RunSheetImport, {Path("template"), "-o", Path("out.vtr")});
  // A refused import exits with kExitFile.
  EXPECT_EQ(outcome.exit, kExitFile);
  EXPECT_NE(outcome.err.find(": not imported: sheet \"انشغال المعلمين\", row 2, column \"الحصة\": 12 is out of "
                             "range: write a number from 1 to 11"),
            std::string::npos)
      << outcome.err;
  // The file keeps its bytes exactly.
  EXPECT_EQ(ReadFileBytes(Path("out.vtr")), "the file as it was");
}

// Three mistakes in three sheets: the message names all three, each on its own line.
TEST_F(SheetCommands, ARefusedImportTellsEveryMistakeAtOnce) {
  ASSERT_EQ(Run(RunSheetExport, {"--empty", "-o", Path("template")}).exit, kExitDone);
  const fs::path folder = Path("template");
  // Row 2: period 12 is out of range.
  WriteFileBytes(folder / "انشغال المعلمين.csv", "المعلم,اليوم,الحصة\nأحمد الخطيب,الأحد,12\n");
  WriteFileBytes(folder / "توزيع المعلمين على الشُعب.csv",
                 "المعلم,المادة,الشعبة\nأحمد الخطيب,الرياضيات,7/1\nسالم,الرياضيات,7/2\n");
  // Row 3 gives Friday, which is not a school day; row 2 is accepted.
  WriteFileBytes(folder / "الحصص المغلقة.csv", "الشعبة,اليوم,الحصة\n7/2,الخميس,7\n7/2,الجمعة,7\n");
  const Outcome outcome = Run(RunSheetImport, {Path("template"), "-o", Path("out.vtr")});
  EXPECT_EQ(outcome.exit, kExitFile);
  // One line on standard error: the program name, the folder and "not imported". The three
  // mistakes follow in sheet order, each ending in a newline.
  EXPECT_EQ(outcome.err,
            "vantorel-cli: " + Path("template") +
                ": not imported: sheet \"انشغال المعلمين\", row 2, column \"الحصة\": 12 is out of range: write a "
                "number from 1 to 11\n"
                "sheet \"توزيع المعلمين على الشُعب\", row 3, column \"المعلم\": there is no teacher named \"سالم\" "
                "(sheet \"بيانات المعلمين\")\n"
                "sheet \"الحصص المغلقة\", row 3, column \"اليوم\": \"الجمعة\" is not a school day: write a day's "
                "name or its number from 1 to 5\n");
  // With the import refused, no output file is written at all.
  EXPECT_FALSE(fs::exists(Path("out.vtr")));
}

// A small FET file with one of each record, a building, and one time constraint; the import goes
// through and reports on standard error what it left out and what it kept.
TEST_F(SheetCommands, ImportFetSaysWhatItLeftOut) {
  WriteFileBytes(Path("school.fet"),
                 "<fet><Days_List><Day><Name>1</Name></Day></Days_List><Hours_List><Hour><Name>1</Name></Hour>"
                 "</Hours_List><Subjects_List><Subject><Name>s</Name></Subject></Subjects_List><Teachers_List>"
                 "<Teacher><Name>t</Name></Teacher></Teachers_List><Students_List><Year><Name>y</Name></Year>"
                 "</Students_List><Activities_List><Activity><Teacher>t</Teacher><Subject>s</Subject><Students>y"
                 "</Students><Duration>1</Duration><Id>1</Id><Active>true</Active></Activity></Activities_List>"
                 "<Buildings_List><Building><Name>b</Name></Building></Buildings_List>"
                 "<Rooms_List><Room><Name>r</Name></Room></Rooms_List><Time_Constraints_List>"
                 "<ConstraintStudentsEarlyMaxBeginningsAtSecondHour><Weight_Percentage>100</Weight_Percentage>"
                 "</ConstraintStudentsEarlyMaxBeginningsAtSecondHour></Time_Constraints_List></fet>");
  const Outcome outcome = Run(RunImportFet, {Path("school.fet"), "-o", Path("school.vtr")});
  // Leaving parts out does not fail the import.
  EXPECT_EQ(outcome.exit, kExitDone);
  // What was left out, then the rules a goal here keeps.
  EXPECT_EQ(outcome.err,
            "vantorel-cli: not imported: 1 x buildings\n"
            "vantorel-cli: kept: 1 x ConstraintStudentsEarlyMaxBeginningsAtSecondHour (a goal: the compaction pass "
            "brings the late starts down)\n");
  // The one activity becomes one period, and the one room is kept.
  ASSERT_EQ(School().LoadFromFile(Path("school.vtr")), TLoadResult::Loaded);
  EXPECT_EQ(School().TotalPeriodCount(), 1);
  EXPECT_EQ(School().RoomsCount(), 1);
}

}  // namespace
}  // namespace vantorel::cli
