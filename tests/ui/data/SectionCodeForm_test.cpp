#include "ui/data/SectionCodeForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

#include "DataFormFixture.h"
#include "engine/Quality.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/shell/Commands.h"

namespace vantorel {
namespace {

class SectionCodeFormTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    SchoolBuilder b;
    b.Grade("first", 2).Grade("second", 3);
    b.GradeNamed("first")->SetCode("1/");
    b.GradeNamed("second")->SetCode("2/");
    fShell->Document().DataSetReplaced();
    DataModified = false;
  }
  static QStringList Codes(TSectionCodeForm& form) {
    QStringList codes;
    for (int row = 0; row < form.Grid()->model()->rowCount(); ++row)
      codes << form.Grid()->model()->index(row, 2).data().toString();
    return codes;
  }
};

TEST_F(SectionCodeFormTest, EachKindRecodesEverySectionAndOnlyTheCustomKindIsTyped) {
  ScriptedPort port;
  auto& form = OpenWindow<TSectionCodeForm>(WindowId::SectionCode);
  ASSERT_EQ(form.Grid()->model()->rowCount(), 5) << "one row per section, no new-record row";
  EXPECT_EQ(Codes(form), (QStringList{"1/1", "1/2", "2/1", "2/2", "2/3"}));
  EXPECT_TRUE(form.CorrectButton()->isHidden());
  EXPECT_TRUE(form.CodeEdit()->isHidden());
  EXPECT_TRUE(form.MoveUpButton()->isHidden());
  // Sections come and go through their grade: Add and Delete do nothing here.
  const std::string before = Bytes();
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Bytes(), before);

  struct Case {
    int kind;
    QStringList codes;
  };
  const Case cases[] = {
      {1, {"1/A", "1/B", "2/A", "2/B", "2/C"}},
      {2, {"1/أ", "1/ب", "2/أ", "2/ب", "2/ج"}},
      {0, {"1/1", "1/2", "2/1", "2/2", "2/3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Choose(form.KindList(), c.kind);
    EXPECT_EQ(School().SchoolRec().SectionCode(), c.kind);
    EXPECT_EQ(Codes(form), c.codes);
  }

  // Custom: the stored codes are shown (generated when the sections were made, under the grade's
  // code of that time) and each one can be typed.
  form.FillForm(3);
  Choose(form.KindList(), TSectionCodeForm::kCustomKind);
  EXPECT_FALSE(form.CorrectButton()->isHidden());
  EXPECT_EQ(form.CodeEdit()->text(), QStringLiteral("second2"));
  Type(form.CodeEdit(), QStringLiteral("2 علمي"));
  QTest::keyClick(form.CodeEdit(), Qt::Key_Return);
  EXPECT_EQ(School().GetSection(3)->code(), "2 علمي");
  EXPECT_EQ(Codes(form)[3], QStringLiteral("2 علمي"));
  EXPECT_EQ(form.CurrentRow(), 3);
  EXPECT_EQ(CurrentIndex().Section(), 3);

  // Each choice and each code was one step.
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().GetSection(3)->code(), "second2");
  EXPECT_TRUE(port.Messages().empty());
}

// A section of teachers' meetings is marked by its check box: one step, shown in the list, undone
// and done again through the document like every other field.
TEST_F(SectionCodeFormTest, TheWithoutPupilsBoxMarksTheSectionInOneStep) {
  ScriptedPort port;
  auto& form = OpenWindow<TSectionCodeForm>(WindowId::SectionCode);
  QCheckBox* box = form.WithoutPupilsBox();
  EXPECT_EQ(box->accessibleName(), QStringLiteral("الشعبة بلا طلاب"));
  EXPECT_FALSE(box->toolTip().isEmpty());
  form.FillForm(4);
  EXPECT_FALSE(box->isChecked());
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_TRUE(School().GetSection(4)->WithoutPupils());
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(form.Grid()->model()->index(4, 3).data().toString(), QStringLiteral("✓"));
  EXPECT_EQ(form.Grid()->model()->index(3, 3).data().toString(), QString());
  EXPECT_EQ(MeasureQuality().sectionsWithoutPupils, 1);

  // Another row shows its own mark; going back shows the mark again.
  form.FillForm(0);
  EXPECT_FALSE(box->isChecked());
  form.FillForm(4);
  EXPECT_TRUE(box->isChecked());

  fShell->Document().UndoStack().undo();
  EXPECT_FALSE(School().GetSection(4)->WithoutPupils());
  EXPECT_FALSE(box->isChecked());
  fShell->Document().UndoStack().redo();
  EXPECT_TRUE(School().GetSection(4)->WithoutPupils());
  EXPECT_EQ(fShell->Document().UndoStack().count(), 1);
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
