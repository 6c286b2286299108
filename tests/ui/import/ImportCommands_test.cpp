// The File menu's imports in the running program: the school workbook's preview shows per sheet
// what will be added or changed and is applied as one step that Undo takes back; a faulty workbook
// is refused in Arabic with its place and changes nothing; a FET file's preview lists what it leaves
// out. Pictures of both previews are saved for review.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "ShellFixture.h"
#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookNames.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/ScriptedPort.h"
#include "ui/import/ImportPreviewDialog.h"
#include "ui/shell/Commands.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/shell/QtPersonPort.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using namespace book_names;

class ImportCommandsTest : public ShellFixture {
 protected:
  void Trigger(CommandId id) { fShell->Commands().Action(id)->trigger(); }

  // The sample school's workbook with one teacher more, written to `name`.
  fs::path SampleWorkbookWithNewTeacher(const char* name, bool twice = false) {
    TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
    for (TSheetTable& table : tables)
      if (table.name == kTeacherSheet) {
        table.rows.push_back({"معلم جديد", "4", "الرياضيات"});
        if (twice) table.rows.push_back({"معلم جديد", "4", "الرياضيات"});
      }
    const fs::path file = fFolder / name;
    std::string error;
    EXPECT_TRUE(WriteSheetTables(tables, file, error)) << error;
    return file;
  }
};

TEST_F(ImportCommandsTest, TheWorkbookPreviewShowsEachSheetAndTheImportIsOneUndoableStep) {
  ScriptedPort port;
  LoadSample();
  const fs::path file = SampleWorkbookWithNewTeacher("school.xlsx");
  fShell->SetFileChooser([file](const TFileDialogSpec&) { return file; });
  QString summary;
  int pages = 0;
  OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<ImportPreviewDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    summary = dialog->findChild<QLabel*>(QStringLiteral("summary"))->text();
    pages = dialog->Pages()->count();
    dialog->SelectPage(5);  // the teachers
    ExpectPicture(*dialog, QStringLiteral("import-workbook-preview"));
    dialog->findChild<QPushButton*>(QStringLiteral("import"))->click();
  });
  Trigger(CommandId::ImportWorkbook);
  // One teacher is new; the rest of the sample's own workbook is as the data set has it.
  EXPECT_TRUE(summary.contains(QStringLiteral("الأسطر الجديدة: 1، والأسطر التي تعدّل ما هو موجود: 0.")))
      << summary.toStdString();
  EXPECT_EQ(pages, 9);  // every sheet with rows; the sample has no placed lessons
  EXPECT_EQ(School().TeacherCount(), 21);
  EXPECT_TRUE(port.Messages().empty());
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().TeacherCount(), 20);
}

TEST_F(ImportCommandsTest, ANameWrittenAnotherWayIsShownAsALookAlikeAndTakenAsTheSameTeacher) {
  ScriptedPort port;
  LoadSample();
  // The sample's «أحمد الخطيب» written without the hamza everywhere the workbook names him.
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (TSheetTable& table : tables)
    for (auto& row : table.rows)
      for (std::string& cell : row)
        if (cell == "أحمد الخطيب") cell = "احمد الخطيب";
  const fs::path file = fFolder / "look-alike.xlsx";
  std::string error;
  ASSERT_TRUE(WriteSheetTables(tables, file, error)) << error;
  fShell->SetFileChooser([file](const TFileDialogSpec&) { return file; });
  QString lastPage;
  OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<ImportPreviewDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->SelectPage(dialog->Pages()->count() - 1);
    auto* table = qobject_cast<QTableWidget*>(dialog->Pages()->currentWidget());
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column)
        if (table->item(row, column) != nullptr) lastPage += table->item(row, column)->text() + QLatin1Char('|');
    ExpectPicture(*dialog, QStringLiteral("import-look-alike-names"));
    dialog->findChild<QPushButton*>(QStringLiteral("import"))->click();
  });
  Trigger(CommandId::ImportWorkbook);
  EXPECT_TRUE(lastPage.contains(QStringLiteral("احمد الخطيب")) && lastPage.contains(QStringLiteral("أحمد الخطيب")))
      << lastPage.toStdString();
  EXPECT_EQ(School().TeacherCount(), 20);  // one teacher, not a second
}

