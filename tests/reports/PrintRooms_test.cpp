// Rooms on the printed pages: the room under each lesson of the teachers' and sections' timetables
// when the print window asks for it, and a page per room.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrintRecorder.h"
#include "PrintTestSchool.h"
#include "reports/print/PrintJob.h"
#include "reports/print/RoomTimetablePrintout.h"
#include "reports/print/TimetablePrintout.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

class PrintRoomsTest : public SchoolFixture {
 protected:
  void BuildSchool(bool withRooms) {
    ResetSchool();
    BuildPrintTestSchool(b);
    if (withRooms) AddPrintTestRooms(b);
  }
  std::string Code() const { return School().Sections()[0]->code(); }

  SchoolBuilder b;
};

// The rooms change nothing the person did not ask for: a school with rooms printed without the
// option, and a school without rooms printed with it, draw what they always drew.
TEST_F(PrintRoomsTest, WithoutTheOptionOrWithoutRoomsThePagesAreTheGoldenOnes) {
  const struct {
    const char* name;
    bool rooms;
    bool option;
  } schools[] = {{"rooms, option off", true, false}, {"no rooms, option on", false, true}};
  const struct {
    TPrintKind kind;
    const char* file;
  } kinds[] = {{TPrintKind::TeacherTimetables, "print_teachers.txt"},
               {TPrintKind::SectionTimetables, "print_sections.txt"}};
  for (const auto& s : schools) {
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(s.name) + " " + k.file);
      BuildSchool(s.rooms);
      auto printout = MakePrintout(k.kind, {.showRooms = s.option});
      const std::filesystem::path golden = std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "reports/golden" / k.file;
      EXPECT_EQ(DrawAllPages(*printout, {450, 420, false}).Text(), ReadFileBytes(golden));
    }
  }
}

// With the option, a day row is two lines high: the lesson above, its room below, each line in its
// own half of the cell. RowH 20; W = (2000 - 20) / 4 = 495, R = 1990: period 1 spans 1000..1495,
// period 2 505..1000; the block's days start at 70 + 3 * 20 = 130, 40 high each.
TEST_F(PrintRoomsTest, TheRoomIsTheSecondLineOfEveryLessonCell) {
  BuildSchool(true);
  const TPaperSize paper{2000, 1000, false};
  TTimetablePrintout sections(TTimetablePrintout::Owners::Sections, false, true);
  const TRecordingCanvas page = DrawAllPages(sections, paper);
  EXPECT_EQ(sections.LinesPerDay(), 2);
  EXPECT_EQ(page.CountWith("rect 1000,130 1495,170"), 1) << page.Text();
  EXPECT_EQ(page.CountWith("text 1000,130 1495,150 centre 'رياضيات'"), 1);
  EXPECT_EQ(page.CountWith("text 1000,150 1495,170 centre 'س7'"), 1);  // the short code
  EXPECT_EQ(page.CountWith("text 505,170 1000,190 centre 'علوم'"), 1);
  EXPECT_EQ(page.CountWith("text 505,190 1000,210 centre 'مختبر العلوم'"), 1);
  // The day names span both lines.
  EXPECT_EQ(page.CountWith("rect 1495,130 1990,170"), 1);

  // Teachers: both teachers of the shared science name the laboratory; the subject stays beside the
  // section when asked for too.
  auto teachers = MakePrintout(TPrintKind::TeacherTimetables, {.showSubject = true, .showRooms = true});
  const TRecordingCanvas teacherPages = DrawAllPages(*teachers, paper);
  EXPECT_EQ(teacherPages.CountWith("'مختبر العلوم'"), 2) << teacherPages.Text();
  EXPECT_EQ(teacherPages.CountWith("'س7'"), 1);
  EXPECT_EQ(teacherPages.CountWith("'" + Code() + " رياضيات'"), 1);
}

