// Undo and redo bring back an earlier state of the same data set: the person stays on the section,
// the day and the period they were at, and the school page keeps its chosen sections.
#include <QComboBox>

#include "RunFormFixture.h"
#include "model/VtSet.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class UndoKeepsPlaceTest : public RunFormTest {};

TEST_F(UndoKeepsPlaceTest, UndoAndRedoKeepTheSectionTheCellAndTheChosenSections) {
  LoadSample();
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  Open(TRunFrm::SectionsPage);
  Activate();
  ASSERT_GT(School().SectionCount(), 3);
  // The third section, chosen from the list as the person does.
  Form().SectionCombo().setFocus();
  QTest::keyClick(&Form().SectionCombo(), Qt::Key_Home);
  QTest::keyClick(&Form().SectionCombo(), Qt::Key_Down);
  QTest::keyClick(&Form().SectionCombo(), Qt::Key_Down);
  CurrentIndex().fDay = 3;
  CurrentIndex().SetPeriod(4);
  TVtSet chosen;
  chosen.Add(1);
  chosen.Add(3);
  CurrentIndex().SetSelectedSectionSet(chosen);
  ASSERT_EQ(CurrentIndex().Section(), 2);

  fShell->Document().Edit(QStringLiteral("توزيع"), [] { School().RunAll(); });
  for (const char* step : {"undo", "redo"}) {
    SCOPED_TRACE(step);
    if (std::string(step) == "undo")
      fShell->Document().UndoStack().undo();
    else
      fShell->Document().UndoStack().redo();
    EXPECT_EQ(CurrentIndex().Section(), 2);
    EXPECT_EQ(Form().SectionCombo().currentIndex(), 2);
    EXPECT_EQ(CurrentIndex().Day(), 3);
    EXPECT_EQ(CurrentIndex().Period(), 4);
    EXPECT_EQ(CurrentIndex().SelectedSectionSet().items(), chosen.items());
  }

  // Another data set is another school: the place starts again.
  LoadSample();
  EXPECT_EQ(CurrentIndex().Period(), 1);
  EXPECT_TRUE(CurrentIndex().SelectedSectionSet().items().none());
}

TEST_F(UndoKeepsPlaceTest, UndoAndRedoKeepTheTeacherAndTheCell) {
  LoadSample();
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  Open(TRunFrm::TeachersPage);
  Activate();
  ASSERT_GT(School().TeacherCount(), 3);
  Form().TeacherCombo().setFocus();
  QTest::keyClick(&Form().TeacherCombo(), Qt::Key_Home);
  QTest::keyClick(&Form().TeacherCombo(), Qt::Key_Down);
  QTest::keyClick(&Form().TeacherCombo(), Qt::Key_Down);
  ASSERT_EQ(CurrentIndex().Teacher(), 2);
  Choose(Form().TeacherGridView(), 2, 3);
  const int day = CurrentIndex().Day();
  const int period = CurrentIndex().Period();

  // A busy mark at the cell, by its key, as the person sets one.
  Command(CommandId::Busy)->trigger();
  ASSERT_TRUE(fShell->Document().UndoStack().canUndo());
  for (const bool undo : {true, false}) {
    SCOPED_TRACE(undo ? "undo" : "redo");
    if (undo)
      fShell->Document().UndoStack().undo();
    else
      fShell->Document().UndoStack().redo();
    EXPECT_EQ(CurrentIndex().Teacher(), 2);
    EXPECT_EQ(Form().TeacherCombo().currentIndex(), 2);
    EXPECT_EQ(CurrentIndex().Day(), day);
    EXPECT_EQ(CurrentIndex().Period(), period);
    EXPECT_EQ(Form().TeacherGridView().currentIndex().row(), 2);
    EXPECT_EQ(Form().TeacherGridView().currentIndex().column(), 3);
  }
}

}  // namespace
}  // namespace vantorel
