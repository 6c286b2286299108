/*
 * Drives the bell schedule window through its two lists, its edit dialog and its delete button,
 * then checks the school's schedules, the undo stack and the DataModified flag. Edits go through
 * OnNextModal, whose callback works the modal TTimingDlg before the EditButton click returns, so
 * each test scripts the dialog first and clicks second. SetUp leaves exactly one default schedule
 * and a clear flag. SchoolBuilder adds grades, and ScriptedPort answers the warning when a
 * schedule in use is deleted.
 */
#include "ui/data/TimingForm.h"

#include <QListWidget>
#include <QPushButton>

#include "DataFormFixture.h"
#include "UiTestSupport.h"
#include "model/Grade.h"
#include "model/Interval.h"
#include "model/Timing.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeForm.h"
#include "ui/data/TimingDlg.h"

namespace vantorel {
namespace {

class TimingFormTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    School().GetTiming(0);  // the default schedule: 8 periods, breaks before periods 4 and 6
    // The document is told the data set was replaced after the default schedule exists, so windows
    // opened later list that schedule.
    fShell->Document().DataSetReplaced();
    // The flag is cleared so that a test sees DataModified set only by its own edits.
    DataModified = false;
  }
  // Clicks the button of the editor when it is shown.
  static void Click(TTimingDlg& dialog, const char* name) { dialog.findChild<QPushButton*>(name)->click(); }
};

TEST_F(TimingFormTest, TheListsShowEverySchedulePlusTheNewEntryAndTheChosenOnesIntervals) {
  ScriptedPort port;
  auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
  // One schedule plus the entry for adding a new one.
  ASSERT_EQ(form.TimingList()->count(), 2);
  EXPECT_EQ(form.TimingList()->item(0)->text(), QStringLiteral("التوقيت  1"));
  EXPECT_EQ(form.TimingList()->item(1)->text(), QStringLiteral("إضافة توقيت جديد"));
  // 8 periods plus the 2 default breaks give 10 rows.
  ASSERT_EQ(form.DetailsList()->count(), 10);
  EXPECT_EQ(form.DetailsList()->item(0)->text(), QStringLiteral("الحصة  الأولى   \u206607:30-08:15\u2069"));
  EXPECT_EQ(form.DetailsList()->currentRow(), 0);
  EXPECT_FALSE(form.DeleteButton()->isEnabled()) << "the only schedule cannot go";
  // Row 1 is the add-new entry, which has no intervals, so the details list shows only its
  // placeholder row.
  form.TimingList()->setCurrentRow(1);
  ASSERT_EQ(form.DetailsList()->count(), 1);
  EXPECT_EQ(form.DetailsList()->item(0)->text(), QStringLiteral("لا توجد بيانات"));
}

TEST_F(TimingFormTest, AScheduleGetsABreakThroughTheEditor) {
  ScriptedPort port;
  auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
  OnNextModal([](QWidget* widget) {
    auto& dialog = *static_cast<TTimingDlg*>(widget);
    QListWidget* list = dialog.IntervalList();
    // No break before the first period, nor next to a break.
    EXPECT_TRUE(dialog.BreakButton()->isHidden());
    list->setCurrentRow(4);  // the fourth period, right after the first break
    EXPECT_TRUE(dialog.BreakButton()->isHidden());
    list->setCurrentRow(1);  // the second period
    EXPECT_EQ(dialog.BreakButton()->text(), QStringLiteral("إضافة فسحة قبل الحصة  الثانية"));
    QTest::mouseClick(dialog.BreakButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentRow(), 2) << "the selection stays on the same period";
    // The 10 rows gain one for the new break.
    EXPECT_EQ(list->count(), 11);
    list->setCurrentRow(1);  // the new break
    EXPECT_FALSE(dialog.BreakLengthBox()->isHidden());
    // A new break starts at 20 minutes until the length box changes it.
    EXPECT_EQ(dialog.BreakLengthBox()->value(), 20);
    Type(dialog.BreakLengthBox(), 15);
    Type(dialog.NameEdit(), QStringLiteral("الصيفي"));
    Click(dialog, "save");
  });
  form.EditButton()->click();
  TTiming& timing = *School().GetTiming(0);
  EXPECT_EQ(timing.TimingName(), "الصيفي");
  // The 2 default breaks plus the one added before period 2.
  EXPECT_EQ(timing.BreakCount(), 3);
  EXPECT_TRUE(timing.IsBreakBeforePeriod(2));
  // Interval 0 is the first period and interval 1 the break just inserted after it.
  EXPECT_EQ(timing.GetInterval(1)->Length(), 15);
  EXPECT_EQ(form.TimingList()->item(0)->text(), QStringLiteral("الصيفي"));
  EXPECT_EQ(form.DetailsList()->count(), 11);
  EXPECT_TRUE(DataModified);
  // One undo removes the whole dialog edit, so the change was recorded as a single step.
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().GetTiming(0)->BreakCount(), 2);
}

