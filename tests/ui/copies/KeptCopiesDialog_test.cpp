// The window of kept copies: each copy with its time, school and counts; one brought back in place
// of the school shown, as an undoable step after a copy of the working file.
#include "ui/copies/KeptCopiesDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "ShellFixture.h"
#include "UiTestSupport.h"
#include "model/SchoolRec.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

// Adds nothing to ShellFixture; the test works through its fShell and the School() data set.
class KeptCopiesDialogTest : public ShellFixture {};

TEST_F(KeptCopiesDialogTest, ListsEachCopyAndBringsTheChosenOneBackAsAStep) {
  // The working file starts as the sample school's bytes, so the copy kept next holds the sample,
  // which SummarizeDataFile describes for the row checks below.
  const std::filesystem::path working = TDataFile::DataPath(DefaultFileName);
  WriteFileBytes(working, ReadFileBytes(kSampleSchoolFile));
  TSchoolCopies copies = TSchoolCopies::OfWorkingFile();
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 with day 1 and hour 8 give the
  // "2026-12-01 08:00:00" expected in the first column.
  std::tm morning{};
  morning.tm_year = 126;
  morning.tm_mon = 11;
  morning.tm_mday = 1;
  morning.tm_hour = 8;
  ASSERT_TRUE(copies.Keep(nullptr, morning));
  // A different school is built, named and saved over the working file, so the kept copy and the
  // school shown differ by name.
  SchoolBuilder().Days(5, 6).Subject("رياضيات").Teacher("زيد", 20).Grade("الأول", 1);
  School().SchoolRec().SetName("مدرسة النور");
  ASSERT_TRUE(School().SaveToFile(working));
  fShell->Document().DataSetReplaced();

  ScriptedPort port;
  KeptCopiesDialog dialog(fShell->Document(), nullptr);
  QTableWidget* table = dialog.Table();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("2026-12-01 08:00:00"));
  const TSchoolSummary sample = SummarizeDataFile(kSampleSchoolFile);
  EXPECT_EQ(table->item(0, 1)->text().toStdString(), sample.name);
  EXPECT_EQ(table->item(0, 2)->text(), QString::number(sample.teachers));
  EXPECT_EQ(table->item(0, 3)->text(), QString::number(sample.sections));
  EXPECT_EQ(table->item(0, 4)->text(), QString::number(sample.placedLessons));
  ExpectPicture(dialog, QStringLiteral("kept-copies"));

  table->setCurrentCell(0, 0);
  // The row has to be chosen first, since bringing back acts on the current row.
  ASSERT_TRUE(dialog.BringBackChosen());
  EXPECT_EQ(School().SchoolRec().name(), sample.name);
  // Row 0 is now the newest copy, the school that was shown before.
  EXPECT_EQ(table->rowCount(), 2) << "the working file was kept before the copy came back";
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("مدرسة النور"));
  // One undo returns to the school shown before the copy came back.
  fShell->Document().UndoStack().undo();
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
