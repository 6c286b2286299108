// Corrections and deletions in the data windows that would take placed lessons out of the
// timetables ask first, with how many and how many of them are locked. "No" changes no byte and
// keeps what was typed, so it can be put right; "Yes" takes out exactly as many as it said, in one
// step that undo reverses.
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "LessonsOutSchool.h"
#include "base/TextUtil.h"
#include "model/LessonsAtRisk.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeForm.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/JoinTeacherSectionForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"

namespace vantorel {
namespace {

TEST_F(LessonsOutTest, ALoadPeriodsOrBlockLengthThatTakesPlacedLessonsOutAsksFirst) {
  struct Case {
    const char* what;
    // Opens the window on the record and types the value; answers the box.
    std::function<QSpinBox*(LessonsOutTest&)> type;
    // Takes the fields, as "تصحيح" does.
    std::function<void(LessonsOutTest&)> correct;
    int typed;
    // What the data set holds for the field.
    std::function<int()> stored;
    int removed;
  };
  const auto teachers = [](LessonsOutTest& t) -> TTeacherForm& {
    return t.OpenWindow<TTeacherForm>(WindowId::Teacher);
  };
  const auto subjects = [](LessonsOutTest& t) -> TSubjectForm& {
    return t.OpenWindow<TSubjectForm>(WindowId::Subject);
  };
  const auto periods = [](LessonsOutTest& t) -> TGradeSubjectForm& {
    return t.OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
  };
  const Case cases[] = {
      // One lesson a day is left to him: the unlocked second lesson of days 1 to 4 goes, and no
      // day has room to take one back.
      {"a lower load",
       [&](LessonsOutTest& t) -> QSpinBox* {
         auto& form = teachers(t);
         form.FillForm(TeacherNamed("زيد")->ndx());
         Type(form.LoadBox(), 5);
         return form.LoadBox();
       },
       [&](LessonsOutTest& t) { teachers(t).CorrectButton()->click(); }, 5,
       [] { return TeacherNamed("زيد")->TotalHours(); }, 4},
      // Science in single periods: its double goes back to be placed anew.
      {"another block length",
       [&](LessonsOutTest& t) -> QSpinBox* {
         auto& form = subjects(t);
         form.FillForm(SubjectNamed("علوم")->ndx());
         Type(form.SessionLenBox(), 1);
         return form.SessionLenBox();
       },
       [&](LessonsOutTest& t) { subjects(t).CorrectButton()->click(); }, 1,
       [] { return SubjectNamed("علوم")->SessionLen(); }, 1},
      // Every mathematics lesson of the grade is split anew.
      {"other periods of a subject in a grade",
       [&](LessonsOutTest& t) -> QSpinBox* {
         auto& form = periods(t);
         form.SelectCell(GradeNamed("السابع")->ndx(), SubjectNamed("رياضيات")->ndx());
         Type(form.CountBox(), 5);
         return form.CountBox();
       },
       [&](LessonsOutTest& t) { periods(t).CorrectButton()->click(); }, 5,
       [] { return School().GetPeriodCountOf(GradeNamed("السابع"), SubjectNamed("رياضيات")); }, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = c.stored();
    QSpinBox* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal(
        [&]() -> QWidget* {
          box = c.type(*this);
          c.correct(*this);
          return box;
        },
        [&] { return Question(c.removed); }, "سؤال للتأكيد", Button::No));
    EXPECT_EQ(box->value(), c.typed) << "No keeps what was typed, to be put right";
    EXPECT_EQ(c.stored(), before);
    EXPECT_FALSE(fShell->Document().UndoStack().canUndo());

    ScriptedPort port;
    port.Answer(Button::Yes);
    c.correct(*this);
    EXPECT_EQ(port.Texts(), std::vector<std::string>{Question(c.removed)});
    EXPECT_EQ(c.stored(), c.typed);
    EXPECT_EQ(Placed(), kPlaced - c.removed) << "as many go as the question said";
    Undo();
    EXPECT_EQ(c.stored(), before);
    EXPECT_EQ(Placed(), kPlaced);
  }
}

// Fewer sections: the grade window asks whether to delete the sections, then how many placed
// lessons, the locked activity among them, go with 7/2.
TEST_F(LessonsOutTest, FewerSectionsSayHowManyPlacedLessonsGoWithThem) {
  auto& form = OpenWindow<TGradeForm>(WindowId::Grade);
  form.FillForm(GradeNamed("السابع")->ndx());
  Type(form.SectionsBox(), 1);
  const std::vector<std::string> asked{"لقد قمت بإنقاص عدد الشُعب، هل تريد حذف الشُعب الزائدة؟",
                                       "سيُخرج هذا التعديل 5 من الحصص الموزعة من الجداول، منها 1 حصة مثبتة.\nهل "
                                       "تريد المتابعة؟"};
  const std::string before = Bytes();
  {
    ScriptedPort port;
    port.Answer({Button::Yes, Button::No});
    form.CorrectButton()->click();
    EXPECT_EQ(port.Texts(), asked);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(form.SectionsBox()->value(), 1);
    EXPECT_EQ(form.focusWidget(), form.SectionsBox());
  }
  ScriptedPort port;
  port.Answer({Button::Yes, Button::Yes});
  form.CorrectButton()->click();
  EXPECT_EQ(port.Texts(), asked);
  EXPECT_EQ(GradeNamed("السابع")->MySectionCount(), 1);
  EXPECT_EQ(Placed(), kPlaced - 5);
}

TEST_F(LessonsOutTest, DeletingARecordOrAnAssignmentSaysHowManyPlacedLessonsGoWithIt) {
  struct Case {
    const char* what;
    std::function<void(LessonsOutTest&)> remove;
    std::string question;
    Button no;
    Button yes;
    int removed;
  };
  const auto deleteRow = [](auto& form, int row) {
    form.FillForm(row);
    QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  };
  const char* const tail = "سيُخرج هذا الحذف %d من الحصص الموزعة من الجداول، منها %d حصة مثبتة.";
  const Case cases[] = {
      {"a subject",
       [&](LessonsOutTest& t) {
         deleteRow(t.OpenWindow<TSubjectForm>(WindowId::Subject), SubjectNamed("رياضيات")->ndx());
       },
       "سأحذف المادة : رياضيات\n" + Format(tail, 8, 0), Button::Cancel, Button::Ok, 8},
      {"a grade with its sections",
       [&](LessonsOutTest& t) { deleteRow(t.OpenWindow<TGradeForm>(WindowId::Grade), GradeNamed("السابع")->ndx()); },
       "سأحذف الصف السابع\n" + Format(tail, 10, 1), Button::Cancel, Button::Ok, 10},
      {"one assignment in the assignment window",
       [](LessonsOutTest& t) {
         auto& form = t.OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
         form.SelectCell(Link("زيد", "رياضيات")->ndx(), SectionOf("السابع", 2)->ndx());
         QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
       },
       Format(tail, 4, 0) + "\nهل تريد المتابعة؟", Button::No, Button::Yes, 4},
  };
  // The assignment window puts the links in list order when it opens; that is not the deletion's.
  OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal(
        [&]() -> QWidget* {
          c.remove(*this);
          return nullptr;
        },
        [&] { return c.question; }, "سؤال للتأكيد", c.no));

    ScriptedPort port;
    port.Answer(c.yes);
    c.remove(*this);
    EXPECT_EQ(port.Texts(), std::vector<std::string>{c.question});
    EXPECT_EQ(Placed(), kPlaced - c.removed);
    Undo();
    EXPECT_EQ(Placed(), kPlaced);
  }
}

}  // namespace
}  // namespace vantorel
