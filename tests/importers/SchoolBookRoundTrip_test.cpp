// The school workbook written from a data set and read back gives the same data set, as .xlsx and
// as .csv files, on the sample school, on a generated school of 60 sections (with busy marks,
// closed periods of shifts, shared subjects and locked lessons) and on a school with rooms.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/cli/DumpJson.h"
#include "generator/SchoolGenerator.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/SectionCode.h"
#include "model/TimeTable.h"
#include "storage/DataFileRecords.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr";

class SchoolBookRoundTrip : public SchoolFixture {
 protected:
  void TearDown() override {
    fs::remove_all(fFolder);
    SchoolFixture::TearDown();
  }

  // Writes the data set's workbook to `name`, reads it into a new data set, and answers the dump.
  std::string RoundTrip(const std::string& name, bool sessionsAsSet) {
    std::string error;
    fs::create_directories(fFolder);
    const fs::path file = fFolder / name;
    EXPECT_TRUE(WriteSheetTables(SchoolBookTables(SchoolBookOfDataSet()), file, error)) << error;
    TSchoolBook book;
    TImportProblem problem;
    EXPECT_TRUE(ReadSchoolBookFile(file, TBookTarget::NewDataSet, book, problem)) << problem.english;
    const TBookApplyResult result = ApplySchoolBook(book, TBookTarget::NewDataSet);
    EXPECT_TRUE(result.applied) << result.problem.english;
    return Dump(sessionsAsSet);
  }

  // The dump; with `sessionsAsSet` the sessions list in a fixed order. A jointly taught assignment
  // makes its sessions anew when a teacher joins it, so where they stand in the list follows the
  // order its teachers were once entered in, which no file of names carries.
  static std::string Dump(bool sessionsAsSet) {
    // As the data file holds it: reading a file completes what it holds (the duty slots).
    tSchool& school = School();
    EXPECT_EQ(school.LoadFromBytes(WriteDataFileBytes(school, school.Header)), TLoadResult::Loaded);
    nlohmann::ordered_json dump = cli::DumpSchool(School());
    if (sessionsAsSet) {
      auto& sessions = dump["sessions"];
      std::stable_sort(sessions.begin(), sessions.end(),
                       [](const auto& a, const auto& b) { return a["element"] < b["element"]; });
    }
    return dump.dump(1);
  }

  // The first line where two dumps part, with what follows it: a full diff of dumps this long takes
  // minutes to print.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return {};
    const size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at);
    return "after line " + std::to_string(std::count(a.begin(), a.begin() + static_cast<long>(line), '\n')) + ":\n" +
           a.substr(line, 300) + "\n---- instead of ----\n" + b.substr(line, 300);
  }

  void ExpectRoundTrip(bool sessionsAsSet) {
    const std::string before = Dump(sessionsAsSet);
    for (const char* name : {"school.xlsx", "school-csv"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(FirstDifference(RoundTrip(name, sessionsAsSet), before), "");
    }
  }

  fs::path fFolder = UniqueTestFolder();
};

TEST_F(SchoolBookRoundTrip, SampleSchoolComesBackTheSame) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  // The sample file keeps derived marks ("all teachers busy", "no section here") from the order it
  // was built in, which the data set's own rules no longer give once every assignment is there; the
  // import makes them current, so they are made current here first.
  School().AdjustTeacherSchedules();
  UpdateAllBusyMarks();
  ExpectRoundTrip(/*sessionsAsSet=*/true);
}

TEST_F(SchoolBookRoundTrip, SectionsOfTheirOwnCodesKeepThem) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  School().SchoolRec().SetSectionCode(scCustom);
  for (int i = 0; i < School().SectionCount(); ++i) School().GetSection(i)->SetCode("شعبة " + std::to_string(i + 1));
  School().AdjustTeacherSchedules();
  UpdateAllBusyMarks();
  ExpectRoundTrip(/*sessionsAsSet=*/true);
}

TEST_F(SchoolBookRoundTrip, GeneratedSchoolOfSixtySectionsComesBackTheSame) {
  TSchoolShape shape;
  shape.sections = 60;
  shape.seed = 3;
  shape.sectionPeriods = 30;  // shifts: closed periods in every section
  shape.unavailablePerTeacher = 3;
  GenerateSchool(shape, School());
  ASSERT_GT(School().DonePeriodCount(), 0);
  ExpectRoundTrip(/*sessionsAsSet=*/false);
}

