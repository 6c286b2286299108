/*
 * Runs whole print jobs against a scripted device whose page dialog takes its answers from a
 * queue, while its recording canvas keeps what was drawn and a ScriptedPort keeps the messages
 * shown. The tests check which pages reach the canvas and where page breaks fall, that a paper
 * changed in the dialog is laid out again and offered anew, and that a cancelled dialog, a failing
 * printer or too small a paper ends the job with the matching result. The device's fixed paper and
 * date keep the page counts and headers predictable.
 */
#include "reports/print/PrintJob.h"

#include <gtest/gtest.h>

#include "PrintRecorder.h"
#include "PrintTestSchool.h"
#include "reports/print/SchoolTablePrintout.h"
#include "reports/print/TimetablePrintout.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

// The small school's teachers' timetables: RowH 20 and blocks of 6 rows, so a paper 420 high
// takes two blocks (three teachers: two pages) and one 1000 high takes six (one page).
class PrintJobTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    BuildPrintTestSchool(b);
  }

  // Keeps the paper, sets the range and confirms, so the job prints pages from..to.
  static TScriptedDevice::Answer Confirm(int from, int to) {
    return [=](TPaperSize&, TPageRange& range) {
      range = {from, to};
      return true;
    };
  }
  // Changes the paper and confirms without touching the range; the job then lays out again and
  // opens the dialog once more instead of printing.
  static TScriptedDevice::Answer ChangePaperAndConfirm(TPaperSize newPaper) {
    return [=](TPaperSize& paper, TPageRange&) {
      paper = newPaper;
      return true;
    };
  }

  SchoolBuilder b;
  ScriptedPort port;
};

TEST_F(PrintJobTest, PrintsTheChosenPagesWithABreakBeforeEveryPageButTheFirst) {
  // At 450 by 420 the three teachers make two pages; printing only page 2 draws no page break,
  // since a break comes only before a page that is not the first printed, and only the teacher of
  // page two.
  TScriptedDevice device({450, 420, false});
  device.Then(Confirm(2, 2));
  EXPECT_EQ(PrintTeacherTimetables(device), TPrintResult::Printed);
  EXPECT_EQ(device.offeredPageCounts, std::vector<int>{2});
  EXPECT_EQ(device.canvas.CountWith("new page"), 0);
  EXPECT_EQ(device.canvas.CountWith("الصفحة 2"), 1);
  EXPECT_EQ(device.canvas.CountWith("الاسم : خالد"), 1);
  EXPECT_EQ(device.canvas.CountWith("الاسم : أحمد"), 0);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(PrintJobTest, EveryPageHeaderGivesTodaysDateWithTheArabicMonthName) {
  TScriptedDevice device({450, 420, false});
  device.Then(Confirm(1, 2));
  ASSERT_EQ(PrintTeacherTimetables(device), TPrintResult::Printed);
  // Counted twice: one header for each page of the range 1..2.
  EXPECT_EQ(device.canvas.CountWith("    طبع بتاريخ 13 ديسمبر 2026        الصفحة "), 2);
}

TEST_F(PrintJobTest, ChangingThePaperInTheDialogLaysOutAgainAndOffersTheNewPageCount) {
  // Landscape chosen in the dialog: the orientation is set once, before the first layout, so the
  // second offer is for the landscape paper and confirming it prints.
  TScriptedDevice device({450, 420, false});
  // SetPortrait would swap a landscape paper's sides, but it runs only before the first layout, so
  // 450 by 1000 stays as chosen: six blocks a page put all three teachers on one page.
  device.Then(ChangePaperAndConfirm({450, 1000, true})).Then(Confirm(1, 1));
  EXPECT_EQ(PrintTeacherTimetables(device), TPrintResult::Printed);
  EXPECT_EQ(device.offeredPageCounts, (std::vector<int>{2, 1}));
  EXPECT_EQ(device.portraitCalls, 1);
  EXPECT_EQ(device.canvas.CountWith("الاسم : "), 3);
  EXPECT_EQ(device.jobs, 1);
}

TEST_F(PrintJobTest, CancellingTheDialogPrintsNothing) {
  TScriptedDevice device({450, 420, false});
  // No answer is queued, so ChoosePages returns false: no job is begun and no message is shown.
  EXPECT_EQ(PrintSchoolTimetable(device), TPrintResult::Cancelled);
  EXPECT_EQ(device.jobs, 0);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(PrintJobTest, APrinterThatCannotBeOpenedOrFinishedIsTold) {
  const struct {
    const char* openError;
    const char* endError;
    const char* message;
  } cases[] = {
      {"no such printer", "", "تعذر البدء بالطباعة: no such printer"},
      {"", "disk full", "تعذر إتمام الطباعة: disk full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A port made inside the loop is the one told, so each case's message is counted alone.
    ScriptedPort told;
    TScriptedDevice device({450, 420, false});
    device.openError = c.openError;
    device.endError = c.endError;
    device.Then(Confirm(1, 2));
    // openError makes BeginJob return null; endError makes EndJob fail after drawing; either gives
    // Failed and one message under the error caption.
    EXPECT_EQ(PrintSectionTimetables(device), TPrintResult::Failed);
    ASSERT_EQ(told.Messages().size(), 1u);
    EXPECT_EQ(told.Last().text, c.message);
    EXPECT_EQ(told.Last().caption, "خطأ");
  }
}

// Papers too small for one block, one teacher row or one whole day would give no page or endless
// pages: each is refused with a message before the dialog opens.
TEST_F(PrintJobTest, APaperTooSmallForTheReportIsRefusedBeforeTheDialog) {
  const struct {
    TPrintKind kind;
    TPaperSize paper;
    const char* refusal;
  } cases[] = {
      {TPrintKind::TeacherTimetables, {450, 100, false}, "الصفحة أصغر من أن يتسع فيها جدول واحد. اختر ورقاً أكبر."},
      {TPrintKind::SectionTimetables, {10, 420, false}, "الصفحة أضيق من أن تتسع فيها حصص اليوم. اختر ورقاً أعرض."},
      {TPrintKind::SchoolTimetable,
       {450, 120, false},
       "الصفحة أقصر من أن يتسع فيها صف معلم واحد من جدول المدرسة. اختر ورقاً أكبر."},
      {TPrintKind::SchoolTimetable,
       {250, 420, false},
       "الصفحة أضيق من أن يتسع فيها يوم كامل من جدول المدرسة. اختر ورقاً أعرض أو الاتجاه الأفقي."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    ScriptedPort told;
    TScriptedDevice device(c.paper);
    // No page count offered and no job begun show the refusal comes from the layout, before
    // ChoosePages.
    EXPECT_EQ(PrintKind(c.kind, device), TPrintResult::Refused);
    EXPECT_TRUE(device.offeredPageCounts.empty());
    EXPECT_EQ(device.jobs, 0);
    ASSERT_EQ(told.Messages().size(), 1u);
    EXPECT_EQ(told.Last().text, c.refusal);
  }
}

using PrintEmptySchoolTest = SchoolFixture;

TEST_F(PrintEmptySchoolTest, ASchoolWithoutTeachersHasNothingToPrint) {
  ScriptedPort port;
  // Days but no teachers, so there is nothing to lay out and the job is refused with its own
  // message.
  SchoolBuilder().Days(2, 3);
  TScriptedDevice device({450, 420, false});
  EXPECT_EQ(PrintSchoolTimetable(device), TPrintResult::Refused);
  EXPECT_EQ(port.Last().text, "لا يوجد ما يطبع.");
}

}  // namespace
}  // namespace vantorel
