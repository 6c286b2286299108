// Every refusal of the subjects, periods-per-subject, teachers and assignment windows: the exact
// text and caption, the focus on the field, and the data file's bytes unchanged.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <functional>

#include "EntrySchool.h"
#include "support/ScriptedPort.h"
#include "ui/data/AssignmentModel.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/GradeSubjectModel.h"
#include "ui/data/JoinTeacherSectionForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"

namespace vantorel {
namespace {

// Locked lessons: math in 7/1, a science block across the break before period 4 in 7/1, and the
// shared activity in 7/2. أمل may also teach math and art, هدى the activity.
class EntryRefusalTest : public EntrySchoolTest {
 protected:
  void SetUp() override {
    EntrySchoolTest::SetUp();
    Place(ElementOf("السابع", 1, "رياضيات"), 1, 1, true);
    Place(ElementOf("السابع", 1, "علوم"), 2, 3, true);
    Place(ElementOf("السابع", 2, "نشاط"), 3, 1, true);
    TeacherNamed("أمل")->AddSubject(SubjectNamed("رياضيات"));
    TeacherNamed("أمل")->AddSubject(SubjectNamed("فنون"));
    TeacherNamed("هدى")->AddSubject(SubjectNamed("نشاط"));
    // In the order the assignment window shows them, so that opening it changes no byte.
    School().SortSections();
    School().SortSpecials();
    AsLoaded();
  }