// Two of the three sections of a grade without pupils keep the mark, the third keeps its pupils; a
// school without the mark writes the grades' sheet without its column.
TEST_F(SchoolBookRoundTrip, SectionsWithoutPupilsComeBackTheSame) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  School().AdjustTeacherSchedules();
  UpdateAllBusyMarks();
  const auto gradeColumns = [] {
    return FindSheet(SchoolBookTables(SchoolBookOfDataSet()), "بيانات الصفوف والشُعب")->rows.at(0).size();
  };
  EXPECT_EQ(gradeColumns(), 7u);
  ASSERT_EQ(School().GetSection(2)->code(), "7/3");
  School().GetSection(0)->SetWithoutPupils(true);
  School().GetSection(2)->SetWithoutPupils(true);
  EXPECT_EQ(gradeColumns(), 8u);
  ExpectRoundTrip(/*sessionsAsSet=*/true);
}

// Rooms with a short code and seats, serving subjects, home rooms of sections (one shared by two),
// periods when a room cannot be used, and a lesson's room set by hand; a school without rooms
// writes no rooms' sheets.
TEST_F(SchoolBookRoundTrip, RoomsComeBackTheSame) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  School().AdjustTeacherSchedules();
  UpdateAllBusyMarks();
  const TSheetTables without = SchoolBookTables(SchoolBookOfDataSet());
  EXPECT_EQ(without.size(), 10u);
  EXPECT_EQ(FindSheet(without, "بيانات القاعات"), nullptr);

  tSchool& school = School();
  tRoom* lab = school.CreateRoom("مختبر العلوم");
  lab->SetCode("م1");
  lab->SetCapacity(28);
  lab->AddSubject(school.GetSubject(0));
  lab->AddSubject(school.GetSubject(1));
  lab->SetUnavailable(1, 1, true);
  lab->SetUnavailable(school.DayCount(), school.DayLen(), true);
  tRoom* home = school.CreateRoom("القاعة 7");
  home->SetCapacity(35);
  school.GetSection(0)->SetHomeRoom(home);
  school.GetSection(1)->SetHomeRoom(home);
  school.GetSection(2)->SetHomeRoom(school.CreateRoom("القاعة 8"));
  tRoom* spare = school.CreateRoom("قاعة احتياط");
  spare->SetUnavailable(2, 3, true);
  // A placed lesson whose room was set by hand keeps it.
  tHour* lesson = school.GetElement(0)->GetMyHour(0);
  std::string why;
  for (int cell = 0; cell < school.DayCount() * school.DayLen() && !lesson->done(); ++cell)
    lesson->place(cell / school.DayLen() + 1, cell % school.DayLen() + 1, why);
  ASSERT_TRUE(lesson->done()) << why;
  lesson->SetRoom(spare, true);
  ExpectRoundTrip(/*sessionsAsSet=*/true);
  EXPECT_EQ(School().RoomsCount(), 4);
  EXPECT_EQ(School().GetSubject(0)->MaxHalls(), 1) << "a subject's rooms are its named ones";
}

// A workbook brought into the current data set that closes a cell where a lesson stands takes the
// lesson out, as closing it in the window does: what the import counts is what the file holds.
TEST_F(SchoolBookRoundTrip, ClosingACellOfAPlacedLessonTakesTheLessonOut) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  ASSERT_TRUE(School().DataOk());
  School().RunAll();
  TSchoolBook book = SchoolBookOfDataSet();
  ASSERT_FALSE(book.lessons.empty());
  const TBookLesson lesson = book.lessons.front();
  book.lessons.clear();  // the workbook places nothing: the lessons stay where the data set has them
  book.closed.push_back({0, lesson.section, lesson.day, lesson.period});
  const int placedBefore = School().DonePeriodCount();
  const TBookApplyResult result = ApplySchoolBook(book, TBookTarget::CurrentDataSet);
  ASSERT_TRUE(result.applied) << result.problem.english;
  const int placed = School().DonePeriodCount();
  EXPECT_LT(placed, placedBefore);
  tSchool& school = School();
  ASSERT_EQ(school.LoadFromBytes(WriteDataFileBytes(school, school.Header)), TLoadResult::Loaded);
  EXPECT_EQ(School().DonePeriodCount(), placed) << "a lesson counted on a closed cell is dropped by the next read";
}

}  // namespace
}  // namespace vantorel
