// The conditions window's school and subjects pages, its refusals, and pictures of its pages.
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "ConditionsTestSupport.h"
#include "UiTestSupport.h"
#include "model/SchoolRec.h"
#include "model/Subject.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/conditions/RestrictionsForm.h"
#include "ui/conditions/SchoolConditionsPage.h"
#include "ui/conditions/SubjectConditionsPage.h"
#include "ui/conditions/TeacherConditionsPage.h"

namespace vantorel {
namespace {

// Row of the repetition grid holding the per-period limits; column 0 of that row carries its
// label.
constexpr int kLimitRow = 1;

// Reads the subject's stored limit for periods 1 to DayLen, in order, to compare with the grids.
std::vector<int> SubjectMaxima(const tSubject* subject) {
  std::vector<int> maxima;
  for (int period = 1; period <= School().DayLen(); ++period) maxima.push_back(subject->MaxAtPeriod(period));
  return maxima;
}

TEST_F(DataFormTest, PagesWithoutTheirDataRefuseToOpenAndTheWindowStaysWhereItWas) {
  SchoolBuilder b;
  // Only days, with no teachers or subjects, so both data pages must refuse to open.
  b.Days(5, 7);
  AsLoaded();
  ScriptedPort port;
  CurrentIndex().RestrictionsPage = TRestrictionsForm::SubjectsPage;
  auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
  // The page asked for refuses once; the window shows the school page and stops asking for it.
  ASSERT_EQ(port.Texts(), std::vector<std::string>{"من فضلك أدخل المواد أولاً"});
  EXPECT_EQ(port.Last().caption, "");
  EXPECT_EQ(form.Pages()->currentIndex(), TRestrictionsForm::SchoolPage);
  EXPECT_EQ(CurrentIndex().RestrictionsPage, TRestrictionsForm::SchoolPage);

  struct Case {
    int page;
    const char* text;
  };
  const Case cases[] = {
      {TRestrictionsForm::TeachersPage, "من فضلك أدخل بيانات المعلمين أولاً."},
      {TRestrictionsForm::SubjectsPage, "من فضلك أدخل المواد أولاً"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Records are cleared so that each case sees exactly the one message caused by its tab click.
    port.ClearRecords();
    form.Pages()->setCurrentIndex(c.page);  // the person clicks the tab
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Last().text, c.text);
    EXPECT_EQ(port.Last().caption, "");
    EXPECT_EQ(form.Pages()->currentIndex(), TRestrictionsForm::SchoolPage);
    // Both the tab widget and the form's own page stay on the school page, so a refusal leaves no
    // half-switched state.
    EXPECT_EQ(form.Page(), TRestrictionsForm::SchoolPage);
  }
  // The refusals change no data.
  EXPECT_FALSE(DataModified);
}

TEST_F(DataFormTest, TheSchoolPageSetsHowTeachersPeriodsAreSpread) {
  LoadSample();
  ScriptedPort port;
  CurrentIndex().RestrictionsPage = TRestrictionsForm::SchoolPage;
  auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
  QListWidget* list = form.SchoolConditions().DistributionList();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("متناثرة قدر الإمكان"));
  // The list's current row mirrors the distribution stored in SchoolRec.
  EXPECT_EQ(list->currentRow(), School().SchoolRec().Destribution());
  EXPECT_FALSE(DataModified) << "showing the choice changes nothing";

  list->setFocus();
  // Key Down moves to row 1, and the choice is stored at once as one undo step, without any
  // Correct button.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(School().SchoolRec().Destribution(), 1);
  EXPECT_EQ(fShell->Document().UndoStack().count(), 1);
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().SchoolRec().Destribution(), 0);
  EXPECT_EQ(list->currentRow(), 0) << "the page shows the undone choice";

