// The substitute conditions window through its real widgets.
#include "ui/conditions/BackupConditionsForm.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ConditionsTestSupport.h"
#include "UiTestSupport.h"
#include "model/BackupHour.h"
#include "model/SchoolRec.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

// Grid column with each teacher's substitute count; column 1 holds the name and column 2 the load,
// as the first test reads "t2" and "18" in row 1.
constexpr int kBackupsColumn = 3;

// Builds a small school and reads back per-period duty slots and teachers' maxima, so each test
// checks the stored data as well as the grid.
class BackupConditionsTest : public DataFormTest {
 protected:
  // Three teachers, three substitutes in every period of a week of 5 days of 7 periods.
  void MakeSchool() {
    SchoolBuilder b;
    b.Days(5, 7).Teacher("t1", 20).Teacher("t2", 18).Teacher("t3", 12);
    // Together with AsLoaded this gives three duty slots in every period, which the first test
    // asserts before opening the window.
    School().SchoolRec().SetRequiredBackups(3);
    AsLoaded();
  }
  // The duty slots of every period of the week, from the fewest to the most.
  static std::pair<int, int> SlotsPerPeriod() {
    // Out-of-range seeds make the first period's count replace both; with no days or periods the
    // pair stays (1000, 0).
    int fewest = 1000;
    int most = 0;
    for (int day = 1; day <= School().DayCount(); ++day)
      for (int period = 1; period <= School().DayLen(); ++period) {
        int held = 0;
        // Counts every duty in the whole list that falls at this day and period; three required
        // substitutes give held = 3 in each of the 35 periods, so the pair is (3, 3).
        for (const TBackupHour* duty : School().Backups()) held += duty->IsAt(day, period) ? 1 : 0;
        fewest = std::min(fewest, held);
        most = std::max(most, held);
      }
    return {fewest, most};
  }
  static std::vector<int> MaxBackups() {
    std::vector<int> values;
    // Values come in School().Teachers() order, so t1, t2, t3 as built.
    for (const tTeacher* teacher : School().Teachers()) values.push_back(teacher->MaxBackups());
    return values;
  }
};

TEST_F(BackupConditionsTest, LoweringTheSubstitutesPerPeriodLeavesThatManySlotsAndDutiesEverywhere) {
  MakeSchool();
  ASSERT_EQ(SlotsPerPeriod(), std::make_pair(3, 3));
  ScriptedPort port;
  auto& form = OpenWindow<TBackupConditionsForm>(WindowId::BackupConditions);
  QTableWidget* grid = form.Grid();
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(CellText(grid, 1, 1), QStringLiteral("t2"));
  EXPECT_EQ(CellText(grid, 1, 2), QStringLiteral("18"));
  EXPECT_EQ(CellText(grid, 1, kBackupsColumn), QStringLiteral("3"));
  // The window opens viewing: the count box and the grid stay switched off until Edit is clicked.
  EXPECT_EQ(form.RequiredBox()->value(), 3);
  EXPECT_FALSE(form.RequiredBox()->isEnabled());
  EXPECT_FALSE(grid->isEnabled());

  form.EditButton()->click();
  EXPECT_EQ(form.focusWidget(), form.RequiredBox());
  EXPECT_FALSE(form.EditButton()->isVisible());
  // Lowering the count to 2 outweighs the 1 typed for t1, because Correct resets every teacher's
  // maximum to the new count.
  Type(form.RequiredBox(), 2);
  TypeInCell(grid, 0, kBackupsColumn, QStringLiteral("1"));
  form.CorrectButton()->click();

  EXPECT_EQ(School().SchoolRec().RequiredBackups(), 2);
  EXPECT_EQ(SlotsPerPeriod(), std::make_pair(2, 2));
  EXPECT_EQ(MaxBackups(), (std::vector<int>{2, 2, 2})) << "a new count resets every teacher, whatever was typed";
  EXPECT_EQ(CellText(grid, 0, kBackupsColumn), QStringLiteral("2"));
  EXPECT_FALSE(form.Editing());
  EXPECT_TRUE(form.EditButton()->isVisible());

  // One step: undo brings the three slots back.
  ASSERT_EQ(fShell->Document().UndoStack().count(), 1);
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(SlotsPerPeriod(), std::make_pair(3, 3));
  EXPECT_EQ(form.RequiredBox()->value(), 3);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(BackupConditionsTest, TheTeachersColumnStandsWhenTheCountStaysAndCancelDropsTheTyping) {
  MakeSchool();
  // The serialized school before editing; comparing it after Cancel proves that nothing typed
  // reached the data.
  const std::string before = Bytes();
  ScriptedPort port;
  auto& form = OpenWindow<TBackupConditionsForm>(WindowId::BackupConditions);
  QTableWidget* grid = form.Grid();

  form.EditButton()->click();
  TypeInCell(grid, 0, kBackupsColumn, QStringLiteral("1"));
  TypeInCell(grid, 1, kBackupsColumn, QStringLiteral("5"));  // more than a period needs: refused
  EXPECT_EQ(CellText(grid, 1, kBackupsColumn), QStringLiteral("3"));
  // A letter is refused as well, so the cell keeps 3.
  TypeInCell(grid, 2, kBackupsColumn, QStringLiteral("x"));
  EXPECT_EQ(CellText(grid, 2, kBackupsColumn), QStringLiteral("3"));
  form.CancelButton()->click();
  EXPECT_EQ(CellText(grid, 0, kBackupsColumn), QStringLiteral("3"));
  EXPECT_EQ(Bytes(), before);

  form.EditButton()->click();
  TypeInCell(grid, 0, kBackupsColumn, QStringLiteral("1"));
  EmptyCell(grid, 2, kBackupsColumn);  // no number: that teacher keeps his
  // With the count unchanged at 3, the column's values are stored: t1 gets 1, t2 and t3 keep 3,
  // and the slots stay at 3 per period.
  form.CorrectButton()->click();
  EXPECT_EQ(MaxBackups(), (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(SlotsPerPeriod(), std::make_pair(3, 3));

  // The window always opens viewing, even when it was left while editing.
  form.EditButton()->click();
  // The window is closed while editing, then checked through the earlier reference after
  // reopening.
  form.close();
  OpenWindow<TBackupConditionsForm>(WindowId::BackupConditions);
  EXPECT_FALSE(form.Editing());
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(BackupConditionsTest, PictureOfTheWindow) {
  LoadSample();
  ScriptedPort port;
  auto& form = OpenWindow<TBackupConditionsForm>(WindowId::BackupConditions);
  // Edit mode makes the picture show the box and grid switched on.
  form.EditButton()->click();
  const QString path = SaveScreenshot(form, QStringLiteral("conditions-backups"));
  EXPECT_FALSE(QImage(path).isNull());
  // The number box holds its largest number with room to spare, not just one digit.
  const QSpinBox& required = *form.RequiredBox();
  const auto* edit = required.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  const QFontMetrics metrics = edit->fontMetrics();
  // The line edit must fit the text of the box's maximum plus two widths of a "9".
  EXPECT_GE(edit->width(), metrics.horizontalAdvance(QString::number(required.maximum())) +
                               2 * metrics.horizontalAdvance(QLatin1Char('9')));
}

}  // namespace
}  // namespace vantorel
