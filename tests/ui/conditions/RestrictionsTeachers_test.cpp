// The conditions window's teachers page through its real widgets.
#include <QAction>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

#include "ConditionsTestSupport.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/conditions/RestrictionsForm.h"
#include "ui/conditions/SubjectConditionsPage.h"
#include "ui/conditions/TeacherConditionsPage.h"

namespace vantorel {
namespace {

// The day grid's rows are its heading, the days, then the total; its columns the heading, the
// current periods and the maxima. The period grid's limit row is its second.
constexpr int kMaxColumn = 2;
constexpr int kLimitRow = 1;

class RestrictionsTeachersTest : public DataFormTest {
 protected:
  // Alt and an Arabic letter, as an Arabic keyboard sends them: the access key of a button.
  static void AltKey(QWidget* window, char16_t letter) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter), QString(QChar(letter)), Qt::AltModifier);
    // A button's access key presses it with a short delay, as a click would show.
    QTest::qWait(300);
  }
  // A week of 5 days of 11 periods, and teachers with the given loads and daily maxima.
  void MakeSchool(const std::vector<std::pair<int, std::vector<int>>>& teachers) {
    SchoolBuilder b;
    b.Days(5, 11).Subject("math").Grade("6/", 1);
    int n = 0;
    for (const auto& [load, maxima] : teachers) {
      const std::string name = "t" + std::to_string(++n);
      b.Teacher(name, load);
      for (size_t day = 0; day < maxima.size(); ++day)
        b.TeacherNamed(name)->SetMaxOnDay(static_cast<int>(day) + 1, maxima[day]);
    }
    AsLoaded();
  }
  // Opens the window on its teachers page, as Next from the assignment window does.
  TTeacherConditionsPage& OpenTeachersPage() {
    CurrentIndex().RestrictionsPage = TRestrictionsForm::TeachersPage;
    auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
    EXPECT_EQ(form.Pages()->currentIndex(), TRestrictionsForm::TeachersPage);
    return form.TeacherConditions();
  }
  static QString DayTotal(const TTeacherConditionsPage& page) {
    return CellText(page.DayGrid(), page.DayGrid()->rowCount() - 1, kMaxColumn);
  }
  static QString PeriodTotal(const TTeacherConditionsPage& page) {
    return CellText(page.PeriodGrid(), kLimitRow, page.PeriodGrid()->columnCount() - 1);
  }
  static QAction* MenuAction(QTableWidget* grid, const char* name) {
    for (QAction* action : grid->actions())
      if (action->objectName() == QLatin1String(name)) return action;
    ADD_FAILURE() << "no pop-up command " << name;
    return nullptr;
  }
};

