// The schedules window's editing by hand, driven through the real grids: the letters and the
// shortcuts, the confirmations, the mouse drags, each change one undoable step.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QUndoStack>

#include "RunFormFixture.h"
#include "UiTestSupport.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "engine/Placement.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionClosures.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/run/RunOutcome.h"
#include "ui/run/SelectSectionsForm.h"
#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

using S = tStateValue;
using namespace placement_text;

// One section of 5 days × 6 periods; t teaches it s (3 periods) and u (1 period); v teaches s to
// a section of another grade.
class RunFormEditingTest : public RunFormTest {
 protected:
  // Teacher t's s (named math here) has 3 periods and u has 1 in section g1. Teacher v's s in k1
  // has 1 period. Left unplaced at start: 3 + 1 + 1 = 5 periods.
  void SetUp() override {
    RunFormTest::SetUp();
    b.Days(5, 6).Grade("g", 1).Subject("s").Subject("u").Teacher("t").Teacher("v");
    section = b.Section("g", 1);
    math = b.Assign("t", "s", section, 3);
    other = b.Assign("t", "u", section, 1);
    b.Grade("k", 1);
    b.Assign("v", "s", b.Section("k", 1), 1);
    t = b.TeacherNamed("t");
    v = b.TeacherNamed("v");
  }
  // Sends the text to the grid as typed keys.
  // Sends the text to the grid as typed keys; a letter of the Arabic layout comes with its own code.
  static void Type(ScheduleGridView& grid, const QString& text) {
    for (const QChar letter : text) {
      const int key = letter == QLatin1Char(' ') ? int{Qt::Key_Space} : int{letter.toUpper().unicode()};
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(&grid, &press);
      QApplication::sendEvent(&grid, &release);
    }
  }
  // Takes a model row and column. On the sections and teachers grids that is the day and the
  // period; on the school grid it is a teacher row and a computed column.
  QPoint CellCentre(ScheduleGridView& grid, int row, int column) {
    return grid.visualRect(grid.model()->index(row, column)).center();
  }
  // Mouse events go to the viewport, where an item view receives them, and the move between press
  // and release starts the drag.
  void Drag(ScheduleGridView& grid, int row0, int column0, int row1, int column1) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row0, column0));
    QTest::mouseMove(grid.viewport(), CellCentre(grid, row1, column1));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row1, column1));
  }
  // Steps done (undone ones are not counted).
  int Steps() { return fShell->Document().UndoStack().index(); }
  // True if any substitute duty has a teacher assigned.
  static bool AnyDutyTaken() {
    for (const TBackupHour* duty : SchoolData().Backups())
      if (duty->Teacher() != nullptr) return true;
    return false;
  }
  // Found again through the data set, because undo replaces the records and older pointers may no
  // longer be valid.
  static tElement* FirstElement() { return SchoolData().GetElement(0); }
  // Items carry their element's pointer in Qt::UserRole. The matching row becomes current. If
  // nothing matches, the current row is left as it was.
  static void SelectRemaining(QListWidget& list, const tElement* element) {
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->data(Qt::UserRole).value<void*>() == element) list.setCurrentRow(row);
  }

  // Set in SetUp. After an undo these pointers may be stale, so tests fetch records again by name
  // through b.
  SchoolBuilder b;
  tSection* section = nullptr;
  tElement* math = nullptr;
  tElement* other = nullptr;
  tTeacher* t = nullptr;
  tTeacher* v = nullptr;
};

