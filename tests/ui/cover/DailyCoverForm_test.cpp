// The daily cover window through its real widgets, on the sample school scheduled and with its
// substitute duties: two teachers absent on a Sunday, the proposal, a changed line, the day
// confirmed into the history, the sheet printed, the term report; and in a small school with rooms,
// the lessons' rooms and the rooms free at the period of the line the person is on.
#include "ui/cover/DailyCoverForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "DataFormFixture.h"
#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "cover/BackupsRecursion.h"
#include "history/CoverHistory.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/RoomsSchool.h"
#include "support/TempFolder.h"
#include "support/ScriptedPort.h"
#include "ui/cover/CoverReportDialog.h"

namespace vantorel {
namespace {

constexpr int kCoverColumn = 4;

class DailyCoverFormTest : public DataFormTest {
 protected:
  void ScheduledSample() {
    LoadSample();
    ASSERT_TRUE(School().DataOk());
    School().RunAll();
    std::string message;
    AssignAllBackups(message);
    fShell->Document().DataSetReplaced();
  }
  // The periods the teacher teaches on the day, counted from the teacher's grid.
  static int Lessons(int teacher, int day) {
    int count = 0;
    for (int p = 1; p <= School().DayLen(); ++p) count += School().GetTeacher(teacher)->GetSessionTbl(day, p) ? 1 : 0;
    return count;
  }
  TDailyCoverForm& OpenOnSunday() {
    auto& form = OpenWindow<TDailyCoverForm>(WindowId::DailyCover);
    form.DateBox()->setDate(QDate(2026, 12, 13));  // a Sunday: the sample school's first day
    return form;
  }
};

TEST_F(DailyCoverFormTest, TwoAbsentTeachersAreCoveredConfirmedPrintedAndCounted) {
  ScheduledSample();
  ScriptedPort port;
  auto& form = OpenOnSunday();
  EXPECT_TRUE(form.DayLabel()->text().contains(QStringLiteral("الأحد"))) << form.DayLabel()->text().toStdString();
  form.SetAbsent(0, true);
  form.SetAbsent(2, true);
  const int lessons = Lessons(0, 1) + Lessons(2, 1);
  ASSERT_GT(lessons, 0);
  ASSERT_EQ(form.Lines()->rowCount(), lessons);
  for (int row = 0; row < lessons; ++row) {
    SCOPED_TRACE(row);
    auto* choices = qobject_cast<QComboBox*>(form.Lines()->cellWidget(row, kCoverColumn));
    ASSERT_NE(choices, nullptr);
    EXPECT_FALSE(choices->currentText().contains(QStringLiteral("بلا تغطية"))) << "the sample has room for every lesson";
    EXPECT_EQ(choices->itemText(choices->count() - 1), QString::fromUtf8(kUncoveredChoice));
  }
  EXPECT_EQ(form.Summary()->text(), QStringLiteral("%1 حصة للغائبين: %1 مغطاة، 0 بلا تغطية.").arg(lessons));
  // The sample has no rooms: no room column, no list of free rooms.
  EXPECT_EQ(form.CoverColumn(), kCoverColumn);
  EXPECT_FALSE(form.FreeRoomsPanel()->isVisible());
  ExpectPicture(form, QStringLiteral("daily-cover"));

  // The person leaves the first lesson uncovered: the line says so, and the count follows.
  auto* first = qobject_cast<QComboBox*>(form.Lines()->cellWidget(0, kCoverColumn));
  form.ChooseCover(0, first->count() - 1);
  EXPECT_EQ(qobject_cast<QComboBox*>(form.Lines()->cellWidget(0, kCoverColumn))->currentText(),
            QString::fromUtf8(kUncoveredChoice));
  EXPECT_TRUE(form.Summary()->text().endsWith(QStringLiteral("1 بلا تغطية.")));

  form.ConfirmButton()->click();
  EXPECT_TRUE(port.Texts().empty()) << port.Texts().front();
  std::string error;
  auto history = TCoverHistory::Open(TDailyCoverForm::HistoryFile(), error);
  ASSERT_NE(history, nullptr) << error;
  const THistoryDay day = history->LoadDay("2026-12-13");
  ASSERT_EQ(static_cast<int>(day.covers.size()), lessons);
  EXPECT_EQ(day.covers[0].kind, "none");
  EXPECT_EQ(day.absences.size(), 2U);

  // The sheet and the slips into a PDF file.
  const std::filesystem::path pdf = fFolder / "cover.pdf";
  std::vector<std::string> offeredNames;
  form.SetFileChooser([&](const TFileDialogSpec& spec) {
    offeredNames.push_back(spec.initialName);
    return std::optional(fFolder / ("cover." + spec.defaultExtension));
  });
  form.PdfChoice()->setChecked(true);
  form.PrintSheet(true);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000U);
  // The day's sheet is named by its day, so that the next day's does not take its place.
  EXPECT_EQ(offeredNames.back(), "أوراق التكليف 2026-12-13.pdf");