// Two lines a day make a block taller: fewer of them fit a page. RowH 20; a page of 320 holds
// (320 - 20) / 20 = 15 lines, 12 below the header: with 2 days, blocks of 6 lines (2 a page) or of
// 8 lines (1 a page) for the 3 teachers.
TEST_F(PrintRoomsTest, TallerBlocksMeanFewerAPage) {
  BuildSchool(true);
  for (const bool rooms : {false, true}) {
    SCOPED_TRACE(rooms);
    TTimetablePrintout teachers(TTimetablePrintout::Owners::Teachers, false, rooms);
    DrawAllPages(teachers, {450, 320, false});
    EXPECT_EQ(teachers.BlocksPerPage(), rooms ? 1 : 2);
    EXPECT_EQ(teachers.PageCount(), rooms ? 3 : 2);
  }
}

// A room's week on a page of its own: RowH 20, the days from 130, each 100 high (five lines at most:
// the page offers (1000 - 10 - 130) / 2 = 430). A cell's three lines share its height.
TEST_F(PrintRoomsTest, EachRoomHasAPageWithItsLessonsAndItsUnavailablePeriods) {
  BuildSchool(true);
  TRoomTimetablePrintout rooms;
  const TRecordingCanvas canvas = DrawAllPages(rooms, {2000, 1000, false});
  ASSERT_EQ(rooms.PageCount(), 2);
  EXPECT_EQ(rooms.DayHeight(), 100);
  EXPECT_EQ(canvas.CountWith("new page"), 1);
  EXPECT_EQ(canvas.CountWith("الصفحة 2"), 1);
  const std::string text = canvas.Text();
  const size_t secondPage = text.find("new page");

  // The home room: the mathematics at day 1 period 1, section, subject and teacher.
  const std::string first = text.substr(0, secondPage);
  EXPECT_NE(first.find("right 'القاعة : قاعة السابع (س7)'"), std::string::npos) << first;
  EXPECT_NE(first.find("text 1000,130 1495,163 centre '" + Code() + "'"), std::string::npos) << first;
  EXPECT_NE(first.find("text 1000,163 1495,196 centre 'رياضيات'"), std::string::npos);
  EXPECT_NE(first.find("text 1000,196 1495,230 centre 'أحمد'"), std::string::npos);
  EXPECT_EQ(first.find("zigzag"), std::string::npos);

  // The laboratory: the shared science at day 2 period 2 with both its teachers, the busy mark where
  // it cannot be used, and its seats and subject in the title.
  const std::string second = text.substr(secondPage);
  EXPECT_NE(second.find("right 'القاعة : مختبر العلوم    المقاعد: 24    المواد: علوم'"), std::string::npos) << second;
  EXPECT_NE(second.find("text 505,296 1000,330 centre 'أحمد+سالم'"), std::string::npos) << second;
  EXPECT_NE(second.find("zigzag 505,130 1000,230"), std::string::npos);
  EXPECT_EQ(second.find("رياضيات"), std::string::npos);
}

TEST_F(PrintRoomsTest, RoomPagesNeedRoomsAndAPaperTallEnoughForThreeLinesADay) {
  BuildSchool(false);
  TRoomTimetablePrintout none;
  TRecordingCanvas measure;
  EXPECT_EQ(none.Layout({2000, 1000, false}, measure), "");
  EXPECT_EQ(none.PageCount(), 0);  // the print job says there is nothing to print

  BuildSchool(true);
  TRoomTimetablePrintout rooms;
  // Days from 130 and 10 of margin below: two days of 3 lines of 20 need a page of 260.
  EXPECT_EQ(rooms.Layout({2000, 260, false}, measure), "");
  EXPECT_EQ(rooms.DayHeight(), 60);
  EXPECT_EQ(rooms.Layout({2000, 259, false}, measure), "الصفحة أصغر من أن يتسع فيها جدول قاعة واحدة. اختر ورقاً أكبر.");
  EXPECT_EQ(rooms.PageCount(), 0);
}

}  // namespace
}  // namespace vantorel