TEST_F(TimingFormTest, OpeningTheEditorAndCancellingChangesNothing) {
  ScriptedPort port;
  auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
  const std::string before = Bytes();
  for (int row : {0, 1}) {  // the schedule, then a new one
    SCOPED_TRACE(row);
    form.TimingList()->setCurrentRow(row);
    OnNextModal([](QWidget* widget) {
      auto& dialog = *static_cast<TTimingDlg*>(widget);
      // Rows 0 to 2 are periods 1 to 3 and row 3 is the default break before period 4, so the
      // button removes that break.
      dialog.IntervalList()->setCurrentRow(3);
      QTest::mouseClick(dialog.BreakButton(), Qt::LeftButton);  // the break goes
      Type(dialog.PeriodLengthBox(), 40);
      Click(dialog, "correct");
      Click(dialog, "cancel");
    });
    form.EditButton()->click();
    EXPECT_FALSE(DataModified);
    // Bytes() snapshots the data set, so any change the dialog left behind shows as a difference.
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(fShell->Document().UndoStack().canUndo());
  }
}

TEST_F(TimingFormTest, ANewScheduleStartsFromTheLastEditedOneUnderTheNextName) {
  ScriptedPort port;
  auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
  TTimingDlg& editor = form.Editor();
  editor.Prepare(0);
  editor.PeriodLengthBox()->setValue(50);
  editor.ApplyFields();
  // Prepare(-1) starts a new schedule from the fields last applied, so the 50 carries over under
  // the next free name.
  editor.Prepare(-1);
  EXPECT_EQ(editor.NameEdit()->text(), QStringLiteral("التوقيت  2"));
  EXPECT_EQ(editor.PeriodLengthBox()->value(), 50);
  editor.SaveAndClose();
  ASSERT_EQ(School().TimingCount(), 2);
  EXPECT_EQ(School().GetTiming(1)->TimingName(), "التوقيت  2");
  EXPECT_EQ(School().GetTiming(1)->PeriodLength(), 50);
  EXPECT_EQ(School().GetTiming(0)->PeriodLength(), 45);
  // Saving a new schedule moves the current index to it.
  EXPECT_EQ(CurrentIndex().Timing(), 1);
}

TEST_F(TimingFormTest, AScheduleInUseIsNotDeletedAndYesLeadsToTheGradesBellScheduleList) {
  SchoolBuilder b;
  // Two grades, each with one section; the default schedule stays at index 0.
  b.Grade("g", 1).Grade("h", 1);
  TTiming* second = School().CreateTiming();
  // Grade h is the one that uses the second schedule; grade g keeps the default.
  b.GradeNamed("h")->SetTiming(second);
  School().CreateTiming();  // a third, used by no grade
  fShell->Document().DataSetReplaced();
  ScriptedPort port;
  auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
  // Three schedules plus the add-new entry.
  ASSERT_EQ(form.TimingList()->count(), 4);
  form.TimingList()->setCurrentRow(3);
  // Row 3 is the add-new entry, which cannot be deleted.
  EXPECT_FALSE(form.DeleteButton()->isEnabled());

  form.TimingList()->setCurrentRow(2);
  // Row 2 is the third schedule, used by no grade, so it can be deleted without a question.
  ASSERT_TRUE(form.DeleteButton()->isEnabled());
  form.DeleteButton()->click();
  EXPECT_EQ(School().TimingCount(), 2);
  EXPECT_EQ(form.TimingList()->count(), 3);

  form.TimingList()->setCurrentRow(1);
  port.Answer(Button::Yes);
  // Row 1 is the second schedule, used by grade h; the answer Yes opens the grades window instead
  // of deleting.
  form.DeleteButton()->click();
  EXPECT_EQ(port.Last().text,
            "الصف h يستخدم هذا التوقيت، لذلك لا يمكن حذفه.\nهل أنتقل إلى نافذة الصفوف لتغيير التوقيت؟");
  EXPECT_EQ(port.Last().caption, "تحذير");
  EXPECT_EQ(School().TimingCount(), 2);
  auto* grades = dynamic_cast<TGradeForm*>(fShell->Window(WindowId::Grade));
  ASSERT_NE(grades, nullptr);
  EXPECT_TRUE(grades->isVisible());
  // Row 1 is grade h, the grade that blocks the deletion; focus goes to its schedule list so the
  // person can change it there.
  EXPECT_EQ(grades->CurrentRow(), 1);
  EXPECT_EQ(grades->focusWidget(), grades->TimingList());
  EXPECT_EQ(grades->TimingList()->currentIndex(), 1);
}

}  // namespace
}  // namespace vantorel