// Math is placed on day 1, period 1. The cases run in order: the first three mark day 2 periods 2
// to 4 busy, then Space clears period 2.
TEST_F(RunFormEditingTest, TheBusyLettersAndSpaceOnTheTeachersGrid) {
  b.Place(math, 1, 1);
  ScriptedPort port;
  CurrentIndex().SetTeacher(t->ndx());
  Open(TRunFrm::TeachersPage);
  ScheduleGridView& grid = Form().TeacherGridView();
  struct Case {
    const char* name;
    int day, period;
    QString keys;
    S after;
    const char* shown;
  } const cases[] = {
      {"A on a free cell", 2, 2, QStringLiteral("A"), S::TeacherBusy, "مشغول"},
      {"a", 2, 3, QStringLiteral("a"), S::TeacherBusy, "مشغول"},
      {"the Arabic letter", 2, 4, QStringLiteral("ش"), S::TeacherBusy, "مشغول"},
      {"Space clears the mark", 2, 2, QStringLiteral(" "), S::spc, ""},
      {"the closing letter means nothing here", 3, 3, QStringLiteral("f"), S::spc, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(grid, c.day, c.period);
    Type(grid, c.keys);
    // The state is checked both in the data and in the text the grid shows.
    EXPECT_EQ(t->GetState(c.day, c.period), c.after);
    EXPECT_EQ(Shown(Form().TeacherGridModel(), c.day, c.period), c.shown);
  }
  // A lesson is never hidden under a mark.
  Choose(grid, 1, 1);
  Type(grid, QStringLiteral("A"));
  EXPECT_NE(t->GetSessionTbl(1, 1), nullptr);
  // The marks typed one after another are one step; Space's clearing is another.
  EXPECT_EQ(Steps(), 2);
  // After this first undo, period 2 shows the busy mark again.
  fShell->Document().UndoStack().undo();  // Space's clearing; undo reads the data set anew
  EXPECT_EQ(b.TeacherNamed("t")->GetState(2, 2), S::TeacherBusy);
  fShell->Document().UndoStack().undo();  // the three marks at once
  for (const int period : {2, 3, 4}) EXPECT_EQ(b.TeacherNamed("t")->GetState(2, period), S::spc) << period;
  EXPECT_TRUE(port.Messages().empty());
}

// "F" or "ب" closes a cell and Space opens it again. "q" places the chosen remaining lesson, and
// "ض" and "Q" also place. Each placement reports refusals or warnings through the port.
TEST_F(RunFormEditingTest, TheSectionLettersCloseOpenAndPlaceWithTheReasonsOrWarnings) {
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  ScheduleGridView& grid = Form().SectionGridView();
  Choose(grid, 2, 3);
  Type(grid, QStringLiteral("F"));
  EXPECT_EQ(section->GetState(2, 3), S::SectionClosed);
  EXPECT_EQ(Shown(Form().SectionGridModel(), 2, 3), "*");
  Choose(grid, 2, 4);
  Type(grid, QStringLiteral("ب"));
  EXPECT_EQ(section->GetState(2, 4), S::SectionClosed);
  Choose(grid, 2, 3);
  Type(grid, QStringLiteral(" "));
  EXPECT_EQ(section->GetState(2, 3), S::spc);

  // The remaining list holds s and u, the only elements of g1; v's lesson belongs to k1.
  ASSERT_EQ(Form().SectionRemaining().count(), 2);
  SelectRemaining(Form().SectionRemaining(), math);
  Choose(grid, 1, 1);
  Type(grid, QStringLiteral("q"));
  EXPECT_EQ(math->DoneCount(), 1);
  EXPECT_EQ(section->GetSessionTbl(1, 1)->Element(), math);
  EXPECT_TRUE(port.Messages().empty());

  SelectRemaining(Form().SectionRemaining(), math);
  Choose(grid, 2, 4);
  // Day 2, period 4 was closed above, so the placement is refused and the done count stays 1.
  Type(grid, QStringLiteral("ض"));
  EXPECT_EQ(math->DoneCount(), 1);
  EXPECT_EQ(port.Last(),
            (RecordedMessage{MessageKind::Info, std::string("لم أتمكن من وضع الحصة بسبب ") + kSectionClosed + kNewLine,
                             "خطأ", Button::Ok}));
  SelectRemaining(Form().SectionRemaining(), math);
  Choose(grid, 1, 2);
  // The second s lesson on day 1 is placed but draws a same-day warning. The list still holds s,
  // which has one period left, and u.
  Type(grid, QStringLiteral("Q"));
  EXPECT_EQ(math->DoneCount(), 2);
  EXPECT_EQ(port.Last(),
            (RecordedMessage{MessageKind::Info, std::string(kNewLine) + kSubjectSameDay, "تحذير", Button::Ok}));
  EXPECT_EQ(Form().SectionRemaining().count(), 2);  // s has one left
}

// Math is on day 1, periods 1 and 2. Activate makes the form the active window, so its shortcuts
// get the key clicks sent to it.
TEST_F(RunFormEditingTest, TheShortcutsOfTheTeachersPage) {
  b.Place(math, 1, 1);
  b.Place(math, 1, 2);
  ScriptedPort port;
  CurrentIndex().SetTeacher(t->ndx());
  Open(TRunFrm::TeachersPage);
  Activate();
  ScheduleGridView& grid = Form().TeacherGridView();
  Choose(grid, 3, 2);
  // Ctrl+B marks every period of day 3 busy, and Ctrl+D clears that day again.
  QTest::keyClick(&Form(), Qt::Key_B, Qt::ControlModifier);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(t->GetState(3, p), S::TeacherBusy) << p;
  QTest::keyClick(&Form(), Qt::Key_D, Qt::ControlModifier);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(t->GetState(3, p), S::spc) << p;

  // A rectangle over both lessons and a free cell: the lessons lock, the free cell stays.
  Choose(grid, 1, 1);
  // The selection covers days 1 and 2, periods 1 to 3. It holds both lessons and the free cell at
  // day 2, period 2.
  grid.selectionModel()->select(QItemSelection(grid.model()->index(1, 1), grid.model()->index(2, 3)),
                                QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(&Form(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(section->GetSessionTbl(1, 1)->locked());
  EXPECT_TRUE(section->GetSessionTbl(1, 2)->locked());
  EXPECT_EQ(t->GetState(2, 2), S::spc);
  grid.selectionModel()->select(grid.model()->index(1, 2), QItemSelectionModel::ClearAndSelect);
  // Ctrl+P unlocks only the selected lesson at day 1, period 2.
  QTest::keyClick(&Form(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(section->GetSessionTbl(1, 1)->locked());
  EXPECT_FALSE(section->GetSessionTbl(1, 2)->locked());

  // Clearing a locked lesson is refused; Ctrl+H asks and clears the unlocked ones.
  Choose(grid, 1, 1);
  Type(grid, QStringLiteral(" "));
  EXPECT_EQ(port.LastText(), "عذراً، الحصة مقفولة، يجب فك القفل أولاً.");
  port.Answer(Button::Yes);
  // Ctrl+H clears the teacher's timetable after a Yes, but the locked lesson at day 1, period 1
  // stays, so one period is still done.
  QTest::keyClick(&Form(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(port.Last().text, "هل أمسح كل الحصص في جدول المعلم t ؟");
  EXPECT_EQ(math->DoneCount(), 1);

  // F12: to the section of the lesson under the cell.
  Choose(grid, 1, 1);
  // F12 goes to the section of the lesson under the cell. The switch command's caption then offers
  // the way back to the teachers.
  QTest::keyClick(&Form(), Qt::Key_F12);
  EXPECT_EQ(Form().Page(), TRunFrm::SectionsPage);
  EXPECT_EQ(CurrentIndex().Section(), section->ndx());
  EXPECT_EQ(Command(CommandId::TeacherSectionSwitch)->text(), QStringLiteral("جداول المعلمين&"));
}

TEST_F(RunFormEditingTest, ClearAllBusyAsksForWhomWithItsThreeButtons) {
  struct Case {
    const char* button;
    bool tCleared, vCleared;
  } const cases[] = {{"للمعلم الحالي", true, false}, {"لجميع المعلمين", true, true}, {"لا تمسح", false, false}};
  ScriptedPort port;
  CurrentIndex().SetTeacher(t->ndx());
  Open(TRunFrm::TeachersPage);
  // Both marks are set again before each case, so every button starts from the same state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    t->SetState(4, 4, S::TeacherBusy);
    v->SetState(4, 5, S::TeacherBusy);
    OnNextModal([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QStringLiteral("سوف أمسح كل المشغول"));
      // The handler clicks the button whose text matches the case. The three choices are this
      // teacher, all teachers, or none.
      for (QAbstractButton* button : box->buttons())
        if (button->text() == QString::fromUtf8(c.button)) button->click();
    });
    Command(CommandId::ClearAllBusy)->trigger();
    EXPECT_EQ(t->GetState(4, 4), c.tCleared ? S::spc : S::TeacherBusy);
    EXPECT_EQ(v->GetState(4, 5), c.vCleared ? S::spc : S::TeacherBusy);
  }
}

TEST_F(RunFormEditingTest, ClosingOverLockedLessonsAsksFirst) {
  // Math is placed at day 1 period 3 (locked), day 2 period 3 and day 2 period 1. That leaves u's
  // and v's periods, 2 in all.
  b.Place(math, 1, 3, /*locked=*/true);
  b.Place(math, 2, 3);
  b.Place(math, 2, 1);
  struct Case {
    const char* name;
    CommandId command;
    Button answer;
    int remainingAfter;
  } const cases[] = {
      // Left before: u's period and v's.
      {"the section at the period, no", CommandId::CloseSectionAtPeriod, Button::No, 2},
      {"the section at the period, yes", CommandId::CloseSectionAtPeriod, Button::Yes, 4},
      {"the school at the cell, no", CommandId::CloseSchoolAtCell, Button::No, 2},
      {"the school at the cell, yes", CommandId::CloseSchoolAtCell, Button::Yes, 3},
  };
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  // The counts show the scope of each command. Closing the section at the period removes the
  // lessons at period 3 on days 1 and 2, taking 2 left to 4. Closing the school at the cell
  // removes only day 1, period 3, taking 2 left to 3. Both commands name the single locked lesson
  // in their question.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port.Answer(c.answer);
    Choose(Form().SectionGridView(), 1, 3);
    Command(c.command)->trigger();
    EXPECT_EQ(port.Last().kind, MessageKind::YesNo);
    EXPECT_EQ(port.Last().text, "سيؤدي هذا الإغلاق إلى إزالة 1 من الحصص المقفولة من الجداول.\r\nهل تريد المتابعة؟");
    EXPECT_EQ(School().RemainPeriodCount(), c.remainingAfter);
    if (c.answer == Button::Yes) {
      EXPECT_EQ(b.Section("g", 1)->GetState(1, 3), S::SectionClosed);
      EXPECT_EQ(Form().SectionRemaining().count(), 2);
      // Each Yes is undone, so the next case starts again with 2 left.
      fShell->Document().UndoStack().undo();
      EXPECT_EQ(School().RemainPeriodCount(), 2);
    }
  }
}

// Teacher v has a busy mark at day 1, period 1 and a duty at day 1, period 2, inside the locked
// rectangle beside t's two lessons.
TEST_F(RunFormEditingTest, LockingARectangleOfTheSchoolPageTouchesLessonsOnly) {
  b.Place(math, 1, 1);
  b.Place(other, 1, 2);
  v->SetState(1, 1, S::TeacherBusy);
  TBackupHour* duty = School().CreateBackupHour(1, 2, v);
  ScriptedPort port;
  Open(TRunFrm::SchoolPage);
  ScheduleGridView& grid = Form().SchoolGridView();
  const ScheduleGridModel& model = Form().SchoolGridModel();
  // Rows 3 (t) and 4 (v); columns of day 1, periods 1 to 3.
  ASSERT_EQ(Shown(model, 4, 4), "احتياط");
  Choose(grid, 3, 3);
  grid.selectionModel()->select(QItemSelection(model.index(3, 3), model.index(4, 5)),
                                QItemSelectionModel::ClearAndSelect);
  Command(CommandId::LockSelection)->trigger();
  EXPECT_TRUE(section->GetSessionTbl(1, 1)->locked());
  EXPECT_TRUE(section->GetSessionTbl(1, 2)->locked());
  EXPECT_EQ(v->GetState(1, 1), S::TeacherBusy);
  EXPECT_EQ(duty->Teacher(), v);
  // Locking the rectangle is a single undo step.
  EXPECT_EQ(Steps(), 1);
}

// A lesson taught to two sections together is placed on the sections page where both are free (the
// section that refuses is named), stands in both grids, and is taken off again.
TEST_F(RunFormEditingTest, ALessonOfTwoSectionsIsPlacedAndClearedByHand) {
  // The lesson is shared by h1 and h2 through addUpSection. SetPeriodCount then builds its session
  // again, for both sections. h2 is closed at day 1, period 1, where h1 is free.
  b.Grade("h", 2);
  tSection* h1 = b.Section("h", 1);
  tSection* h2 = b.Section("h", 2);
  tElement* together = b.Assign("v", "u", h1, 1);
  together->addUpSection(h2);
  together->SetPeriodCount(1);  // the session is made anew, for both sections
  h2->SetState(1, 1, S::SectionClosed);
  ScriptedPort port;
  CurrentIndex().SetSection(h1->ndx());
  Open(TRunFrm::SectionsPage);
  ScheduleGridView& grid = Form().SectionGridView();
  const tHour* lesson = together->MyHours().front();

  SelectRemaining(Form().SectionRemaining(), together);
  Choose(grid, 1, 1);
  Type(grid, QStringLiteral("q"));
  EXPECT_FALSE(lesson->done());
  // The refusal names h2, the section that is closed.
  EXPECT_EQ(port.Last().text, "لم أتمكن من وضع الحصة بسبب " + Format(kSectionClosedNamed, h2->code()) + kNewLine);

  SelectRemaining(Form().SectionRemaining(), together);
  Choose(grid, 1, 2);
  Type(grid, QStringLiteral("q"));
  ASSERT_TRUE(lesson->done());
  // Once placed, the same hour stands in both sections' grids, in one step.
  EXPECT_EQ(h1->GetSessionTbl(1, 2), lesson);
  EXPECT_EQ(h2->GetSessionTbl(1, 2), lesson);
  EXPECT_EQ(Steps(), 1);
  SaveScreenshot(Form(), QStringLiteral("run-lesson-of-two-sections"));
  // Were it past its daily share after a completion, the outcome would name both sections.
  EXPECT_NE(PastDailyShareText({together->MyHours().front()}).find("، الشعبة " + h1->code() + "، " + h2->code()),
            std::string::npos);

  // The teacher's grid names both sections.
  CurrentIndex().SetTeacher(together->teacher()->ndx());
  Open(TRunFrm::TeachersPage);
  // The teacher's cell joins the two section codes with "+".
  EXPECT_NE(Shown(Form().TeacherGridModel(), 1, 2).find(h1->code() + "+" + h2->code()), std::string::npos)
      << Shown(Form().TeacherGridModel(), 1, 2);
  SaveScreenshot(Form(), QStringLiteral("run-lesson-of-two-sections-teacher"));
  Open(TRunFrm::SectionsPage);
  // The grid reference taken earlier is still the sections page's grid.
  Choose(grid, 1, 2);

  // Clearing asks for confirmation; a Yes takes the lesson out of both sections.
  port.Answer(Button::Yes);
  Command(CommandId::ClearSelectedCell)->trigger();
  EXPECT_FALSE(lesson->done());
  EXPECT_EQ(h2->GetSessionTbl(1, 2), nullptr);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(RunFormEditingTest, DraggingAClosureMovesItToAFreeCellOnly) {
  // Math is on day 1, period 1, and a closure sits at day 1, period 6.
  b.Place(math, 1, 1);
  CloseSectionCell(*section, 1, 6);
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  ScheduleGridView& grid = Form().SectionGridView();
  Drag(grid, 1, 6, 2, 6);
  EXPECT_EQ(section->GetState(1, 6), S::spc);
  EXPECT_EQ(section->GetState(2, 6), S::SectionClosed);
  EXPECT_EQ(Shown(Form().SectionGridModel(), 2, 6), "*");
  // The successful move beeps once.
  EXPECT_EQ(port.Beeps(), 1);
  EXPECT_EQ(Steps(), 1);
  // The refused drag changes nothing, beeps no more and adds no step.
  Drag(grid, 2, 6, 1, 1);  // onto a lesson: nothing
  EXPECT_EQ(section->GetState(2, 6), S::SectionClosed);
  EXPECT_NE(section->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(port.Beeps(), 1);
  EXPECT_EQ(Steps(), 1);
  fShell->Document().UndoStack().undo();
  // After the undo the section is fetched again by name, because undo rebuilds the records.
  EXPECT_EQ(b.Section("g", 1)->GetState(1, 6), S::SectionClosed);
  EXPECT_EQ(b.Section("g", 1)->GetState(2, 6), S::spc);
}

TEST_F(RunFormEditingTest, DraggingALessonMovesItOrShowsTheRefusal) {
  // Math is placed free at day 1, period 1, and locked at day 3, period 1. Teacher t is busy at
  // day 2, period 4.
  b.Place(math, 1, 1);
  b.Place(math, 3, 1, /*locked=*/true);
  t->SetState(2, 4, S::TeacherBusy);
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  ScheduleGridView& grid = Form().SectionGridView();
  // A move to a free cell is silent and takes one step.
  Drag(grid, 1, 1, 2, 2);
  ASSERT_NE(section->GetSessionTbl(2, 2), nullptr);
  EXPECT_EQ(section->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(port.Messages().empty());

  // A refused move stays where it was and reports why in an error box.
  Drag(grid, 2, 2, 2, 4);  // the teacher is busy there
  EXPECT_NE(section->GetSessionTbl(2, 2), nullptr);
  EXPECT_EQ(port.Last().text, std::string("لم أتمكن من نقل الحصة بسبب ") + kTeacherBusy + kNewLine);
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_EQ(Steps(), 1);

  // A locked lesson cannot be picked up, so the drag changes nothing.
  Drag(grid, 3, 1, 4, 1);  // locked: no drag starts
  EXPECT_NE(section->GetSessionTbl(3, 1), nullptr);
  EXPECT_EQ(Steps(), 1);
  fShell->Document().UndoStack().undo();
  EXPECT_NE(b.Section("g", 1)->GetSessionTbl(1, 1), nullptr);
}

TEST_F(RunFormEditingTest, EachPageShowsItsOwnMenusAndCommands) {
  b.Place(math, 1, 1);
  ScriptedPort port;
  using C = CommandId;
  struct Case {
    int page;
    std::vector<C> shown, hidden;
  } const cases[] = {
      {TRunFrm::TeachersPage,
       {C::Busy, C::ClearBusyOnDay, C::UnlockTeacher, C::PlaceBackup, C::ClearCurrentTimetable, C::ClearSelectedCell},
       {C::CloseSectionCell, C::UnlockSection, C::UnlockSchool, C::CountBusy, C::TeachersOfSections}},
      {TRunFrm::SectionsPage,
       {C::CloseSectionAtPeriod, C::CloseSectionCell, C::UnlockSection, C::CountBusy, C::ClearCurrentTimetable},
       {C::ClearBusyOnDay, C::UnlockTeacher, C::PlaceBackup, C::ClearAllBusy, C::UnlockSchool}},
      {TRunFrm::SchoolPage,
       {C::UnlockSchool, C::TeachersOfSections, C::PlaceBackup, C::ClearAllBusy, C::CloseSchoolAtCell},
       {C::ClearCurrentTimetable, C::RunCurrent, C::CloseSectionCell, C::UnlockTeacher, C::PlaceWithoutDisplacing}},
  };
  // The run form is opened once, and each case switches its page with ShowPage.
  Open(TRunFrm::SectionsPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Form().ShowPage(c.page);
    for (C id : c.shown) EXPECT_TRUE(Command(id)->isVisible()) << Command(id)->text().toStdString();
    for (C id : c.hidden) EXPECT_FALSE(Command(id)->isVisible()) << Command(id)->text().toStdString();
  }
  // The cell's commands carry its day and period.
  CurrentIndex().SetTeacher(t->ndx());
  Form().ShowPage(TRunFrm::TeachersPage);
  SelectRemaining(Form().TeacherRemaining(), math);
  Choose(Form().TeacherGridView(), 2, 3);
  // The day's name comes from WeekdayName and the school's first day, as the menu builds it.
  const QString day = QString::fromStdString(WeekdayName(2, School().SchoolRec().FirstDay()));
  EXPECT_EQ(Command(C::Busy)->text(), QStringLiteral("ضع م&شغول ") + day + QStringLiteral(" الحصة 3"));
  // The caption also names the subject of the chosen remaining lesson.
  EXPECT_EQ(Command(C::PlaceWithoutDisplacing)->text(), QStringLiteral("&ضع s في ") + day + QStringLiteral(" الحصة 3"));
}

// Section h1 gets w's only lesson placed, so it has nothing left. The school grid has three header
// rows plus one row for each teacher shown: t, v and w at first.
TEST_F(RunFormEditingTest, TheSectionChoiceTicksTheRemainingAndNarrowsTheSchoolPage) {
  b.Grade("h", 1).Teacher("w");
  tSection* done = b.Section("h", 1);
  b.Place(b.Assign("w", "s", done, 1), 1, 1);
  ScriptedPort port;
  Open(TRunFrm::SchoolPage);
  ASSERT_EQ(Form().SchoolGridModel().rowCount(), 3 + 3);
  const int remaining = section->ndx(), full = done->ndx();
  // The section indexes are copied in, so the handler compares list rows by section index.
  OnNextModal([=, this](QWidget* dialog) {
    auto& form = *static_cast<TSelectSectionsForm*>(dialog);
    form.TickAll(true);
    // TickRemaining replaces "all ticked" with only the sections that still have lessons. k1 is
    // then unticked by hand, which leaves g1 alone.
    form.TickRemaining();
    EXPECT_EQ(form.SectionList().item(remaining)->checkState(), Qt::Checked);
    EXPECT_EQ(form.SectionList().item(full)->checkState(), Qt::Unchecked);
    form.SectionList().item(b.Section("k", 1)->ndx())->setCheckState(Qt::Unchecked);
    form.accept();
  });
  Command(CommandId::TeachersOfSections)->trigger();
  EXPECT_TRUE(CurrentIndex().SelectedSectionSet().Contains(remaining));
  EXPECT_FALSE(CurrentIndex().SelectedSectionSet().Contains(full));
  // Only t teaches g1, so the school page keeps one teacher row.
  EXPECT_EQ(Form().SchoolGridModel().rowCount(), 3 + 1);  // t only
  EXPECT_EQ(Shown(Form().SchoolGridModel(), 3, 1), "t");

  // Cancelling changes nothing; F1 on the way shows the list's guide page beside it.
  OnNextModal([](QWidget* dialog) {
    static_cast<TSelectSectionsForm*>(dialog)->TickAll(true);
    // The dialog must be the active window before F1 reaches it.
    QApplication::setActiveWindow(dialog);  // the key belongs to the window that has it
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_F1);
    HelpWindow& help = HelpWindow::Instance();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.CurrentPage().endsWith(QStringLiteral("/2975.html")));
    // Rejecting the dialog keeps the selection made before.
    static_cast<TSelectSectionsForm*>(dialog)->reject();
  });
  Command(CommandId::TeachersOfSections)->trigger();
  EXPECT_EQ(Form().SchoolGridModel().rowCount(), 3 + 1);
  EXPECT_TRUE(HelpWindow::Instance().isVisible()) << "the guide stays open after the list";
  // The guide window is a single instance with no parent, so it stays after the list closes. It is
  // hidden here so later tests start without it.
  EXPECT_EQ(HelpWindow::Instance().parentWidget(), nullptr);
  HelpWindow::Instance().hide();
}

TEST_F(RunFormEditingTest, ABusyMarkSetFromTheSchoolPageShowsThereAtOnce) {
  ScriptedPort port;
  Open(TRunFrm::SchoolPage);
  ScheduleGridView& grid = Form().SchoolGridView();
  // Column 3 + (2 - 1) × 6 + (2 - 1) = 10 is day 2, period 2 on v's row, 4.
  Choose(grid, 4, 3 + 6 + 1);  // v, day 2, period 2
  Command(CommandId::Busy)->trigger();
  EXPECT_EQ(v->GetState(2, 2), S::TeacherBusy);
  EXPECT_EQ(Shown(Form().SchoolGridModel(), 4, 3 + 6 + 1), "مشغول");
}

TEST_F(RunFormEditingTest, TheSchoolWideCommandsAskFirstAndThenDo) {
  using C = CommandId;
  struct Case {
    const char* name;
    C command;
    const char* question;
    Button answer;
    std::function<bool()> done;
  } const cases[] = {
      {"open all, no", C::OpenAll, "هل أفتح حصص كل الشُعب؟", Button::No,
       [] { return SchoolData().GetSection(0)->GetState(5, 6) == S::spc; }},
      {"open all, yes", C::OpenAll, "هل أفتح حصص كل الشُعب؟", Button::Yes,
       [] { return SchoolData().GetSection(0)->GetState(5, 6) == S::spc; }},
      {"clear all, no", C::ClearAllTimetables, "هل أمسح كل الجداول؟", Button::No,
       [] { return SchoolData().DonePeriodCount() == 0; }},
      {"clear all, yes", C::ClearAllTimetables, "هل أمسح كل الجداول؟", Button::Yes,
       [] { return SchoolData().DonePeriodCount() == 0; }},
      {"clear the duties, yes", C::ClearAllBackups, "هل أمسح جميع حصص الإحتياط؟", Button::Yes,
       [] { return !AnyDutyTaken(); }},
  };
  ScriptedPort port;
  Open(TRunFrm::SectionsPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undo reads the data set anew: the records are found again by name.
    if (School().DonePeriodCount() == 0) b.Place(FirstElement(), 1, 1);
    CloseSectionCell(*b.Section("g", 1), 5, 6);
    if (!AnyDutyTaken()) School().CreateBackupHour(3, 3, b.TeacherNamed("v"));
    Form().ShowPage(TRunFrm::SectionsPage);
    // A No leaves the undo stack as it was; a Yes adds one step, which is then undone.
    const int steps = Steps();
    port.Answer(c.answer);
    Command(c.command)->trigger();
    EXPECT_EQ(port.Last().text, c.question);
    EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
    EXPECT_EQ(c.done(), c.answer == Button::Yes);
    EXPECT_EQ(Steps(), steps + (c.answer == Button::Yes ? 1 : 0));
    if (c.answer == Button::Yes) fShell->Document().UndoStack().undo();
  }
}

TEST_F(RunFormEditingTest, CountBusyTellsHowManyTeachersOfTheSectionAreBusy) {
  ScriptedPort port;
  t->SetState(2, 3, S::TeacherBusy);
  Open(TRunFrm::SectionsPage);
  Choose(Form().SectionGridView(), 2, 3);
  Command(CommandId::CountBusy)->trigger();
  // rfind with position 0 tests that the text starts with the count.
  EXPECT_EQ(port.LastText().rfind("عدد المعلمين المشغولين 1", 0), 0u) << port.LastText();
}

TEST_F(RunFormEditingTest, ASubstituteDutyIsPlacedOnTheTeachersCellAndSpaceTakesItOff) {
  // The duty is created with no teacher, so PlaceBackup gives it to the current teacher, v.
  TBackupHour* slot = School().CreateBackupHour(3, 3);
  ScriptedPort port;
  CurrentIndex().SetTeacher(v->ndx());
  Open(TRunFrm::TeachersPage);
  ScheduleGridView& grid = Form().TeacherGridView();
  Choose(grid, 3, 3);
  Command(CommandId::PlaceBackup)->trigger();
  EXPECT_EQ(slot->Teacher(), v);
  EXPECT_EQ(Shown(Form().TeacherGridModel(), 3, 3), "احتياط");
  Choose(grid, 3, 3);
  Type(grid, QStringLiteral(" "));
  EXPECT_EQ(slot->Teacher(), nullptr);
  EXPECT_EQ(Shown(Form().TeacherGridModel(), 3, 3), "");
  // Placing the duty and taking it off are two steps.
  EXPECT_EQ(Steps(), 2);
}

TEST_F(RunFormEditingTest, OnTheSchoolPageALessonMovesAlongItsTeachersRowOnly) {
  b.Place(math, 1, 1);
  ScriptedPort port;
  Open(TRunFrm::SchoolPage);
  ScheduleGridView& grid = Form().SchoolGridView();
  // Row 3 is t, row 4 v; column 3 + (day - 1) * 6 + (period - 1).
  Drag(grid, 3, 3, 4, 5);  // into v's row: nothing
  EXPECT_NE(section->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(Steps(), 0);
  Drag(grid, 3, 3, 3, 5);
  EXPECT_EQ(section->GetSessionTbl(1, 1), nullptr);
  EXPECT_NE(section->GetSessionTbl(1, 3), nullptr);
  // The cell the lesson moved to shows the lesson's own section text.
  EXPECT_EQ(Shown(Form().SchoolGridModel(), 3, 5), section->GetSessionTbl(1, 3)->InfoSection());
  EXPECT_EQ(Steps(), 1);
}

}  // namespace
}  // namespace vantorel