TEST_F(RestrictionsTeachersTest, TypingUpdatesTheTotalsAtOnceAndTheDataOnlyOnCorrect) {
  MakeSchool({{20, {4, 4, 4, 4, 4}}});
  ScriptedPort port;
  TTeacherConditionsPage& page = OpenTeachersPage();
  const tTeacher* teacher = School().GetTeacher(0);
  EXPECT_FALSE(page.DayGrid()->isEnabled()) << "viewing: the grids only show";
  EXPECT_TRUE(page.EditButton()->isVisible());
  EXPECT_FALSE(page.CorrectButton()->isVisible());
  EXPECT_EQ(DayTotal(page), QStringLiteral("20"));
  EXPECT_EQ(PeriodTotal(page), QStringLiteral("55"));

  page.EditButton()->click();
  EXPECT_TRUE(page.Editing());
  EXPECT_TRUE(page.DayGrid()->isEnabled());
  EXPECT_FALSE(page.TeacherList()->isEnabled());
  EXPECT_FALSE(page.CalculateButton()->isEnabled());
  EXPECT_TRUE(page.CorrectButton()->isVisible());
  EXPECT_TRUE(page.CancelButton()->isVisible());
  EXPECT_FALSE(page.EditButton()->isVisible());
  EXPECT_EQ(page.window()->focusWidget(), page.DayGrid());

  TypeInCell(page.DayGrid(), 2, kMaxColumn, QStringLiteral("7"));
  EXPECT_EQ(DayTotal(page), QStringLiteral("23")) << "the total follows the key";
  // A day of 11 periods takes 10 and 11.
  TypeInCell(page.DayGrid(), 3, kMaxColumn, QStringLiteral("11"));
  EXPECT_EQ(CellText(page.DayGrid(), 3, kMaxColumn), QStringLiteral("11"));
  EXPECT_EQ(DayTotal(page), QStringLiteral("30"));
  TypeInCell(page.PeriodGrid(), kLimitRow, 1, QStringLiteral("3"));
  EXPECT_EQ(PeriodTotal(page), QStringLiteral("53"));
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{4, 4, 4, 4, 4})) << "nothing stored while typing";
  EXPECT_EQ(teacher->MaxAtPeriod(1), 5);
  EXPECT_FALSE(DataModified);
  // The totals cannot be chosen.
  EXPECT_FALSE(page.DayGrid()->item(6, kMaxColumn)->flags().testFlag(Qt::ItemIsSelectable));
  EXPECT_FALSE(page.PeriodGrid()->item(kLimitRow, 12)->flags().testFlag(Qt::ItemIsSelectable));

  // An emptied cell counts 0 in the total and keeps the stored value.
  EmptyCell(page.DayGrid(), 5, kMaxColumn);
  EXPECT_EQ(CellText(page.DayGrid(), 5, kMaxColumn), QString());
  EXPECT_EQ(DayTotal(page), QStringLiteral("26"));

  page.CorrectButton()->click();
  EXPECT_FALSE(page.Editing());
  EXPECT_FALSE(page.DayGrid()->isEnabled());
  EXPECT_TRUE(page.TeacherList()->isEnabled());
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{4, 7, 11, 4, 4}));
  EXPECT_EQ(teacher->MaxAtPeriod(1), 3);
  EXPECT_EQ(CellText(page.DayGrid(), 5, kMaxColumn), QStringLiteral("4"));
  EXPECT_EQ(DayTotal(page), QStringLiteral("30"));
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(port.Beeps(), 0) << "the totals are not below the load";

  // The correction is one step: undo takes it back whole, and the page shows it.
  ASSERT_EQ(fShell->Document().UndoStack().count(), 1);
  fShell->Document().UndoStack().undo();
  teacher = School().GetTeacher(0);
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{4, 4, 4, 4, 4}));
  EXPECT_EQ(teacher->MaxAtPeriod(1), 5);
  EXPECT_EQ(DayTotal(page), QStringLiteral("20"));
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(RestrictionsTeachersTest, CancelRestoresWhatWasStoredAndNonDigitsAreRefused) {
  MakeSchool({{20, {4, 4, 4, 4, 4}}});
  const std::string before = Bytes();
  ScriptedPort port;
  TTeacherConditionsPage& page = OpenTeachersPage();
  page.EditButton()->click();

  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"x", "4"},   // a letter leaves the cell as it was
      {"-", "4"},   // no sign
      {"ب", "4"},   // an Arabic letter neither
      {"12", "1"},  // the second digit would pass the 11 periods of a day
      {"٣", "3"},   // an Arabic-Indic digit is a digit
      {"0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    page.CancelButton()->click();
    page.EditButton()->click();
    TypeInCell(page.DayGrid(), 1, kMaxColumn, QString::fromUtf8(c.typed));
    EXPECT_EQ(CellText(page.DayGrid(), 1, kMaxColumn), QString::fromUtf8(c.shown));
  }
  // The per-period cells take at most the 5 days of the week.
  TypeInCell(page.PeriodGrid(), kLimitRow, 2, QStringLiteral("6"));
  EXPECT_EQ(CellText(page.PeriodGrid(), kLimitRow, 2), QStringLiteral("5"));
  TypeInCell(page.PeriodGrid(), kLimitRow, 2, QStringLiteral("2"));
  EXPECT_EQ(PeriodTotal(page), QStringLiteral("52"));

  page.CancelButton()->click();
  EXPECT_FALSE(page.Editing());
  EXPECT_EQ(CellText(page.DayGrid(), 1, kMaxColumn), QStringLiteral("4"));
  EXPECT_EQ(CellText(page.PeriodGrid(), kLimitRow, 2), QStringLiteral("5"));
  EXPECT_EQ(DayTotal(page), QStringLiteral("20"));
  EXPECT_EQ(PeriodTotal(page), QStringLiteral("55"));
  EXPECT_EQ(Bytes(), before);
  EXPECT_FALSE(DataModified);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(RestrictionsTeachersTest, TheAccessKeysAndTheTabOrderLeadThroughEditing) {
  MakeSchool({{20, {4, 4, 4, 4, 4}}});
  ScriptedPort port;
  TTeacherConditionsPage& page = OpenTeachersPage();
  QWidget* window = page.window();
  // Viewing: from the list the focus passes the switched-off grids.
  page.TeacherList()->setFocus();
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), page.EditButton());

  AltKey(window, u'ع');  // "ت&عديل"
  ASSERT_TRUE(page.Editing());
  EXPECT_EQ(window->focusWidget(), page.DayGrid());
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), page.PeriodGrid());
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), page.CorrectButton());
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), page.CancelButton());

  TypeInCell(page.DayGrid(), 1, kMaxColumn, QStringLiteral("6"));
  AltKey(window, u'ء');  // "إلغا&ء"
  EXPECT_FALSE(page.Editing());
  EXPECT_EQ(School().GetTeacher(0)->MaxOnDay(1), 4);

  AltKey(window, u'ع');
  TypeInCell(page.DayGrid(), 1, kMaxColumn, QStringLiteral("6"));
  AltKey(window, u'ص');  // "ت&صحيح"
  EXPECT_FALSE(page.Editing());
  EXPECT_EQ(School().GetTeacher(0)->MaxOnDay(1), 6);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(RestrictionsTeachersTest, TheBelowLoadWarningBeepsOnceEachTimeTheTeacherIsShown) {
  // t1: both totals (25 a week, 55 per period) below the load of 56; t2: enough; t3: 25 below 30.
  MakeSchool({{56, {5, 5, 5, 5, 5}}, {20, {4, 4, 4, 4, 4}}, {30, {5, 5, 5, 5, 5}}});
  ScriptedPort port;
  TTeacherConditionsPage& page = OpenTeachersPage();
  EXPECT_TRUE(page.Warning()->isVisible());
  EXPECT_EQ(port.Beeps(), 1) << "one beep, though both totals are low";

  page.TeacherList()->setCurrentRow(1);
  EXPECT_FALSE(page.Warning()->isVisible());
  EXPECT_EQ(port.Beeps(), 1);
  page.TeacherList()->setCurrentRow(0);
  EXPECT_TRUE(page.Warning()->isVisible());
  EXPECT_EQ(port.Beeps(), 2);

  page.WarningButton()->click();
  EXPECT_EQ(port.LastText(), "يجب أن يكون المجموع أكبر أو يساوي النصاب 56");
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_EQ(port.Beeps(), 2) << "the message gives the window back without showing the teacher again";

  // Raised to the load by typing and correcting: the warning goes, without a beep.
  page.TeacherList()->setCurrentRow(2);
  EXPECT_EQ(port.Beeps(), 3);
  page.EditButton()->click();
  for (int day = 1; day <= 5; ++day) TypeInCell(page.DayGrid(), day, kMaxColumn, QStringLiteral("6"));
  EXPECT_TRUE(page.Warning()->isVisible()) << "typing alone stores nothing";
  page.CorrectButton()->click();
  EXPECT_FALSE(page.Warning()->isVisible());
  EXPECT_EQ(port.Beeps(), 3);
}