  // Closing keeps the page for the next opening.
  form.close();
  EXPECT_EQ(CurrentIndex().RestrictionsPage, TRestrictionsForm::SchoolPage);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(DataFormTest, TheSubjectsPageStoresTheTypedRepetitionAndCalculates) {
  SchoolBuilder b;
  // With 4 periods a day, the subject grid has a number, a name and one column per period: 2 + 4 =
  // 6; row 1 is art, numbered 2.
  b.Days(5, 4).Subject("math").Subject("art").Grade("6/", 1).Teacher("t1", 10);
  AsLoaded();
  ScriptedPort port;
  CurrentIndex().RestrictionsPage = TRestrictionsForm::SubjectsPage;
  auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
  TSubjectConditionsPage& page = form.SubjectConditions();
  QTableWidget* subjects = page.SubjectGrid();
  ASSERT_EQ(subjects->rowCount(), 2);
  ASSERT_EQ(subjects->columnCount(), 6);
  EXPECT_EQ(subjects->horizontalHeaderItem(2)->text(), QStringLiteral("الحصة 1"));
  EXPECT_EQ(CellText(subjects, 1, 0), QStringLiteral("2"));
  EXPECT_EQ(CellText(subjects, 1, 1), QStringLiteral("art"));
  const tSubject* art = School().GetSubject(1);
  const std::vector<int> before = SubjectMaxima(art);

  subjects->setFocus();
  // Moving to art's row makes it the current subject and fills the repetition grid with art's
  // stored limits.
  QTest::keyClick(subjects, Qt::Key_Down);
  EXPECT_EQ(CurrentIndex().Subject(), 1);
  QTableWidget* repetition = page.RepetitionGrid();
  EXPECT_EQ(CellText(repetition, 1, 0), QStringLiteral("التكرار"));
  for (int period = 1; period <= 4; ++period)
    EXPECT_EQ(CellText(repetition, kLimitRow, period).toInt(), before[static_cast<size_t>(period - 1)]);

  TypeInCell(repetition, kLimitRow, 1, QStringLiteral("2"));
  TypeInCell(repetition, kLimitRow, 2, QStringLiteral("7"));  // more than the 5 days: refused
  EmptyCell(repetition, kLimitRow, 3);                        // no limit
  TypeInCell(repetition, kLimitRow, 4, QStringLiteral("0"));
  EXPECT_EQ(SubjectMaxima(art), before) << "nothing stored while typing";
  // Correct stores all four cells: period 1 gets 2, period 2 keeps its stored value because 7 was
  // refused, the emptied period 3 becomes 5 (the day count), and period 4 gets 0.
  page.CorrectButton()->click();
  EXPECT_EQ(SubjectMaxima(art), (std::vector<int>{2, before[1], 5, 0}));
  // Subject grid column 2 shows period 1 and column 5 shows period 4.
  EXPECT_EQ(CellText(subjects, 1, 2), QStringLiteral("2")) << "the subject grid shows the stored limits";
  EXPECT_EQ(CellText(subjects, 1, 5), QStringLiteral("0"));
  EXPECT_EQ(subjects->currentRow(), 1);

  // Calculate adds a second undo step after the correction and ends with the wait cursor fully
  // unwound.
  page.CalculateButton()->click();
  EXPECT_EQ(port.WaitCursorDepth(), 0);
  EXPECT_EQ(fShell->Document().UndoStack().count(), 2);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(DataFormTest, PicturesOfTheConditionsWindows) {
  LoadSample();
  ScriptedPort port;
  CurrentIndex().RestrictionsPage = TRestrictionsForm::SchoolPage;
  auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
  ExpectPicture(form, QStringLiteral("conditions-school"));

  // The teachers page while editing a teacher whose limits fall short of the load.
  for (int day = 1; day <= School().DayCount(); ++day) School().GetTeacher(1)->SetMaxOnDay(day, 2);
  // Teacher 1 is selected before the page is shown, so the page opens on that teacher.
  CurrentIndex().SetTeacher(1);
  form.ShowPage(TRestrictionsForm::TeachersPage);
  TTeacherConditionsPage& teachers = form.TeacherConditions();
  ASSERT_TRUE(teachers.Warning()->isVisible());
  teachers.EditButton()->click();
  // The typed 6 appears only in the editing picture; Cancel drops it before the viewing picture is
  // taken.
  TypeInCell(teachers.DayGrid(), 3, 2, QStringLiteral("6"));
  ExpectPicture(form, QStringLiteral("conditions-teachers-editing"));
  teachers.CancelButton()->click();
  ExpectPicture(form, QStringLiteral("conditions-teachers"));

  form.ShowPage(TRestrictionsForm::SubjectsPage);
  ExpectPicture(form, QStringLiteral("conditions-subjects"));
  // None of the pages or pictures raised a message.
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