TEST_F(ImportCommandsTest, AFaultyWorkbookIsRefusedWithItsPlaceAndChangesNothing) {
  ScriptedPort port;
  LoadSample();
  const fs::path file = SampleWorkbookWithNewTeacher("faulty.xlsx", /*twice=*/true);
  fShell->SetFileChooser([file](const TFileDialogSpec&) { return file; });
  Trigger(CommandId::ImportWorkbook);
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.LastText(),
            "لم يُستورد شيء وبقيت البيانات كما هي:\nالورقة «بيانات المعلمين»، السطر 23، العمود «اسم المعلم»: «معلم "
            "جديد» مكرر (وهو أيضاً في السطر 22)");
  EXPECT_EQ(School().TeacherCount(), 20);
  EXPECT_EQ(fShell->Document().UndoStack().count(), 0);
}

// Three mistakes in three sheets are all in the one message the person sees, each on its own line
// with its sheet, row and column; its picture is saved for review.
TEST_F(ImportCommandsTest, EveryMistakeOfTheWorkbookIsShownAtOnce) {
  LoadSample();
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (TSheetTable& table : tables) {
    if (table.name == kSubjectSheet) table.rows[3][1] = "12";
    if (table.name == kAssignmentSheet) table.rows[4][1] = "الفلك";
    if (table.name == kBusySheet) table.rows[1][1] = "الجمعة";
  }
  const fs::path file = fFolder / "three.xlsx";
  std::string error;
  ASSERT_TRUE(WriteSheetTables(tables, file, error)) << error;
  fShell->SetFileChooser([file](const TFileDialogSpec&) { return file; });
  const std::string expected =
      "لم يُستورد شيء وبقيت البيانات كما هي:\n"
      "الورقة «بيانات المواد»، السطر 4، العمود «الحصص المتتالية»: العدد 12 خارج الحدود: اكتب عدداً من 1 إلى 11\n"
      "الورقة «توزيع المعلمين على الشُعب»، السطر 5، العمود «المادة»: لا توجد مادة باسم «الفلك» في ورقة «بيانات "
      "المواد»\n"
      "الورقة «انشغال المعلمين»، السطر 2، العمود «اليوم»: «الجمعة» ليس من أيام الدوام: اكتب اسم اليوم أو رقمه من 1 "
      "إلى 5";
  {
    ScriptedPort port;
    Trigger(CommandId::ImportWorkbook);
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.LastText(), expected);
  }
  // The message box as the person sees it.
  QtPersonPort person;
  const ScopedPersonPort installed(person);
  QString shown;
  OnNextModal([&](QWidget* box) {
    shown = qobject_cast<QMessageBox*>(box)->text();
    ExpectPicture(*box, QStringLiteral("import-three-mistakes"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  Trigger(CommandId::ImportWorkbook);
  EXPECT_EQ(shown.toStdString(), expected);
  EXPECT_EQ(fShell->Document().UndoStack().count(), 0);
}

TEST_F(ImportCommandsTest, TheFetPreviewListsWhatTheFileLeavesOut) {
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  const fs::path file = fFolder / "school.fet";
  WriteFileBytes(file,
                 "<fet><Institution_Name>ثانوية الأمل</Institution_Name><Days_List><Day><Name>الأحد</Name></Day>"
                 "<Day><Name>الاثنين</Name></Day></Days_List><Hours_List><Hour><Name>1</Name></Hour><Hour><Name>2"
                 "</Name></Hour></Hours_List><Subjects_List><Subject><Name>رياضيات</Name></Subject></Subjects_List>"
                 "<Teachers_List><Teacher><Name>سعاد</Name></Teacher></Teachers_List><Students_List><Year><Name>1"
                 "</Name><Group><Name>1A</Name><Subgroup><Name>1A1</Name></Subgroup></Group></Year></Students_List>"
                 "<Activities_List><Activity><Teacher>سعاد</Teacher><Subject>رياضيات</Subject><Students>1A"
                 "</Students><Duration>2</Duration><Id>1</Id><Active>true</Active></Activity><Activity><Teacher>سعاد"
                 "</Teacher><Subject>رياضيات</Subject><Students>1A1</Students><Duration>1</Duration><Id>2</Id>"
                 "<Active>true</Active></Activity><Activity><Subject>رياضيات</Subject><Students>1A</Students>"
                 "<Duration>2</Duration><Id>3</Id></Activity><Activity><Subject>رياضيات</Subject><Students>1A"
                 "</Students><Duration>2</Duration><Id>4</Id></Activity></"
                 "Activities_List><Rooms_List><Room><Name>قاعة</Name><Building>أ</Building></Room>"
                 "</Rooms_List><Time_Constraints_List><ConstraintMinDaysBetweenActivities><Active>true</Active>"
                 "</ConstraintMinDaysBetweenActivities><ConstraintStudentsEarlyMaxBeginningsAtSecondHour>"
                 "<Weight_Percentage>100</Weight_Percentage><Max_Beginnings_At_Second_Hour>0"
                 "</Max_Beginnings_At_Second_Hour><Active>true</Active>"
                 "</ConstraintStudentsEarlyMaxBeginningsAtSecondHour></Time_Constraints_List></fet>");
  TFileDialogSpec asked;
  fShell->SetFileChooser([file, &asked](const TFileDialogSpec& spec) {
    asked = spec;
    return file;
  });
  int rows = 0;
  QString keptRule;
  QString newTeachers;
  QString summary;
  OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<ImportPreviewDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    rows = qobject_cast<QTableWidget*>(dialog->Pages()->widget(0))->rowCount();
    // The early start is kept by a rule here, on a page of its own.
    const auto* kept = qobject_cast<QTableWidget*>(dialog->Pages()->widget(1));
    ASSERT_NE(kept, nullptr);
    keptRule = kept->rowCount() == 1 ? kept->item(0, 0)->text() : QString();
    // Against the current data set, kind by kind: the file's teacher is new.
    const auto* plan = dialog->findChild<QTableWidget*>(QStringLiteral("plan"));
    ASSERT_NE(plan, nullptr);
    for (int row = 0; row < plan->rowCount(); ++row)
      if (plan->item(row, 0)->text() == QString::fromUtf8(kTeacherSheet)) newTeachers = plan->item(row, 1)->text();
    summary = dialog->findChild<QLabel*>(QStringLiteral("summary"))->text();
    ExpectPicture(*dialog, QStringLiteral("import-fet-preview"));
    dialog->findChild<QPushButton*>(QStringLiteral("import"))->click();
  });
  Trigger(CommandId::ImportFet);
  // The activity without a teacher, the lesson of another length than its subject's, the
  // constraint, the room's building (the room itself comes in).
  EXPECT_EQ(rows, 4);
  EXPECT_TRUE(keptRule.contains(QStringLiteral("بدء يوم الطلاب من الحصة الأولى"))) << keptRule.toStdString();
  EXPECT_EQ(newTeachers, QStringLiteral("1"));
  // Less came in than was left out: said first, with the share in periods.
  EXPECT_TRUE(summary.startsWith(
      QStringLiteral("تنبيه: لا يُستورد من حصص أنشطة الملف إلا 3 من 7 (42٪)، وانظر ما لم يُستورد ولماذا.\n")))
      << summary.toStdString();
  // The dialog lists FET files only and opens in the data folder, not at the root.
  EXPECT_EQ(ToolkitFilter(asked.filter), QStringLiteral("ملفات FET (*.fet *.FET)"));
  EXPECT_EQ(asked.initialFolder, TAppFolders::GetDataFolder());
  EXPECT_EQ(School().SchoolRec().name(), "ثانوية الأمل");
  EXPECT_EQ(School().TotalPeriodCount(), 3);  // the subgroup is the whole class: its activity too
  EXPECT_EQ(School().RoomsCount(), 1);
}

}  // namespace
}  // namespace vantorel