TEST_F(RestrictionsTeachersTest, TheBoundPopUpSetsEveryTeachersLimitAndIsOneStep) {
  MakeSchool({{10, {5, 5, 3, 5, 5}}, {10, {5, 5, 4, 5, 5}}, {10, {5, 5, 5, 5, 5}}, {10, {5, 5, 6, 5, 5}}});
  ScriptedPort port;
  TTeacherConditionsPage& page = OpenTeachersPage();
  const auto dayThree = [] {
    std::vector<int> maxima;
    for (const tTeacher* teacher : School().Teachers()) maxima.push_back(teacher->MaxOnDay(3));
    return maxima;
  };
  page.TeacherList()->setCurrentRow(2);
  page.EditButton()->click();

  // On the total row, or on a cell without a number, the commands do nothing.
  page.DayGrid()->setCurrentCell(6, 0);
  MenuAction(page.DayGrid(), "upperBound")->trigger();
  page.DayGrid()->setCurrentCell(3, 1);
  MenuAction(page.DayGrid(), "upperBound")->trigger();
  EXPECT_EQ(fShell->Document().UndoStack().count(), 0);

  TypeInCell(page.DayGrid(), 3, kMaxColumn, QStringLiteral("4"));
  MenuAction(page.DayGrid(), "upperBound")->trigger();
  EXPECT_EQ(dayThree(), (std::vector<int>{3, 4, 4, 4}));
  EXPECT_EQ(DailyMaxima(School().GetTeacher(3)), (std::vector<int>{5, 5, 4, 5, 5})) << "only day 3";
  EXPECT_TRUE(page.Editing()) << "the page stays in editing";
  EXPECT_EQ(CellText(page.DayGrid(), 3, kMaxColumn), QStringLiteral("4")) << "the third teacher's own value";

  TypeInCell(page.DayGrid(), 3, kMaxColumn, QStringLiteral("5"));
  MenuAction(page.DayGrid(), "lowerBound")->trigger();
  EXPECT_EQ(dayThree(), (std::vector<int>{5, 5, 5, 5}));

  // The per-period grid bounds the column's period with the limit cell of that column.
  TypeInCell(page.PeriodGrid(), kLimitRow, 2, QStringLiteral("2"));
  page.PeriodGrid()->setCurrentCell(0, 2);
  MenuAction(page.PeriodGrid(), "upperBound")->trigger();
  for (const tTeacher* teacher : School().Teachers()) EXPECT_EQ(teacher->MaxAtPeriod(2), 2);

  ASSERT_EQ(fShell->Document().UndoStack().count(), 3) << "one step each";
  fShell->Document().UndoStack().undo();
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(dayThree(), (std::vector<int>{3, 4, 4, 4}));
  EXPECT_EQ(School().GetTeacher(0)->MaxAtPeriod(2), 5);
  EXPECT_EQ(page.TeacherList()->currentRow(), 2) << "undo keeps the teacher shown";
  EXPECT_EQ(CellText(page.DayGrid(), 3, kMaxColumn), QStringLiteral("4"));
  EXPECT_TRUE(port.Messages().empty());
}