  // The report counts the day: the covered lessons, one day of absence each, the uncovered lesson.
  form.ShowReport();
  auto* report = form.findChild<TCoverReportDialog*>();
  ASSERT_NE(report, nullptr);
  report->SetRange(TCoverDate::Parse("2026-12-01").value(), TCoverDate::Parse("2026-12-31").value());
  int covers = 0;
  int absences = 0;
  for (int row = 0; row < report->Teachers()->rowCount(); ++row) {
    covers += report->Teachers()->item(row, 1)->text().toInt();
    absences += report->Teachers()->item(row, 2)->text().toInt();
  }
  EXPECT_EQ(covers, lessons - 1);
  EXPECT_EQ(absences, 2);
  EXPECT_EQ(report->Uncovered()->rowCount(), 1);
  ExpectPicture(*report, QStringLiteral("daily-cover-report"));

  // The report on paper (here a PDF file) and as a workbook, each with both tables.
  ASSERT_EQ(report->Report().tables.size(), 2U);
  EXPECT_EQ(report->Report().tables[1].rows.size(), 1U);
  std::filesystem::remove(pdf);
  report->PdfChoice()->setChecked(true);
  report->PrintButton()->click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000U);
  EXPECT_EQ(offeredNames.back(), "تقرير الفصل 2026-12-31.pdf");
  report->WorkbookButton()->click();
  EXPECT_TRUE(port.Texts().empty()) << port.Texts().front();
  const std::filesystem::path xlsx = fFolder / "cover.xlsx";
  ASSERT_TRUE(std::filesystem::exists(xlsx));
  EXPECT_EQ(ReadFileBytes(xlsx).substr(0, 2), "PK");
  EXPECT_EQ(offeredNames.back(), "تقرير الفصل 2026-12-01 إلى 2026-12-31.xlsx");
  EXPECT_TRUE(report->Outcome()->text().contains(QString::fromStdString(PathText(xlsx))));
  report->close();
}

