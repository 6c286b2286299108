#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "PrintRecorder.h"
#include "PrintTestSchool.h"
#include "model/Grade.h"
#include "reports/print/PrintJob.h"
#include "reports/print/SchoolTablePrintout.h"
#include "reports/print/TimetablePrintout.h"
#include "base/Setting.h"
#include "model/Section.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

class PrintLayoutTest : public SchoolFixture {
 protected:
  static TRecordingCanvas AllPages(TPrintout& printout, const TPaperSize& paper) {
    return DrawAllPages(printout, paper);
  }

  SchoolBuilder b;
};

// Every drawing call of the three printouts of the small school, on a paper narrow enough to cut
// the school table into two day groups and low enough to put two timetables on a page.
// VANTOREL_UPDATE_GOLDEN=1 rewrites the files; a changed file is then read and committed.
TEST_F(PrintLayoutTest, ThreePrintoutsOfASmallSchoolDrawAsTheGoldenFiles) {
  BuildPrintTestSchool(b);
  const TPaperSize paper{450, 420, false};
  const struct {
    TPrintKind kind;
    const char* file;
    int pages;
  } cases[] = {
      {TPrintKind::TeacherTimetables, "print_teachers.txt", 2},
      {TPrintKind::SectionTimetables, "print_sections.txt", 1},
      {TPrintKind::SchoolTimetable, "print_school.txt", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto printout = MakePrintout(c.kind);
    const std::string drawn = AllPages(*printout, paper).Text();
    EXPECT_EQ(printout->PageCount(), c.pages);
    const std::filesystem::path golden = std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "reports/golden" / c.file;
    if (std::getenv("VANTOREL_UPDATE_GOLDEN") != nullptr) WriteFileBytes(golden, drawn);
    EXPECT_EQ(drawn, ReadFileBytes(golden));
  }
}

TEST_F(PrintLayoutTest, BusyTeacherShowsTheZigzagAndTheDutyOnlyInTheSchoolTable) {
  BuildPrintTestSchool(b);
  const TPaperSize paper{800, 1000, false};
  TTimetablePrintout teachers(TTimetablePrintout::Owners::Teachers);
  const TRecordingCanvas own = AllPages(teachers, paper);
  TSchoolTablePrintout school;
  const TRecordingCanvas table = AllPages(school, paper);

  // سالم, busy at day 2 period 1: the cell of period 1 in day 2's row of his own block (the second
  // block; RowH 20, blocks of 6 rows from y 70) and in his row of the school table.
  // Own timetable: W = (800 - 20) / 4 = 195, R = 790; period 1 spans 400..595, day 2 is row 4.
  EXPECT_EQ(own.CountWith("zigzag"), 1);
  EXPECT_EQ(own.CountWith("zigzag 400,270 595,290"), 1) << own.Text();
  EXPECT_EQ(table.CountWith("zigzag"), 1);
  EXPECT_EQ(own.CountWith("احتياط"), 0);
  EXPECT_EQ(table.CountWith("'احتياط'"), 1);
}

TEST_F(PrintLayoutTest, ThirtyOneTeachersAtThirtyRowsAPageMakeTwoRowPagesPerDayGroup) {
  b.Days(5, 7);
  for (int i = 1; i <= 31; ++i) b.Teacher("t" + std::to_string(i));
  TSchoolTablePrintout school;
  // RowH 20, rows from y 90: (710 - 20 - 90) / 20 = 30 rows a page. The names are 3 characters
  // at most, so the fixed columns take 24 + 34 + 24 + 24 = 106; a day is 7 cells of 64 = 448.
  // Width 1000 leaves 980: one day on the first page, two on the later ones.
  const TPaperSize paper{1000, 710, false};
  const TRecordingCanvas canvas = AllPages(school, paper);
  EXPECT_EQ(school.RowsPerPage(), 30);
  EXPECT_EQ(school.RowPages(), 2);
  ASSERT_EQ(school.DayGroups().size(), 3u);
  EXPECT_EQ(school.DayGroups()[0].dayCount, 1);
  EXPECT_EQ(school.DayGroups()[1].dayCount, 2);
  EXPECT_EQ(school.DayGroups()[2].dayCount, 2);
  EXPECT_EQ(school.PageCount(), 6);
  // Without sections the cells are as wide as the substitute duty's word (6 characters + 4): the
  // first day's heading spans 7 of them, from the fixed columns' left side at 990 - 106, on both
  // row pages of the first day group.
  EXPECT_EQ(canvas.CountWith("rect 436,50 884,70"), 2);

  // Page a shows day group (a - 1) / 2 and the rows from ((a - 1) mod 2) * 30: the second page of
  // each group holds teacher 31 alone. The number column stays at the right edge on every page;
  // the names only on the first day group.
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    TRecordingCanvas one;
    school.DrawPage(one, page);
    const bool secondRowPage = page % 2 == 0;
    EXPECT_EQ(one.CountWith("rect 966,"), secondRowPage ? 1 : 30);
    EXPECT_EQ(one.CountWith(secondRowPage ? "text 966,90 990,110 centre '31'" : "text 966,90 990,110 centre '1'"), 1);
    EXPECT_EQ(one.CountWith("'t1'"), page == 1 ? 1 : 0);
  }
  EXPECT_EQ(canvas.CountWith("new page"), 5);
}

