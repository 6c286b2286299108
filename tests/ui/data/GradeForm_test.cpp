#include "ui/data/GradeForm.h"

#include <QPushButton>
#include <QTableView>

#include "DataFormFixture.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class GradeFormTest : public DataFormTest {
 protected:
  static QString Cell(TGradeForm& form, int row, int column) {
    return form.Grid()->model()->index(row, column).data().toString();
  }
};

TEST_F(GradeFormTest, AGradeWithItsSectionsIsCreatedAndEditedThroughTheWindow) {
  ScriptedPort port;
  auto& form = OpenWindow<TGradeForm>(WindowId::Grade);
  ASSERT_EQ(form.Grid()->model()->rowCount(), 1);
  EXPECT_EQ(Cell(form, 0, 0), QStringLiteral("جديد"));

  // Add, then the fields in their tab order, then Enter.
  QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form.focusWidget(), form.NameEdit());
  KeyClicks(form.NameEdit(), QStringLiteral("السادس"));
  QTest::keyClick(form.NameEdit(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), form.CodeEdit());
  KeyClicks(form.CodeEdit(), QStringLiteral("6/"));
  Type(form.WeeklyBox(), 31);
  EXPECT_EQ(form.focusWidget(), form.DailyBox());
  EXPECT_EQ(form.DailyBox()->value(), 7) << "31 periods over 5 days need 7 a day";
  Type(form.SectionsBox(), 3);
  QTest::keyClick(form.SectionsBox(), Qt::Key_Return);

  ASSERT_EQ(School().GradeCount(), 1);
  const TGrade* grade = School().GetGrade(0);
  EXPECT_EQ(grade->name(), "السادس");
  EXPECT_EQ(grade->code(), "6/");
  EXPECT_EQ(grade->TotalHours(), 31);
  EXPECT_EQ(grade->GradeDayLen(), 7);
  EXPECT_EQ(grade->MySectionCount(), 3);
  EXPECT_EQ(School().GetSection(2)->TotalHours(), 31);
  EXPECT_EQ(form.CurrentRow(), 0);
  EXPECT_EQ(Cell(form, 0, 1), QStringLiteral("السادس"));
  EXPECT_EQ(Cell(form, 0, 5), QStringLiteral("3"));
  EXPECT_EQ(Cell(form, 1, 0), QStringLiteral("جديد"));

  // Fewer sections: No keeps them and puts the count back, the rest of the edit still applies.
  Type(form.NameEdit(), QStringLiteral("السادس أ"));
  Type(form.SectionsBox(), 1);
  port.Answer(Button::No);
  form.CorrectButton()->click();
  EXPECT_EQ(port.Last().text, "لقد قمت بإنقاص عدد الشُعب، هل تريد حذف الشُعب الزائدة؟");
  EXPECT_EQ(port.Last().caption, "تحذير");
  EXPECT_EQ(grade->MySectionCount(), 3);
  EXPECT_EQ(form.SectionsBox()->value(), 3);
  EXPECT_EQ(grade->name(), "السادس أ");

  Type(form.SectionsBox(), 2);
  port.Answer(Button::Yes);
  form.CorrectButton()->click();
  EXPECT_EQ(grade->MySectionCount(), 2);
  EXPECT_EQ(School().SectionCount(), 2);

  // The window's keys win over the field's own (Ctrl+A is Add, not select-all).
  form.NameEdit()->setFocus();
  QTest::keyClick(form.NameEdit(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentRow(), 1);
  EXPECT_TRUE(form.NameEdit()->text().isEmpty());
  form.FillForm(0);

  // Each correction is one step: undo brings the third section back.
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(School().GetGrade(0)->MySectionCount(), 3);
  EXPECT_EQ(Cell(form, 0, 5), QStringLiteral("3"));
}

TEST_F(GradeFormTest, DeleteAsksAndMovesKeepTheirRow) {
  LoadSample();
  ScriptedPort port;
  auto& form = OpenWindow<TGradeForm>(WindowId::Grade);
  const int grades = School().GradeCount();
  ASSERT_GE(grades, 2);
  const std::string first = School().GetGrade(0)->name();
  const std::string second = School().GetGrade(1)->name();

  form.FillForm(0);
  QTest::keyClick(form.Grid(), Qt::Key_U, Qt::ControlModifier);  // already at the top
  EXPECT_EQ(School().GetGrade(0)->name(), first);
  form.MoveDownButton()->click();
  EXPECT_EQ(School().GetGrade(1)->name(), first);
  EXPECT_EQ(form.CurrentRow(), 1);
  EXPECT_TRUE(DataModified) << "the order of the grades is data";
  QTest::keyClick(form.Grid(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(School().GetGrade(0)->name(), first);
  EXPECT_EQ(form.CurrentRow(), 0);

  port.Answer(Button::Cancel);
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text, "سأحذف الصف " + first);
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_EQ(School().GradeCount(), grades);
  port.Answer(Button::Ok);
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(School().GradeCount(), grades - 1);
  EXPECT_EQ(School().GetGrade(0)->name(), second);
  EXPECT_EQ(Cell(form, 0, 1).toStdString(), second);

  // On the new-record row Delete and the moves do nothing.
  const std::string before = Bytes();
  form.FillForm(School().GradeCount());
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(form.Grid(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(Bytes(), before);
}

}  // namespace
}  // namespace vantorel