TEST_F(DailyCoverFormTest, ADayWithoutSchoolOrWithoutAbsencesIsExplained) {
  ScheduledSample();
  ScriptedPort port;
  auto& form = OpenOnSunday();
  form.ConfirmButton()->click();
  ASSERT_EQ(port.Texts().size(), 1U);
  EXPECT_NE(port.Texts()[0].find("ضع علامة أمام المعلمين الغائبين"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(TDailyCoverForm::HistoryFile())) << "nothing to record, no history made";

  // Absent for periods 4 to 7 only: the lines are that part of the day's lessons.
  form.SetAbsent(0, true, 4, 7);
  int later = 0;
  for (int p = 4; p <= 7; ++p) later += School().GetTeacher(0)->GetSessionTbl(1, p) ? 1 : 0;
  ASSERT_GT(later, 0);
  EXPECT_LT(later, Lessons(0, 1) + 1);
  EXPECT_EQ(form.Lines()->rowCount(), later);
  for (int row = 0; row < form.Lines()->rowCount(); ++row) EXPECT_GE(form.Lines()->item(row, 0)->text().toInt(), 4);

  form.DateBox()->setDate(QDate(2026, 12, 18));  // a Friday
  EXPECT_TRUE(form.DayLabel()->text().contains(QStringLiteral("ليس من أيام الدوام")));
  EXPECT_EQ(form.Lines()->rowCount(), 0);
  EXPECT_FALSE(form.ConfirmButton()->isEnabled());
}

TEST_F(DailyCoverFormTest, AHistoryOfAnotherSchoolIsNotMixedInAndANewOneIsOffered) {
  ScheduledSample();
  ScriptedPort port;
  auto& form = OpenOnSunday();
  form.SetAbsent(0, true);
  form.ConfirmButton()->click();
  ASSERT_TRUE(port.Texts().empty()) << port.Texts().front();
  const std::string schoolA = School().SchoolRec().name();
  const std::filesystem::path file = TDailyCoverForm::HistoryFile();
  const std::string historyOfA = ReadFileBytes(file);

  // The working file now holds another school: the window says so once, and proposes without
  // the other school's covers.
  School().SchoolRec().SetName("مدرسة أخرى");
  fShell->Document().DataSetReplaced();
  ASSERT_EQ(port.Texts().size(), 1U);
  EXPECT_NE(port.Texts()[0].find(schoolA), std::string::npos) << port.Texts()[0];
  fShell->Document().DataSetReplaced();
  EXPECT_EQ(port.Texts().size(), 1U) << "said once, not at every reread";

  // Confirming offers a new history; "no" leaves the old one as it was.
  form.SetAbsent(2, true);
  port.Answer(Button::No);
  form.ConfirmButton()->click();
  EXPECT_EQ(ReadFileBytes(file), historyOfA);
  port.Answer(Button::Yes);
  form.ConfirmButton()->click();
  std::string error;
  const auto kept = TCoverHistory::Open(file.string() + ".1.old", error, 5000, THistoryAccess::Read);
  ASSERT_NE(kept, nullptr) << error;
  EXPECT_EQ(kept->School()->name, schoolA);
  EXPECT_EQ(kept->LoadDay("2026-12-13").absences.size(), 1U);
  const auto fresh = TCoverHistory::Open(file, error, 5000, THistoryAccess::Read);
  ASSERT_NE(fresh, nullptr) << error;
  EXPECT_EQ(fresh->School()->name, "مدرسة أخرى");
  // The window was filled afresh for the other school: only the absence ticked since is this day's.
  const THistoryDay day = fresh->LoadDay("2026-12-13");
  ASSERT_EQ(day.absences.size(), 1U);
  EXPECT_EQ(day.absences[0].teacher, School().GetTeacher(2)->name());
}

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

TEST_F(DailyCoverFormTest, InASchoolWithRoomsLinesNameTheirRoomAndFreeRoomsFollowTheLine) {
  RoomsSchool rooms;
  ASSERT_NO_FATAL_FAILURE(rooms.Build());
  rooms.b.school().SetFirstDay(2);  // day 1 is a Sunday
  fShell->Document().DataSetReplaced();
  ScriptedPort port;
  auto& form = OpenOnSunday();
  ASSERT_TRUE(form.FreeRoomsPanel()->isVisible());
  form.SetAbsent(0, true);  // A: g1's math in period 1, g2's in period 2
  ASSERT_EQ(form.Lines()->rowCount(), 2);
  ASSERT_EQ(form.CoverColumn(), kCoverColumn + 1);
  EXPECT_EQ(form.Lines()->horizontalHeaderItem(3)->text(), QStringLiteral("القاعة"));
  EXPECT_EQ(form.Lines()->item(0, 3)->text(), QStringLiteral("قاعة 1"));
  EXPECT_EQ(form.Lines()->item(1, 3)->text(), QStringLiteral("قاعة 2"));
  // C, free all day, takes both.
  for (int row = 0; row < 2; ++row) {
    auto* choices = qobject_cast<QComboBox*>(form.Lines()->cellWidget(row, form.CoverColumn()));
    ASSERT_NE(choices, nullptr);
    EXPECT_TRUE(choices->currentText().startsWith(QStringLiteral("C ("))) << choices->currentText().toStdString();
  }

  const QString spare = QString::fromUtf8(RoomsSchool::kSpare);
  const QString lab = QString::fromUtf8(RoomsSchool::kLab);
  struct Case {
    int line;  // the line the person goes to; -1: the period chosen in the box
    int period;
    QStringList free;
  };
  const Case cases[] = {
      {1, 2, {QStringLiteral("قاعة 1"), spare}},
      {0, 1, {QStringLiteral("قاعة 2")}},  // the spare room cannot be used then
      {-1, 3, {QStringLiteral("قاعة 1"), QStringLiteral("قاعة 2"), lab, spare}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    if (c.line >= 0)
      form.Lines()->setCurrentCell(c.line, 0);
    else
      form.FreePeriodBox()->setCurrentIndex(form.FreePeriodBox()->findData(c.period));
    EXPECT_EQ(form.FreePeriodBox()->currentData().toInt(), c.period);
    EXPECT_EQ(Texts(*form.FreeRooms()), c.free);
  }
  form.Lines()->setCurrentCell(1, 0);
  form.resize(1366, 768);
  ExpectPicture(form, QStringLiteral("daily-cover-rooms"));

  // Not a school day: no room is said to be free.
  form.DateBox()->setDate(QDate(2026, 12, 18));
  EXPECT_EQ(form.FreeRooms()->count(), 0);
  EXPECT_TRUE(port.Texts().empty()) << port.Texts().front();
}

}  // namespace
}  // namespace vantorel