// The header's first line is the school's own address or nothing; the school's name is not preceded
// by «مدرسة» when it begins with the word.
TEST_F(PrintLayoutTest, TheHeaderCarriesTheSchoolsOwnAddressAndNamesTheSchoolOnce) {
  BuildPrintTestSchool(b);
  const TPaperSize paper{800, 1000, false};
  TTimetablePrintout sections(TTimetablePrintout::Owners::Sections);
  EXPECT_EQ(AllPages(sections, paper).CountWith("text 0,10 800,26"), 0);
  SchoolWebAddress = "https://alnoor.example";
  const TRecordingCanvas withAddress = AllPages(sections, paper);
  SchoolWebAddress.clear();
  EXPECT_EQ(withAddress.CountWith("text 0,10 800,26 centre 'https://alnoor.example'"), 1) << withAddress.Text();
  EXPECT_EQ(withAddress.CountWith("vantorel.example"), 0);

  const struct {
    const char* name;
    const char* header;
  } cases[] = {
      {"النور", "جدول الحصص الأسبوعي لمدرسة النور"},
      {"مدرسة الفاروق", "جدول الحصص الأسبوعي لمدرسة الفاروق"},
      {" مدرسة الفاروق", "جدول الحصص الأسبوعي لمدرسة الفاروق"},
      {"المدرسة الأهلية", "جدول الحصص الأسبوعي لمدرسة المدرسة الأهلية"},  // only the bare word is dropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TimetableOfSchoolText(c.name), c.header);
  }
}

// A teacher of two subjects tells his lessons apart when the print window asks for the subject.
TEST_F(PrintLayoutTest, TeachersTimetablesNameTheSubjectOnlyWhenAskedTo) {
  BuildPrintTestSchool(b);
  const TPaperSize paper{2000, 1000, false};
  for (const bool withSubject : {false, true}) {
    SCOPED_TRACE(withSubject);
    auto printout = MakePrintout(TPrintKind::TeacherTimetables, {.showSubject = withSubject});
    const TRecordingCanvas canvas = AllPages(*printout, paper);
    const std::string code = School().Sections()[0]->code();
    EXPECT_EQ(canvas.CountWith("'" + code + " رياضيات'"), withSubject ? 1 : 0) << canvas.Text();
    EXPECT_EQ(canvas.CountWith("'" + code + " علوم'"), withSubject ? 2 : 0);  // both teachers of the shared lesson
  }
}

// The number column is as wide as the largest number it shows (not only "23"), so three-digit
// numbers are not cut to two.
TEST_F(PrintLayoutTest, ThreeDigitTeacherNumbersKeepAllTheirDigits) {
  b.Days(5, 7);
  for (int i = 1; i <= 100; ++i) b.Teacher("t" + std::to_string(i));
  TSchoolTablePrintout school;
  const TPaperSize paper{2000, 3000, false};
  TRecordingCanvas canvas;
  ASSERT_EQ(school.Layout(paper, canvas), "");
  school.DrawPage(canvas, 1);
  // Number: 3 characters + 4 = 34, from 1990.
  EXPECT_EQ(canvas.CountWith("text 1956,2070 1990,2090 centre '100'"), 1);
}

// One long teacher name or grade code neither refuses the paper nor crowds the week off it: its
// column keeps room for a whole day and the text is cut with an ellipsis.
TEST_F(PrintLayoutTest, ALongNameOrCodeIsCutWithAnEllipsisAndThePaperStillServes) {
  const std::string longText(3000, 'w');
  for (const bool longName : {true, false}) {
    SCOPED_TRACE(longName ? "teacher name" : "grade code");
    ResetSchool();
    SchoolBuilder builder;
    builder.Days(5, 7).Subject("math").Teacher(longName ? longText : "zaid", 20).Grade("g1", 1);
    if (!longName) School().Grades()[0]->SetCode(longText);
    builder.Assign(longName ? longText : "zaid", "math", builder.Section("g1", 1), 4);
    School().DataOk();
    School().RunAll();
    TSchoolTablePrintout school;
    const TPaperSize paper{1000, 710, true};
    const TRecordingCanvas canvas = AllPages(school, paper);
    ASSERT_FALSE(school.DayGroups().empty());
    EXPECT_EQ(school.DayGroups()[0].firstDay, 1);
    EXPECT_GE(canvas.CountWith("www\u2026'"), longName ? 1 : 4);
    EXPECT_EQ(canvas.CountWith(longText), 0);
    // Every rectangle stays on the paper.
    for (const std::string& call : canvas.Calls()) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(call.c_str(), "rect %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4) continue;
      EXPECT_GE(x1, 0) << call;
      EXPECT_LE(x2, paper.width) << call;
    }
  }
}

}  // namespace
}  // namespace vantorel
