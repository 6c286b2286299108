/*
 * Tests the teachers window on the small entry school. The first test ticks subjects and corrects
 * a record, then adds a new teacher whose row starts from the previous teacher's load and ticks.
 * The second test unticks a subject the teacher is assigned to: this asks for confirmation first,
 * and the answer decides whether the assignments stay. ScriptedPort records every message and
 * supplies the scripted answers.
 */
#include "ui/data/TeacherForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "EntrySchool.h"
#include "model/Element.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class TeacherFormTest : public EntrySchoolTest {
 protected:
  TTeacherForm& Open() { return OpenWindow<TTeacherForm>(WindowId::Teacher); }
  // Ticks or unticks the subject with the keyboard, as the person would.
  static void Tick(TTeacherForm& form, const std::string& subject) {
    // List rows follow subject indexes, so a subject's ndx() is its row; Space toggles the check
    // state of the current row.
    QListWidget* list = form.SubjectList();
    list->setFocus();
    list->setCurrentRow(SubjectNamed(subject)->ndx());
    QTest::keyClick(list, Qt::Key_Space);
  }
  static bool Ticked(TTeacherForm& form, const std::string& subject) {
    return form.SubjectList()->item(SubjectNamed(subject)->ndx())->checkState() == Qt::Checked;
  }
};

TEST_F(TeacherFormTest, TickingSubjectsAndANewTeacherStartingFromThePreviousOne) {
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(TeacherNamed("هدى")->ndx());
  EXPECT_TRUE(Ticked(form, "علوم"));
  EXPECT_FALSE(Ticked(form, "رياضيات"));
  EXPECT_EQ(form.LoadBox()->value(), 4);
  // Column 3 shows the ticked subjects joined with "+" in subject-index order.
  EXPECT_EQ(form.Grid()->model()->index(TeacherNamed("زيد")->ndx(), 3).data().toString(),
            QStringLiteral("رياضيات+نشاط"));

  // هدى takes up art as well.
  Tick(form, "فنون");
  form.CorrectButton()->click();
  EXPECT_TRUE(TeacherNamed("هدى")->IsSubject(SubjectNamed("فنون")));
  EXPECT_EQ(form.Grid()->model()->index(TeacherNamed("هدى")->ndx(), 3).data().toString(), QStringLiteral("علوم+فنون"));

  // The new row keeps هدى's load and ticks; only the name is new.
  QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(form.NameEdit()->text().isEmpty());
  EXPECT_EQ(form.LoadBox()->value(), 4);
  EXPECT_TRUE(Ticked(form, "فنون"));
  KeyClicks(form.NameEdit(), QStringLiteral("سعاد"));
  Type(form.LoadBox(), 12);
  // The new row carries هدى's علوم tick, so this tick removes it and leaves فنون as the only
  // subject.
  Tick(form, "علوم");
  QTest::keyClick(form.NameEdit(), Qt::Key_Return);
  ASSERT_EQ(School().TeacherCount(), 4);
  const tTeacher* made = School().GetTeacher(3);
  EXPECT_EQ(made->name(), "سعاد");
  EXPECT_EQ(made->TotalHours(), 12);
  EXPECT_EQ(made->MySubjectCount(), 1);
  EXPECT_TRUE(made->IsSubject(SubjectNamed("فنون")));
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(TeacherFormTest, UntickingATaughtSubjectAsksAndNoKeepsIt) {
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(TeacherNamed("زيد")->ndx());
  Tick(form, "رياضيات");
  port.Answer(Button::No);
  form.CorrectButton()->click();
  // 2 counts زيد's math assignments, one in each section of السابع.
  EXPECT_EQ(port.Last().text, "سأحذف توزيع المعلم \"زيد\" لمادة \"رياضيات\" على الشُعب، وعددها 2.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_TRUE(TeacherNamed("زيد")->IsSubject(SubjectNamed("رياضيات")));
  EXPECT_TRUE(Ticked(form, "رياضيات"));

  // Unticking the shared activity: زيد leaves it, أمل keeps teaching it.
  Tick(form, "نشاط");
  port.Answer(Button::Yes);
  form.CorrectButton()->click();
  EXPECT_FALSE(TeacherNamed("زيد")->IsSubject(SubjectNamed("نشاط")));
  const tElement* club = ElementOf("السابع", 2, "نشاط");
  ASSERT_NE(club, nullptr);
  EXPECT_TRUE(club->IsTeacher(TeacherNamed("أمل")));
  // Only أمل's link remains on the shared element.
  EXPECT_EQ(club->UpSpecialCount(), 1);
}

}  // namespace
}  // namespace vantorel
