// The day's cover sheet and slips, laid out on a recording canvas: every lesson on exactly one sheet
// page, every covering teacher on exactly one slip, no slip past the paper's end, a paper too
// narrow for the table refused, and in a school with rooms each lesson's room beside its subject.
#include "reports/print/CoverSheetPrintout.h"

#include <gtest/gtest.h>

#include "PrintRecorder.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "support/RoomsSchool.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

class CoverSheetPrintoutTest : public SchoolFixture {
 protected:
  // A teaches a section of its own in each of the 7 periods of the one day; C1..C3 are free.
  void SetUp() override {
    SchoolFixture::SetUp();
    SchoolBuilder b;
    b.Days(1, 7).Grade("g", 7).Subject("math").Teacher("A");
    for (const char* name : {"C1", "C2", "C3"}) b.Teacher(name);
    for (int p = 1; p <= 7; ++p) b.Place(b.Assign("A", "math", b.Section("g", p), 1), 1, p);
    fCover = std::make_unique<TDailyCover>(1, std::vector<TAbsence>{{School().GetTeacher(0), 0, 0, ""}},
                                           TCoverTally{}, 3);
    fCover->Propose();
  }
  // The pages drawn one by one, each on its own canvas.
  std::vector<TRecordingCanvas> Draw(const TCoverSheetPrintout& printout) {
    std::vector<TRecordingCanvas> pages(static_cast<size_t>(printout.PageCount()));
    for (int page = 1; page <= printout.PageCount(); ++page) printout.DrawPage(pages[static_cast<size_t>(page - 1)], page);
    return pages;
  }
  std::unique_ptr<TDailyCover> fCover;
};

