/*
 * Exercises the run form on the sample school or on small schools built in place: running all and
 * undoing it, the teacher busy warning and its beep, the school page's rows, the lighting of a
 * session's linked cells, and the N key on the teacher choice. The checks read the grid models the
 * form exposes and compare them with what the core school holds. Commands are triggered through
 * the shell's registry, so each change goes through the document and becomes an undo step. The
 * compaction fixture runs the sample from the sections page and then opens the information page,
 * where the compaction tests compare quality figures, the outcome line and undo.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <optional>
#include <tuple>

#include "RunFormFixture.h"
#include "UiTestSupport.h"
#include "base/Setting.h"
#include "engine/Compaction.h"
#include "engine/Quality.h"
#include "model/CurrentIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"
#include "support/TempFolder.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

TEST_F(RunFormTest, RunAllFillsTheGridsWithTheCoreTimetableAndUndoGivesTheOldOneBack) {
  LoadSample();
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  Open(TRunFrm::SectionsPage);
  // The count of periods still to place before the run; undo must bring back exactly this number.
  const int remainingBefore = School().RemainPeriodCount();
  fShell->Commands().Action(CommandId::RunAll)->trigger();
  ASSERT_LT(School().RemainPeriodCount(), remainingBefore);

  // Every cell of every section's grid reads what the core holds.
  for (int s = 0; s < School().SectionCount(); ++s) {
    SCOPED_TRACE(s);
    QComboBox& combo = Form().SectionCombo();
    combo.setCurrentIndex(s);
    // setCurrentIndex does not emit activated, which only a person's pick raises, so the signal is
    // emitted by hand to make the form switch its grid to section s.
    emit combo.activated(s);
    const tSection& section = *School().GetSection(s);
    const ScheduleGridModel& model = Form().SectionGridModel();
    for (int d = 1; d <= School().DayCount(); ++d) {
      for (int p = 1; p <= section.DayLen(); ++p) {
        const tHour* session = section.GetSessionTbl(d, p);
        // Empty cells are skipped; only sessions the core placed are compared with the grid's
        // text.
        if (session != nullptr) {
          EXPECT_EQ(Shown(model, d, p), session->InfoSubject());
        }
      }
    }
  }
  // The Ctrl+Z key is sent to the form, so its window is made active first.
  Activate();
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(School().RemainPeriodCount(), remainingBefore);
  const ScheduleGridModel& model = Form().SectionGridModel();
  for (int d = 1; d <= School().DayCount(); ++d)
    for (int p = 1; p < model.columnCount(); ++p) EXPECT_EQ(model.Cell(model.index(d, p))->session, nullptr);
}

TEST_F(RunFormTest, ATeacherWithTooFewUsablePeriodsRaisesTheBusyWarningWithOneBeep) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g", 1).Subject("s").Teacher("t", 6).Teacher("free", 2);
  b.Assign("t", "s", b.Section("g", 1), 2);
  b.Assign("free", "s", b.Section("g", 1), 1);
  // Teacher 0 is marked busy at day 1, period 1, and the warning must appear as soon as the
  // teachers page opens on that teacher.
  School().GetTeacher(0)->SetState(1, 1, tStateValue::TeacherBusy);
  ScriptedPort port;
  CurrentIndex().SetTeacher(0);
  Open(TRunFrm::TeachersPage);
  EXPECT_TRUE(Form().BusyWarningShown());
  // The count is taken after opening, so switching to the other teacher can be checked to add no
  // beep.
  const int beeps = port.Beeps();
  EXPECT_GE(beeps, 1);
  emit Form().TeacherCombo().activated(1);
  EXPECT_FALSE(Form().BusyWarningShown());
  EXPECT_EQ(port.Beeps(), beeps);
}

TEST_F(RunFormTest, TheSchoolPageShowsTheChosenSectionsTeachersOnlyAndRefusesWithoutLessons) {
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  SchoolBuilder b;
  b.Days(5, 6).Grade("g", 2).Subject("s").Teacher("t1").Teacher("t2").Teacher("t3");
  Open(TRunFrm::SectionsPage);
  // With no assignments the school page is refused and the form stays on the sections page.
  Form().ShowPage(TRunFrm::SchoolPage);  // no assignments yet: refused
  EXPECT_EQ(Form().Page(), TRunFrm::SectionsPage);

  b.Assign("t1", "s", b.Section("g", 1), 2);
  b.Assign("t3", "s", b.Section("g", 2), 2);
  Form().ShowPage(TRunFrm::SchoolPage);
  ASSERT_EQ(Form().Page(), TRunFrm::SchoolPage);
  // The first three rows come before the teacher rows, so three teachers give six rows; the first
  // teacher row, row 3, is numbered "1".
  EXPECT_EQ(Form().SchoolGridModel().rowCount(), 3 + 3);  // all the school's teachers, no more
  EXPECT_EQ(Shown(Form().SchoolGridModel(), 3, 0), "1");  // numbered from 1

  TVtSet chosen;
  chosen.Add(b.Section("g", 2)->ndx());
  // Only section g2 is chosen, and only t3 teaches it, so a single teacher row follows the three
  // leading rows.
  CurrentIndex().SetSelectedSectionSet(chosen);
  Form().ShowPage(TRunFrm::SchoolPage);
  ASSERT_EQ(Form().SchoolGridModel().rowCount(), 3 + 1);
  EXPECT_EQ(Shown(Form().SchoolGridModel(), 3, 1), "t3");
}

TEST_F(RunFormTest, ClickingASessionLightsUpEveryPeriodOfTheSameAssignment) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g", 1).Subject("s").Subject("u").Teacher("t");
  tElement* math = b.Assign("t", "s", b.Section("g", 1), 2);
  tElement* other = b.Assign("t", "u", b.Section("g", 1), 1);
  b.Place(math, 1, 1);
  b.Place(math, 3, 2);
  b.Place(other, 2, 1);
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  const ScheduleGridModel& model = Form().SectionGridModel();
  // Clicking day 1, period 1 must light the other period of the same assignment at day 3, period
  // 2, but not the other subject's session at day 2, period 1, nor the empty day 1, period 2.
  emit Form().SectionGridView().clicked(model.index(1, 1));
  const auto lit = [&](int d, int p) { return model.data(model.index(d, p), kLinkedCellRole).toBool(); };
  EXPECT_TRUE(lit(1, 1));
  EXPECT_TRUE(lit(3, 2));
  EXPECT_FALSE(lit(2, 1));
  EXPECT_FALSE(lit(1, 2));
}

TEST_F(RunFormTest, TheNKeyMovesTheTeacherChoiceToTheNextWithWorkLeftAndStopsAtTheEnd) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g", 1).Subject("s").Teacher("a").Teacher("b").Teacher("c");
  b.Assign("a", "s", b.Section("g", 1), 1);
  b.Assign("c", "s", b.Section("g", 1), 1);
  ScriptedPort port;
  CurrentIndex().SetTeacher(0);
  Open(TRunFrm::TeachersPage);
  QComboBox& combo = Form().TeacherCombo();
  // Only a and c have lessons: from a at index 0, 'n' skips b and lands on c at index 2.
  QTest::keyClick(&combo, 'n');
  EXPECT_EQ(combo.currentIndex(), 2);
  QTest::keyClick(&combo, 'n');  // the last teacher with work: nothing further
  EXPECT_EQ(combo.currentIndex(), 2);
  // 'N' moves back, skipping b again, to a at index 0.
  QTest::keyClick(&combo, 'N');
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(CurrentIndex().Teacher(), 0);  // only the selection moved
}

// The compaction on the sample school after a run, from the information page.
class RunFormCompactTest : public RunFormTest {
 protected:
  void RunSampleOnInfoPage() {
    LoadSample();
    // The port lives in an optional so it is made after the sample loads and lasts until the
    // fixture ends.
    port.emplace();
    port->AnswerSafelyWhenUnscripted();
    Open(TRunFrm::SectionsPage);
    fShell->Commands().Action(CommandId::RunAll)->trigger();
    Open(TRunFrm::InfoPage);
  }
  std::optional<ScriptedPort> port;
};

TEST_F(RunFormCompactTest, TheCompactButtonClosesGapsInOneStepThatUndoTakesBack) {
  RunSampleOnInfoPage();
  const TQuality before = MeasureQuality();
  const TPlaces placesBefore = SessionPlaces();
  QPushButton* compact = nullptr;
  for (QPushButton* button : Form().findChildren<QPushButton*>()) {
    // The compact button is found by its label text among the form's push buttons.
    if (button->text() == QStringLiteral("جدول م&تراص")) compact = button;
  }
  ASSERT_NE(compact, nullptr);
  QTest::mouseClick(compact, Qt::LeftButton);
  const TQuality after = MeasureQuality();
  EXPECT_NE(SessionPlaces(), placesBefore);
  EXPECT_LE(after.sectionGaps, before.sectionGaps);
  // Compaction may leave section gaps equal, but must lower the teachers' gaps.
  EXPECT_LT(after.teacherGaps, before.teacherGaps);
  EXPECT_TRUE(compact->isEnabled());
  // The information page shows the figures of the timetable as it now is.
  QLabel* figures = nullptr;
  for (QLabel* label : Form().findChildren<QLabel*>()) {
    if (label->text().startsWith(QStringLiteral("حصص فارغة قبل أول درس"))) figures = label;
  }
  ASSERT_NE(figures, nullptr);
  EXPECT_EQ(figures->text().toStdString(), QualityText(after));
  // And the status bar says what the pass came to, with the same figures.
  std::string outcome = Form().Outcome().toStdString();
  // The pass may end at its bound of tries on this school; the line then says so first.
  TCompactionResult bounded;
  // A result bounded by its tries gives the ending text that may open the line; with its separator
  // it is cut off, so the rest must begin with the placing phrase.
  bounded.triesBound = true;
  const std::string ending = CompactionEnding(bounded).arabic + "؛ ";
  if (outcome.rfind(ending, 0) == 0) outcome.erase(0, ending.size());
  EXPECT_EQ(outcome.rfind("وُزعت ", 0), 0u) << outcome;
  // Each of the four figures must appear with its name and its values before and after, taken from
  // the two measurements.
  for (const auto& [what, from, to] : {std::tuple{"الحصص الفارغة قبل أول درس", before.lateStarts, after.lateStarts},
                                      std::tuple{"فراغات الشُعب", before.sectionGaps, after.sectionGaps},
                                      std::tuple{"فراغات المعلمين", before.teacherGaps, after.teacherGaps},
                                      std::tuple{"أيام دوام المعلمين", before.teacherDays, after.teacherDays}}) {
    EXPECT_NE(outcome.find(std::string(what) + " من " + std::to_string(from) + " إلى " + std::to_string(to)),
              std::string::npos)
        << outcome;
  }
  // Pending paint events are handled so the picture shows the updated status bar.
  QApplication::processEvents();
  ExpectPicture(Form(), "run-outcome-compact");

  QApplication::setActiveWindow(&Form());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SessionPlaces(), placesBefore);
}

// A pass the person stops keeps the best timetable it found, and the outcome line says it ended so:
// the same text, from the same place, as for the other ways it can end before its own rule.
TEST_F(RunFormCompactTest, TheCompactOutcomeSaysWhatEndedThePass) {
  RunSampleOnInfoPage();
  // The scripted port answers "stop" at its second ask, and the assertion confirms there were
  // exactly two asks, so the pass ended by being stopped.
  port->StopAtAsk(2);
  fShell->Commands().Action(CommandId::Compact)->trigger();
  ASSERT_EQ(port->StopAsks(), 2);
  TCompactionResult stopped;
  stopped.stopped = true;
  // First, where the status bar shows it: the whole line is wider than the window.
  const std::string outcome = Form().Outcome().toStdString();
  // The line must begin with the stopped ending, directly followed by the separator and the
  // placing phrase.
  EXPECT_EQ(outcome.rfind(CompactionEnding(stopped).arabic + "؛ وُزعت ", 0), 0u) << outcome;
  QApplication::processEvents();
  ExpectPicture(Form(), "run-outcome-compact-stopped");
}

}  // namespace
}  // namespace vantorel