// The sample school's limits as the command-line tool calculates them.
std::vector<std::vector<int>> LimitsOf() {
  std::vector<std::vector<int>> limits;
  for (const tTeacher* teacher : School().Teachers()) {
    limits.push_back(DailyMaxima(teacher));
    limits.push_back(PeriodMaxima(teacher));
  }
  for (const tSubject* subject : School().subjects()) {
    std::vector<int> maxima;
    for (int period = 1; period <= School().DayLen(); ++period) maxima.push_back(subject->MaxAtPeriod(period));
    limits.push_back(maxima);
  }
  return limits;
}

TEST_F(RestrictionsTeachersTest, TheCalculateButtonsLeaveTheLimitsOfTheCommandLineTool) {
  const std::filesystem::path calculated = fFolder / "limits.vtr";
  QProcess cli;
  cli.start(QStringLiteral(VANTOREL_CLI), {QStringLiteral("limits"), QString::fromStdString(kSampleSchoolFile.string()),
                                           QStringLiteral("-o"), QString::fromStdString(calculated.string())});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  ASSERT_EQ(School().LoadFromFile(calculated), TLoadResult::Loaded);
  const auto expected = LimitsOf();

  LoadSample();
  ASSERT_NE(LimitsOf(), expected) << "the sample school's own limits differ from the calculated ones";
  ScriptedPort port;
  CurrentIndex().RestrictionsPage = TRestrictionsForm::TeachersPage;
  auto& form = OpenWindow<TRestrictionsForm>(WindowId::Restrictions);
  port.ClearRecords();
  form.TeacherConditions().CalculateButton()->click();
  EXPECT_EQ(port.Last().text, "تم حساب القيم المناسبة لشروط المعلمين");
  EXPECT_EQ(port.Last().caption, "");
  EXPECT_EQ(port.WaitCursorsBegun(), 1);
  EXPECT_EQ(port.WaitCursorDepth(), 0) << "the normal cursor is back";
  EXPECT_TRUE(ReplaceRemovedSessions) << "re-placing is back on";
  form.ShowPage(TRestrictionsForm::SubjectsPage);
  form.SubjectConditions().CalculateButton()->click();
  EXPECT_EQ(LimitsOf(), expected);
  EXPECT_EQ(fShell->Document().UndoStack().count(), 2);
}

}  // namespace
}  // namespace vantorel