TEST_F(CoverSheetPrintoutTest, EveryLessonOnOneSheetPageAndEveryCoveringTeacherOnOneSlip) {
  ASSERT_EQ(fCover->Lines().size(), 7U);
  for (const TCoverLine& line : fCover->Lines()) ASSERT_NE(line.cover, nullptr);
  TCoverSheetPrintout printout(*fCover, "الأحد 13 ديسمبر 2026", true);
  // Rows of 25 pixels below a heading of 122: three lessons a page on a paper 250 high.
  const TPaperSize paper{800, 250, false};
  ASSERT_EQ(printout.Layout(paper, TFixedMeasure()), "");
  EXPECT_EQ(printout.SheetPages(), 3);
  const std::vector<TRecordingCanvas> pages = Draw(printout);

  for (int p = 1; p <= 7; ++p) {
    SCOPED_TRACE(p);
    // The period's cell holds just its number, on exactly one sheet page.
    int found = 0;
    for (int page = 0; page < printout.SheetPages(); ++page) found += pages[static_cast<size_t>(page)].CountWith("'" + std::to_string(p) + "'");
    EXPECT_EQ(found, 1);
  }
  for (const char* name : {"C1", "C2", "C3"}) {
    SCOPED_TRACE(name);
    int slips = 0;
    for (const TRecordingCanvas& page : pages) slips += page.CountWith(std::string("المعلم الفاضل ") + name + ":");
    EXPECT_EQ(slips, 1);
  }
  for (size_t page = static_cast<size_t>(printout.SheetPages()); page < pages.size(); ++page) {
    for (const std::string& call : pages[page].Calls()) {
      int x1, y1, x2, y2;
      if (std::sscanf(call.c_str(), "rect %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4) {
        EXPECT_LE(y2, paper.height - 10) << call;
      }
    }
  }
  EXPECT_EQ(pages[0].CountWith("'القاعة'"), 0) << "a school without rooms has no room column";
  // Without slips: the sheet alone.
  TCoverSheetPrintout sheet(*fCover, "الأحد", false);
  ASSERT_EQ(sheet.Layout(paper, TFixedMeasure()), "");
  EXPECT_EQ(sheet.PageCount(), 3);
}

TEST_F(CoverSheetPrintoutTest, APaperTooNarrowOrTooShortIsRefusedWithWhatToChoose) {
  TCoverSheetPrintout printout(*fCover, "الأحد", true);
  const std::string narrow = printout.Layout({200, 1000, false}, TFixedMeasure());
  EXPECT_NE(narrow.find("أعرض"), std::string::npos) << narrow;
  EXPECT_EQ(printout.PageCount(), 0);
  const std::string shortPaper = printout.Layout({800, 140, false}, TFixedMeasure());
  EXPECT_NE(shortPaper.find("أكبر"), std::string::npos) << shortPaper;
}

// A cell's text as the canvas drew it, with its box.
struct TDrawnCell {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The boxes of the texts drawn exactly as `text`.
std::vector<TDrawnCell> CellsWith(const TRecordingCanvas& page, const std::string& text) {
  std::vector<TDrawnCell> cells;
  for (const std::string& call : page.Calls()) {
    TDrawnCell c;
    char align[16];
    int used = 0;
    if (std::sscanf(call.c_str(), "text %d,%d %d,%d %15s %n", &c.x1, &c.y1, &c.x2, &c.y2, align, &used) == 5 &&
        call.compare(static_cast<size_t>(used), std::string::npos, "'" + text + "'") == 0)
      cells.push_back(c);
  }
  return cells;
}

using CoverSheetRoomsTest = SchoolFixture;

// The room's cell stands in the lesson's row, just left of the subject's.
void ExpectRoomBesideSubject(const TRecordingCanvas& page, const std::string& subject, const std::string& room,
                             const std::string& rowMark) {
  SCOPED_TRACE(room);
  const std::vector<TDrawnCell> marks = CellsWith(page, rowMark);
  const std::vector<TDrawnCell> rooms = CellsWith(page, room);
  ASSERT_EQ(marks.size(), 1u) << page.Text();
  ASSERT_EQ(rooms.size(), 1u) << page.Text();
  EXPECT_EQ(rooms[0].y1, marks[0].y1);
  bool besideSubject = false;
  for (const TDrawnCell& cell : CellsWith(page, subject))
    besideSubject = besideSubject || (cell.y1 == rooms[0].y1 && cell.x1 == rooms[0].x2);
  EXPECT_TRUE(besideSubject) << page.Text();
}

TEST_F(CoverSheetRoomsTest, SheetAndSlipsNameTheRoomOfEachLesson) {
  RoomsSchool school;
  ASSERT_NO_FATAL_FAILURE(school.Build());
  // A is away: g1's math in period 1 at home in "قاعة 1", g2's in period 2 in "قاعة 2"; C, free all
  // day, takes both.
  TDailyCover cover(1, {{school.b.TeacherNamed("A"), 0, 0, ""}}, {}, 2);
  cover.Propose();
  ASSERT_EQ(cover.Lines().size(), 2u);
  TCoverSheetPrintout printout(cover, "الأحد", true);
  ASSERT_EQ(printout.Layout({1000, 700, false}, TFixedMeasure()), "");
  ASSERT_EQ(printout.PageCount(), 2);
  TRecordingCanvas sheet, slips;
  printout.DrawPage(sheet, 1);
  printout.DrawPage(slips, 2);

  EXPECT_EQ(CellsWith(sheet, "القاعة").size(), 1u);
  ExpectRoomBesideSubject(sheet, "المادة", "القاعة", "الحصة");
  ExpectRoomBesideSubject(sheet, "math", "قاعة 1", "g1");
  ExpectRoomBesideSubject(sheet, "math", "قاعة 2", "g2");
  ASSERT_EQ(slips.CountWith("'المعلم الفاضل C:"), 1) << slips.Text();
  ExpectRoomBesideSubject(slips, "المادة", "القاعة", "بدلاً من");
  ExpectRoomBesideSubject(slips, "math", "قاعة 1", "g1");
  ExpectRoomBesideSubject(slips, "math", "قاعة 2", "g2");
}

}  // namespace
}  // namespace vantorel