 public:
  TSubjectForm& Subjects(const std::string& subject) {
    auto& form = OpenWindow<TSubjectForm>(WindowId::Subject);
    form.FillForm(subject.empty() ? School().SubjectCount() : SubjectNamed(subject)->ndx());
    return form;
  }
  TTeacherForm& Teachers(const std::string& teacher) {
    auto& form = OpenWindow<TTeacherForm>(WindowId::Teacher);
    form.FillForm(teacher.empty() ? School().TeacherCount() : TeacherNamed(teacher)->ndx());
    return form;
  }
  // Opens the assignment window on the cell and presses the key with Ctrl.
  void AssignmentKey(const std::string& teacher, const std::string& subject, const tSection* section, Qt::Key key) {
    auto& form = OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
    form.SelectCell(Link(teacher, subject)->ndx(), section->ndx());
    QTest::keyClick(form.Grid(), key, Qt::ControlModifier);
  }
  static void Toggle(QWidget* box) { QTest::keyClick(box, Qt::Key_Space); }
  static void UntickInList(TTeacherForm& form, const std::string& subject) {
    form.SubjectList()->setFocus();
    form.SubjectList()->setCurrentRow(SubjectNamed(subject)->ndx());
    QTest::keyClick(form.SubjectList(), Qt::Key_Space);
  }
};

TEST_F(EntryRefusalTest, EachRefusalTellsWhyKeepsTheFocusOnTheFieldAndChangesNoByte) {
  struct Case {
    const char* what;
    // Tries the change; answers the field the focus must be on (none for the grid's refusals).
    std::function<QWidget*(EntryRefusalTest&)> attempt;
    std::function<std::string()> text;
    std::string caption;
  };
  const auto text = [](const char* t) { return [t] { return std::string(t); }; };
  const auto locked = [](const char* subject, const char* grade, int k) {
    return [=] { return LockedText(subject, SectionOf(grade, k)); };
  };
  const Case cases[] = {
      {"subject without a name",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Subjects("");
         Type(form.NameEdit(), QStringLiteral(" "));
         QTest::keyClick(form.NameEdit(), Qt::Key_Return);
         return form.NameEdit();
       },
       text("الرجاء كتابة اسم المادة"), "خطأ"},
      {"subject named as another",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Subjects("");
         Type(form.NameEdit(), QStringLiteral("علوم "));
         QTest::keyClick(form.NameEdit(), Qt::Key_Return);
         return form.NameEdit();
       },
       text("لا يمكن استخدام نفس اسم المادة  مرتين"), "خطأ"},
      {"block length over a locked lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Subjects("رياضيات");
         Type(form.SessionLenBox(), 2);
         form.CorrectButton()->click();
         EXPECT_EQ(form.SessionLenBox()->value(), 1) << "the box gets the subject's length back";
         return form.SessionLenBox();
       },
       locked("رياضيات", "السابع", 1), "خطأ"},
      {"no break over a locked block that a break splits",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Subjects("علوم");
         Toggle(form.NoBreakBox());
         form.CorrectButton()->click();
         EXPECT_FALSE(form.NoBreakBox()->isChecked());
         return form.NoBreakBox();
       },
       locked("علوم", "السابع", 1), "خطأ"},
      {"unsharing a locked joint lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Subjects("نشاط");
         Toggle(form.SharedBox());
         form.CorrectButton()->click();
         EXPECT_TRUE(form.SharedBox()->isChecked());
         return form.SharedBox();
       },
       locked("نشاط", "السابع", 2), "خطأ"},
      {"teacher without a name",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Teachers("");
         Type(form.NameEdit(), QStringLiteral("  "));
         QTest::keyClick(form.NameEdit(), Qt::Key_Return);
         return form.NameEdit();
       },
       text("الرجاء كتابة اسم المعلم"), "خطأ"},
      {"teacher named as another",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Teachers("أمل");
         Type(form.NameEdit(), QStringLiteral("زيد"));
         QTest::keyClick(form.NameEdit(), Qt::Key_Return);
         return form.NameEdit();
       },
       text("لا يمكن إدخال نفس اسم المعلم مرتين"), "خطأ"},
      {"teacher without a subject",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Teachers("هدى");
         UntickInList(form, "علوم");
         UntickInList(form, "نشاط");
         form.CorrectButton()->click();
         return form.SubjectList();
       },
       text("من فضلك اختر المواد التي يدرّسها هذا المعلم"), "خطأ"},
      {"unticking a subject with a locked lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.Teachers("زيد");
         UntickInList(form, "رياضيات");
         form.CorrectButton()->click();
         return form.SubjectList();
       },
       locked("رياضيات", "السابع", 1), "خطأ"},
      {"new periods of a subject with a locked lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         auto& form = t.OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
         form.SelectCell(GradeNamed("السابع")->ndx(), SubjectNamed("رياضيات")->ndx());
         Type(form.CountBox(), 5);
         form.CorrectButton()->click();
         EXPECT_EQ(form.CountBox()->value(), 4);
         return form.CountBox();
       },
       locked("رياضيات", "السابع", 1), "خطأ"},
      {"#501 a subject the section's grade has no periods of",
       [](EntryRefusalTest& t) -> QWidget* {
         t.AssignmentKey("أمل", "فنون", SectionOf("السابع", 1), Qt::Key_A);
         return nullptr;
       },
       text("خطأ#501: هذه المادة لا تُعطى لهذه الشعبة."), ""},
      {"#502 an unshared subject another teacher gives",
       [](EntryRefusalTest& t) -> QWidget* {
         t.AssignmentKey("أمل", "رياضيات", SectionOf("السابع", 1), Qt::Key_A);
         return nullptr;
       },
       text("خطأ#502: هناك معلم آخر يعطي هذه المادة لهذه الشعبة."), ""},
      {"joining a shared assignment with a locked lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         t.AssignmentKey("هدى", "نشاط", SectionOf("السابع", 2), Qt::Key_A);
         return nullptr;
       },
       locked("نشاط", "السابع", 2), "خطأ"},
      {"deleting a locked assignment",
       [](EntryRefusalTest& t) -> QWidget* {
         t.AssignmentKey("زيد", "رياضيات", SectionOf("السابع", 1), Qt::Key_D);
         return nullptr;
       },
       locked("رياضيات", "السابع", 1), "خطأ"},
      {"clearing a row with a locked lesson",
       [](EntryRefusalTest& t) -> QWidget* {
         t.AssignmentKey("زيد", "رياضيات", SectionOf("السابع", 1), Qt::Key_R);
         return nullptr;
       },
       locked("رياضيات", "السابع", 1), "خطأ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal([&] { return c.attempt(*this); }, c.text, c.caption));
  }
}

TEST_F(EntrySchoolTest, TheFourWindowsOpenOnAnEmptyDataSetAndOnTheSampleSchoolWithoutAWord) {
  for (const bool sample : {false, true}) {
    SCOPED_TRACE(sample ? "sample school" : "empty data set");
    if (sample) {
      LoadSample();
    } else {
      School().Empty();
      fShell->Document().DataSetReplaced();
      DataModified = false;
    }
    ScriptedPort port;
    for (WindowId id : {WindowId::Subject, WindowId::GradeSubject, WindowId::Teacher, WindowId::JoinTeacherSection}) {
      SCOPED_TRACE(std::string(WindowName(id)));
      TGeneralInputForm& window = OpenWindow<TGeneralInputForm>(id);
      EXPECT_TRUE(window.isVisible());
      EXPECT_TRUE(port.Messages().empty());
    }
  }
}

}  // namespace
}  // namespace vantorel
