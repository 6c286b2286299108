/*
 * Drives the subjects window on the entry school. One test creates a subject with its block
 * length, no-break flag, room count and group, checks it in the grid, and deletes it after a
 * question that names it. One sets no-break on a subject whose two-period block spans the break: a
 * question comes first, the block returns to the remaining lessons, and undo places it again. The
 * last unticks shared and asks before the joint assignments go: No keeps everything, and Yes
 * removes them.
 */
#include "ui/data/SubjectForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "EntrySchool.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class SubjectFormTest : public EntrySchoolTest {
 protected:
  TSubjectForm& Open() { return OpenWindow<TSubjectForm>(WindowId::Subject); }
  // Returns the grid cell's display text at the given row and column.
  static QString Cell(TSubjectForm& form, int row, int column) {
    return form.Grid()->model()->index(row, column).data().toString();
  }
};

TEST_F(SubjectFormTest, ASubjectIsCreatedWithItsBlocksAndShownInTheGrid) {
  ScriptedPort port;
  auto& form = Open();
  const int subjects = School().SubjectCount();
  // The existing rows' texts in columns 2 and 5 are compared exactly, including the trailing space
  // in row 0, column 5.
  EXPECT_EQ(Cell(form, 1, 2), QStringLiteral("2"));
  EXPECT_EQ(Cell(form, 0, 2), QStringLiteral("لا"));
  EXPECT_EQ(Cell(form, 2, 5), QStringLiteral("نعم"));
  EXPECT_EQ(Cell(form, 0, 5), QStringLiteral("لا "));

  QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form.focusWidget(), form.NameEdit());
  // The no-break box is hidden while the block is one period long. Once the length is 2 it appears
  // and takes focus.
  EXPECT_TRUE(form.NoBreakBox()->isHidden()) << "a block of one period has nothing to split";
  KeyClicks(form.NameEdit(), QStringLiteral("حاسوب"));
  Type(form.SessionLenBox(), 2);
  EXPECT_FALSE(form.NoBreakBox()->isHidden());
  EXPECT_EQ(form.focusWidget(), form.NoBreakBox());
  QTest::keyClick(form.NoBreakBox(), Qt::Key_Space);
  Type(form.RoomsBox(), 2);
  Type(form.GroupBox(), 3);
  // Return in the group box saves the new subject.
  QTest::keyClick(form.GroupBox(), Qt::Key_Return);

  ASSERT_EQ(School().SubjectCount(), subjects + 1);
  const tSubject* made = School().GetSubject(subjects);
  EXPECT_EQ(made->name(), "حاسوب");
  EXPECT_EQ(made->SessionLen(), 2);
  EXPECT_TRUE(made->NoBreak());
  EXPECT_EQ(made->MaxHalls(), 2);
  EXPECT_EQ(made->GroupNo(), 3);
  EXPECT_FALSE(made->shared());
  // Column 2 joins the block length with the no-break text, and the new-record row moves down to
  // index subjects + 1.
  EXPECT_EQ(Cell(form, subjects, 2), QStringLiteral("2 بدون فسحة"));
  EXPECT_EQ(Cell(form, subjects + 1, 0), QStringLiteral("جديد"));
  EXPECT_TRUE(port.Messages().empty());

  // Delete asks with the subject's name.
  port.Answer(Button::Ok);
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text, "سأحذف المادة : حاسوب");
  EXPECT_EQ(School().SubjectCount(), subjects);
}

TEST_F(SubjectFormTest, NoBreakSendsTheBlocksABreakSplitsBackAndUndoPutsThemBack) {
  // Science in 7/1 is one block of two periods: placed across the break before period 4.
  tHour* across = Place(ElementOf("السابع", 1, "علوم"), 1, 3);
  ASSERT_NE(across, nullptr);
  ASSERT_TRUE(across->done());
  AsLoaded();
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(SubjectNamed("علوم")->ndx());
  QTest::keyClick(form.NoBreakBox(), Qt::Key_Space);
  // The block leaves the timetable: asked first, as every change that takes placed lessons out.
  port.Answer(Button::Yes);
  form.CorrectButton()->click();
  // One placed lesson goes out, and none of it is locked.
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"سيُخرج هذا التعديل 1 من الحصص الموزعة من الجداول، منها 0 حصة "
                                                   "مثبتة.\nهل تريد المتابعة؟"});
  EXPECT_TRUE(SubjectNamed("علوم")->NoBreak());
  EXPECT_EQ(ElementOf("السابع", 1, "علوم")->DoneCount(), 0) << "the split block is back among the remaining";
  EXPECT_EQ(SectionOf("السابع", 1)->GetSessionTbl(1, 3), nullptr);
  // Ctrl+Z on the grid undoes the step and the block is placed again. Only the first question was
  // ever shown.
  QTest::keyClick(form.Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ElementOf("السابع", 1, "علوم")->DoneCount(), 1);
  EXPECT_EQ(port.Messages().size(), 1u);
}

TEST_F(SubjectFormTest, UnsharingAsksBeforeTheJointAssignmentsGo) {
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(SubjectNamed("نشاط")->ndx());
  // Space unticks shared. No keeps the subject shared, ticks the box again, and leaves the joint
  // assignment in 7/2.
  QTest::keyClick(form.SharedBox(), Qt::Key_Space);
  port.Answer(Button::No);
  form.CorrectButton()->click();
  EXPECT_EQ(port.Last().text,
            "سأحذف توزيع مادة \"نشاط\" على الشُعب المقسمة بين عدة معلمين، وعددها 1.\r\nهل تريد المتابعة؟");
  EXPECT_TRUE(SubjectNamed("نشاط")->shared());
  EXPECT_TRUE(form.SharedBox()->isChecked());
  EXPECT_NE(ElementOf("السابع", 2, "نشاط"), nullptr);

  // The box was ticked again, so Space unticks it once more. Yes then removes the joint
  // assignment.
  QTest::keyClick(form.SharedBox(), Qt::Key_Space);
  port.Answer(Button::Yes);
  form.CorrectButton()->click();
  EXPECT_FALSE(SubjectNamed("نشاط")->shared());
  EXPECT_EQ(ElementOf("السابع", 2, "نشاط"), nullptr);
}

}  // namespace
}  // namespace vantorel
