#include "ui/data/TeacherForm.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "EntrySchool.h"
#include "UiTestSupport.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonsAtRisk.h"
#include "support/SafeDefaults.h"
#include "support/ScriptedPort.h"
#include "ui/shell/QtPersonPort.h"

namespace vantorel {
namespace {

class TeacherFormTest : public EntrySchoolTest {
 protected:
  TTeacherForm& Open() { return OpenWindow<TTeacherForm>(WindowId::Teacher); }
  // Ticks or unticks the subject with the keyboard, as the person would.
  static void Tick(TTeacherForm& form, const std::string& subject) {
    QListWidget* list = form.SubjectList();
    list->setFocus();
    list->setCurrentRow(SubjectNamed(subject)->ndx());
    QTest::keyClick(list, Qt::Key_Space);
  }
  static bool Ticked(TTeacherForm& form, const std::string& subject) {
    return form.SubjectList()->item(SubjectNamed(subject)->ndx())->checkState() == Qt::Checked;
  }
};

TEST_F(TeacherFormTest, TickingSubjectsAndANewTeacherStartingFromThePreviousOne) {
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(TeacherNamed("هدى")->ndx());
  EXPECT_TRUE(Ticked(form, "علوم"));
  EXPECT_FALSE(Ticked(form, "رياضيات"));
  EXPECT_EQ(form.LoadBox()->value(), 4);
  EXPECT_EQ(form.Grid()->model()->index(TeacherNamed("زيد")->ndx(), 3).data().toString(),
            QStringLiteral("رياضيات+نشاط"));

  // هدى takes up art as well.
  Tick(form, "فنون");
  form.CorrectButton()->click();
  EXPECT_TRUE(TeacherNamed("هدى")->IsSubject(SubjectNamed("فنون")));
  EXPECT_EQ(form.Grid()->model()->index(TeacherNamed("هدى")->ndx(), 3).data().toString(), QStringLiteral("علوم+فنون"));

  // The new row keeps هدى's load and ticks; only the name is new.
  QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(form.NameEdit()->text().isEmpty());
  EXPECT_EQ(form.LoadBox()->value(), 4);
  EXPECT_TRUE(Ticked(form, "فنون"));
  KeyClicks(form.NameEdit(), QStringLiteral("سعاد"));
  Type(form.LoadBox(), 12);
  Tick(form, "علوم");
  QTest::keyClick(form.NameEdit(), Qt::Key_Return);
  ASSERT_EQ(School().TeacherCount(), 4);
  const tTeacher* made = School().GetTeacher(3);
  EXPECT_EQ(made->name(), "سعاد");
  EXPECT_EQ(made->TotalHours(), 12);
  EXPECT_EQ(made->MySubjectCount(), 1);
  EXPECT_TRUE(made->IsSubject(SubjectNamed("فنون")));
  EXPECT_TRUE(port.Messages().empty());
}

// «هُدى» is هدى typed with a vowel mark: asked first, with No (the default) nothing is added and the
// name waits in its field; Yes adds a second teacher of that name as the person says.
TEST_F(TeacherFormTest, ANameLikeAnExistingOneAsksWhetherTheyAreTwo) {
  auto& form = Open();
  const QString alike = QStringLiteral("هُدى");
  for (const Button answer : {Button::No, Button::Yes}) {
    SCOPED_TRACE(ToString(answer));
    ScriptedPort port;
    port.Answer(answer);
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    form.NameEdit()->setText(alike);
    form.CorrectButton()->click();
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Last().text, "يشبه هذا الاسم «هدى» الموجود؛ هل هما شخصان مختلفان؟");
    EXPECT_TRUE(AskedWithSafeDefault(port, 0));
    EXPECT_EQ(School().TeacherCount(), answer == Button::Yes ? 4 : 3);
    if (answer == Button::No) {
      EXPECT_EQ(form.focusWidget(), form.NameEdit());
    }
  }
  // The question as the person sees it: Enter answers "لا".
  QtPersonPort person;
  const ScopedPersonPort installed(person);
  QString preferred;
  OnNextModal([&](QWidget* box) {
    ExpectPicture(*box, QStringLiteral("data-teacher-look-alike"));
    preferred = qobject_cast<QMessageBox*>(box)->defaultButton()->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
  form.NameEdit()->setText(QStringLiteral("هـدى"));
  form.CorrectButton()->click();
  EXPECT_EQ(preferred, QStringLiteral("لا"));
  EXPECT_EQ(School().TeacherCount(), 4);
}

TEST_F(TeacherFormTest, UntickingATaughtSubjectAsksAndNoKeepsIt) {
  ScriptedPort port;
  auto& form = Open();
  form.FillForm(TeacherNamed("زيد")->ndx());
  Tick(form, "رياضيات");
  port.Answer(Button::No);
  form.CorrectButton()->click();
  EXPECT_EQ(port.Last().text, "سأحذف توزيع المعلم \"زيد\" لمادة \"رياضيات\" على الشُعب، وعددها 2.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_TRUE(TeacherNamed("زيد")->IsSubject(SubjectNamed("رياضيات")));
  EXPECT_TRUE(Ticked(form, "رياضيات"));

  // Unticking the shared activity: زيد leaves it, أمل keeps teaching it.
  Tick(form, "نشاط");
  port.Answer(Button::Yes);
  form.CorrectButton()->click();
  EXPECT_FALSE(TeacherNamed("زيد")->IsSubject(SubjectNamed("نشاط")));
  const tElement* club = ElementOf("السابع", 2, "نشاط");
  ASSERT_NE(club, nullptr);
  EXPECT_TRUE(club->IsTeacher(TeacherNamed("أمل")));
  EXPECT_EQ(club->UpSpecialCount(), 1);
}

// زيد's lessons go with him, the locked one too, and the question says so first. His own
// assignments go whole: their cells are empty and nothing of them is left to place. The activity
// he shared with أمل stays hers: its lessons return to the remaining ones of 7/2, none lost.
TEST_F(TeacherFormTest, DeletingATeacherSaysHowManyPlacedLessonsGoAndLeavesNothingHalfGone) {
  Place(ElementOf("السابع", 1, "رياضيات"), 1, 1, true);
  Place(ElementOf("السابع", 1, "رياضيات"), 2, 1);
  Place(ElementOf("السابع", 2, "نشاط"), 3, 1);
  Place(ElementOf("السابع", 1, "علوم"), 1, 2);
  AsLoaded();
  const std::string question = "سأحذف المعلم زيد\nسيُخرج هذا الحذف 3 من الحصص الموزعة من الجداول، منها 1 حصة مثبتة.";
  auto& form = Open();
  form.FillForm(TeacherNamed("زيد")->ndx());
  const std::string before = Bytes();
  {
    // The question as the person sees it; "إلغاء" keeps everything.
    QtPersonPort person;
    const ScopedPersonPort installed(person);
    QString shown;
    OnNextModal([&](QWidget* box) {
      shown = qobject_cast<QMessageBox*>(box)->text();
      ExpectPicture(*box, "data-teacher-delete-question");
      for (auto* button : box->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("إلغاء")) button->click();
    });
    QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(shown.toStdString(), question);
  }
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(form.NameEdit()->text(), QStringLiteral("زيد"));

  ScriptedPort port;
  port.Answer(Button::Ok);
  Activate(form);
  QTest::keyClick(form.Grid(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(School().TeacherCount(), 2);
  EXPECT_EQ(CountPlacedLessons().placed, 1) << "only هدى's science is left placed";
  EXPECT_EQ(ElementOf("السابع", 1, "رياضيات"), nullptr);
  EXPECT_EQ(SectionOf("السابع", 1)->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(SectionOf("السابع", 1)->RemainPeriodCount(), 0);
  const tElement* club = ElementOf("السابع", 2, "نشاط");
  ASSERT_NE(club, nullptr);
  EXPECT_TRUE(club->IsTeacher(TeacherNamed("أمل")));
  EXPECT_EQ(SectionOf("السابع", 2)->RemainPeriodCount(), 2) << "the shared lessons wait to be placed again";
  EXPECT_EQ(SectionOf("السابع", 2)->GetSessionTbl(3, 1), nullptr);
  EXPECT_EQ(School().CheckMatch(), 0) << "no grid cell holds a lesson that is gone";
  EXPECT_EQ(port.Messages().size(), 1u);
}

}  // namespace
}  // namespace vantorel
