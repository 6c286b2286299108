// A number typed past the largest a box takes stays as typed, marked, and the window refuses it
// with the allowed range instead of saving what was left of it ("36" where 30 is the most must not
// become 3).
#include <QPushButton>
#include <functional>

#include "EntrySchool.h"
#include "UiTestSupport.h"
#include "model/SchoolRec.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeForm.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/SchoolInfoForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"

namespace vantorel {
namespace {

using NumberBoxTest = EntrySchoolTest;

TEST_F(NumberBoxTest, ANumberPastTheRangeStaysAsTypedMarkedAndIsRefusedWithTheRange) {
  School().SchoolRec().SetName("مدرسة");
  AsLoaded();
  struct Case {
    const char* what;
    // Opens the window on a record; answers the box.
    std::function<TNumberBox*(NumberBoxTest&)> open;
    // Takes the fields as the window does.
    std::function<void(NumberBoxTest&)> take;
    int typed;
    std::string refusal;
  };
  const auto teachers = [](NumberBoxTest& t) -> TTeacherForm& { return t.OpenWindow<TTeacherForm>(WindowId::Teacher); };
  const auto subjects = [](NumberBoxTest& t) -> TSubjectForm& { return t.OpenWindow<TSubjectForm>(WindowId::Subject); };
  const auto periods = [](NumberBoxTest& t) -> TGradeSubjectForm& {
    return t.OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
  };
  const auto grades = [](NumberBoxTest& t) -> TGradeForm& { return t.OpenWindow<TGradeForm>(WindowId::Grade); };
  const auto school = [](NumberBoxTest& t) -> TSchoolInfoForm& {
    return t.OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
  };
  const Case cases[] = {
      {"a teacher's load, 5 days of 6 periods",
       [&](NumberBoxTest& t) {
         auto& form = teachers(t);
         form.FillForm(0);
         return form.LoadBox();
       },
       [&](NumberBoxTest& t) { teachers(t).CorrectButton()->click(); }, 36,
       "لا يقبل هذا الحقل العدد 36، اكتب عدداً من 1 إلى 30."},
      {"a block length",
       [&](NumberBoxTest& t) {
         auto& form = subjects(t);
         form.FillForm(0);
         return form.SessionLenBox();
       },
       [&](NumberBoxTest& t) { QTest::keyClick(subjects(t).SessionLenBox(), Qt::Key_Return); }, 12,
       "لا يقبل هذا الحقل العدد 12، اكتب عدداً من 1 إلى 11."},
      {"the periods of a subject in a grade", [&](NumberBoxTest& t) { return periods(t).CountBox(); },
       [&](NumberBoxTest& t) { periods(t).CorrectButton()->click(); }, 36,
       "لا يقبل هذا الحقل العدد 36، اكتب عدداً من 0 إلى 30."},
      {"a grade's sections",
       [&](NumberBoxTest& t) {
         auto& form = grades(t);
         form.FillForm(0);
         return form.SectionsBox();
       },
       [&](NumberBoxTest& t) { grades(t).CorrectButton()->click(); }, 100,
       "لا يقبل هذا الحقل العدد 100، اكتب عدداً من 1 إلى 99."},
      // Last: the school window keeps the others from taking over while it refuses.
      {"the school days", [&](NumberBoxTest& t) { return school(t).DayCountBox(); },
       [&](NumberBoxTest& t) { EXPECT_FALSE(school(t).close()); }, 7,
       "لا يقبل هذا الحقل العدد 7، اكتب عدداً من 1 إلى 6."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal(
        [&]() -> QWidget* {
          TNumberBox* box = c.open(*this);
          Type(box, c.typed);
          // Left with the Tab key, the box still shows the whole number, marked.
          EXPECT_EQ(box->text(), QString::number(c.typed));
          EXPECT_TRUE(box->Marked());
          if (&c == &cases[0]) ExpectPicture(*box->window(), "data-teacher-load-out-of-range");
          c.take(*this);
          EXPECT_EQ(box->text(), QString::number(c.typed)) << "the refusal leaves the number to be put right";
          return box;
        },
        [&] { return c.refusal; }, "خطأ"));
  }
  auto& days = *school(*this).DayCountBox();
  // Put right, the mark goes; the arrows stop at the range.
  Type(&days, 6);
  EXPECT_FALSE(days.Marked());
  QTest::keyClick(&days, Qt::Key_Up);
  EXPECT_EQ(days.value(), 6);
  ScriptedPort port;
  EXPECT_TRUE(school(*this).close());
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
