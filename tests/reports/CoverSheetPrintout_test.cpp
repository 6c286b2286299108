// The day's cover sheet and slips, laid out on a recording canvas: every lesson on exactly one sheet
// page, every covering teacher on exactly one slip, no slip past the paper's end, and a paper too
// narrow for the table refused.
#include "reports/print/CoverSheetPrintout.h"

#include <gtest/gtest.h>

#include "PrintRecorder.h"
#include "model/Teacher.h"
#include "school/School.h"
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

}  // namespace
}  // namespace vantorel
