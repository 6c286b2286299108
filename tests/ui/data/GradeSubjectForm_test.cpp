#include "ui/data/GradeSubjectForm.h"

#include <QLabel>
#include <QSpinBox>
#include <QTableView>

#include "EntrySchool.h"
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeSubjectModel.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

using M = GradeSubjectModel;

class GradeSubjectFormTest : public EntrySchoolTest {
 protected:
  TGradeSubjectForm& Open() { return OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject); }
  static QModelIndex Cell(TGradeSubjectForm& form, const std::string& grade, const std::string& subject) {
    return form.Grid()->model()->index(SubjectNamed(subject)->ndx() + M::kFixedRows,
                                       GradeNamed(grade)->ndx() + M::kFixedColumns);
  }
  static QModelIndex Total(TGradeSubjectForm& form, const std::string& grade) {
    return form.Grid()->model()->index(1, GradeNamed(grade)->ndx() + M::kFixedColumns);
  }
  static void Click(TGradeSubjectForm& form, const QModelIndex& cell) {
    QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, form.Grid()->visualRect(cell).center());
  }
  // Clicks the cell and types the periods on the grid, then Enter.
  static void TypeInto(TGradeSubjectForm& form, const QModelIndex& cell, int periods) {
    Click(form, cell);
    QTest::keyClicks(form.Grid(), QString::number(periods));
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
  }
};

TEST_F(GradeSubjectFormTest, TheGridWithItsTotalsAndTheirColours) {
  ScriptedPort port;
  auto& form = Open();
  QAbstractItemModel* model = form.Grid()->model();
  EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("الصف"));
  EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("المجموع"));
  EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("السابع"));
  EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("رياضيات"));
  EXPECT_EQ(Cell(form, "السابع", "علوم").data().toString(), QStringLiteral("2"));
  EXPECT_EQ(Cell(form, "الثامن", "علوم").data().toString(), QStringLiteral("0"));
  // السابع: 4 + 2 unshared and 2 shared against 8; الثامن: 4 against 8.
  EXPECT_EQ(Total(form, "السابع").data().toString(), QStringLiteral("6+(2م)"));
  EXPECT_EQ(Total(form, "السابع").data(kCompareDataRole).toInt(), 0);
  EXPECT_EQ(Total(form, "الثامن").data().toString(), QStringLiteral("4"));
  EXPECT_EQ(Total(form, "الثامن").data(kCompareDataRole).toInt(), -1);
  EXPECT_TRUE(Total(form, "الثامن").data(kHeadingCellRole).toBool());

  Click(form, Cell(form, "السابع", "علوم"));
  EXPECT_EQ(form.CountBox()->value(), 2);
  EXPECT_EQ(form.CellLabel()->text(), QStringLiteral("الصف: السابع , المادة: علوم"));
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(GradeSubjectFormTest, TypingPeriodsCreatesChangesAndTakesAwayEntries) {
  ScriptedPort port;
  auto& form = Open();
  // A new entry: الثامن gets 12 periods of science, its total goes above its week (khaki).
  TypeInto(form, Cell(form, "الثامن", "علوم"), 12);
  EXPECT_EQ(School().GetPeriodCountOf(GradeNamed("الثامن"), SubjectNamed("علوم")), 12);
  EXPECT_EQ(Cell(form, "الثامن", "علوم").data().toString(), QStringLiteral("12"));
  EXPECT_EQ(Total(form, "الثامن").data().toString(), QStringLiteral("16"));
  EXPECT_EQ(Total(form, "الثامن").data(kCompareDataRole).toInt(), 1);

  // 0 in an empty cell creates nothing.
  const int entries = School().GradeSubjectCount();
  TypeInto(form, Cell(form, "الثامن", "فنون"), 0);
  EXPECT_EQ(School().GradeSubjectCount(), entries);

  // A new count for an assigned subject gives its assignments the new count.
  TypeInto(form, Cell(form, "السابع", "رياضيات"), 5);
  EXPECT_EQ(ElementOf("السابع", 2, "رياضيات")->PeriodCount(), 5);

  // 0 for an assigned subject asks first; No keeps everything.
  port.Answer(Button::No);
  TypeInto(form, Cell(form, "السابع", "علوم"), 0);
  EXPECT_EQ(port.Last().text, "سأحذف توزيع مادة \"علوم\" على شُعب الصف \"السابع\"، وعددها 1.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_EQ(form.CountBox()->value(), 2);
  EXPECT_NE(ElementOf("السابع", 1, "علوم"), nullptr);
  port.Answer(Button::Yes);
  TypeInto(form, Cell(form, "السابع", "علوم"), 0);
  EXPECT_EQ(ElementOf("السابع", 1, "علوم"), nullptr);
  EXPECT_EQ(School().FindGradeSubject(GradeNamed("السابع"), SubjectNamed("علوم")), nullptr);

  // Each entry is one step.
  QTest::keyClick(form.Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(ElementOf("السابع", 1, "علوم"), nullptr);
  EXPECT_EQ(Cell(form, "السابع", "علوم").data().toString(), QStringLiteral("2"));
}

}  // namespace
}  // namespace vantorel
