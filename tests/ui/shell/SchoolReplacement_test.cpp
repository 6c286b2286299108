// Another school in place of the one shown never costs the first: a file given at start asks first,
// naming both schools; a copy of the working file is kept before the replacement; the replacement is
// one step that Undo takes back; the title names the file whose school is shown; the question to
// save first comes before a file is chosen, with Cancel as its default.
#include <gtest/gtest.h>

#include <QTest>

#include "ShellFixture.h"
#include "model/SchoolRec.h"
#include "storage/SchoolCopies.h"
#include "support/SchoolBuilder.h"
#include "support/SafeDefaults.h"
#include "support/ScriptedPort.h"
#include "ui/import/ImportCommands.h"
#include "ui/shell/Commands.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class SchoolReplacementTest : public ShellFixture {
 protected:
  // The person's own school, saved as the working file.
  void SaveWorkingSchool() {
    SchoolBuilder b;
    b.Days(5, 6).Subject("رياضيات").Teacher("زيد", 20).Grade("الأول", 1);
    School().SchoolRec().SetName("مدرسة النور");
    ASSERT_TRUE(School().SaveToFile(Working()));
    ResetSchool();
  }
  static fs::path Working() { return TDataFile::DataPath(DefaultFileName); }
  static size_t Copies() { return TSchoolCopies::OfWorkingFile().List().size(); }
  // Starts the program with `file` as its argument.
  void StartWith(const fs::path& file) {
    fShell = std::make_unique<Shell>(false);
    fShell->Main().OpenAtStart(file);
    Activate(fShell->Main());
  }
  QString Title() const { return fShell->Main().windowTitle(); }
};

TEST_F(SchoolReplacementTest, AFileGivenAtStartAsksNamingBothSchoolsAndUndoBringsTheFirstBack) {
  SaveWorkingSchool();
  const std::string before = ReadFileBytes(Working());
  ScriptedPort port;
  port.Answer(Button::Yes);
  StartWith(kSampleSchoolFile);
  ASSERT_TRUE(QTest::qWaitFor([&] { return School().SectionCount() > 1; }));

  ASSERT_EQ(port.Messages().size(), 1u);
  const std::string question = port.Messages()[0].text;
  EXPECT_EQ(port.Messages()[0].kind, MessageKind::YesNo);
  EXPECT_TRUE(AskedWithSafeDefault(port, 0));
  EXPECT_NE(question.find("«مدرسة النور» (المعلمون: 1، الشعب: 1، الحصص الموضوعة: 0)"), std::string::npos) << question;
  EXPECT_NE(question.find("sample-school.vtr"), std::string::npos) << question;
  EXPECT_NE(question.find("SCOL0008.VTR"), std::string::npos) << question;
  EXPECT_NE(question.find("الحصص الموضوعة: " + std::to_string(School().DonePeriodCount())), std::string::npos);
  EXPECT_TRUE(fShell->Main().Outcome().contains(QStringLiteral("sample-school.vtr")));
  EXPECT_TRUE(Title().endsWith(QStringLiteral("sample-school.vtr"))) << Title().toStdString();
  EXPECT_EQ(Copies(), 1u);
  EXPECT_TRUE(DataModified) << "the school shown is not the working file's";

  fShell->Commands().Action(CommandId::Undo)->trigger();
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_FALSE(DataModified);
  EXPECT_TRUE(Title().endsWith(QStringLiteral("SCOL0008.VTR"))) << Title().toStdString();
  EXPECT_EQ(ReadFileBytes(Working()), before);
}

TEST_F(SchoolReplacementTest, NoToTheStartQuestionKeepsTheWorkingSchoolAndCopiesNothing) {
  SaveWorkingSchool();
  ScriptedPort port;
  port.Answer(Button::No);
  StartWith(kSampleSchoolFile);
  ASSERT_TRUE(QTest::qWaitFor([&] { return port.PendingAnswers() == 0; }));
  QTest::qWait(50);
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_EQ(Copies(), 0u);
  EXPECT_FALSE(fShell->Document().UndoStack().canUndo());
}

TEST_F(SchoolReplacementTest, ARestoreIsUndoableAfterACopyAndAnUnreadableFileChangesNothing) {
  SaveWorkingSchool();
  ASSERT_EQ(School().LoadFromFile(Working()), TLoadResult::Loaded);
  fShell->Document().DataSetReplaced();
  ScriptedPort port;
  Activate(fShell->Main());
  const fs::path damaged = fFolder / "damaged.vtr";
  WriteFileBytes(damaged, ReadFileBytes(kSampleSchoolFile).substr(0, 200));

  fShell->SetFileChooser([damaged](const TFileDialogSpec&) { return damaged; });
  fShell->Commands().Action(CommandId::Restore)->trigger();
  EXPECT_EQ(port.LastText().rfind("check point: خطأ أثناء الاسترجاع", 0), 0u) << port.LastText();
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
  EXPECT_FALSE(fShell->Document().UndoStack().canUndo());

  fShell->SetFileChooser([](const TFileDialogSpec&) { return kSampleSchoolFile; });
  fShell->Commands().Action(CommandId::Restore)->trigger();
  EXPECT_EQ(port.LastText(), "تم الاسترجاع بنجاح");
  EXPECT_GT(School().SectionCount(), 1);
  EXPECT_EQ(Copies(), 2u);
  fShell->Commands().Action(CommandId::Undo)->trigger();
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة النور");
}

// Memory may hold a school the person was only trying: the question comes before the file is
// chosen, says what "Yes" would write where, and Enter cancels.
TEST_F(SchoolReplacementTest, TheSaveFirstQuestionOfAnImportComesBeforeTheFileIsChosen) {
  LoadSample();
  fShell->Document().Edit(QStringLiteral("اسم المدرسة"), [] { School().SchoolRec().SetName("مدرسة للتجربة"); });
  ScriptedPort port;
  port.Answer(Button::Cancel);
  int chosen = 0;
  const TFileChooser chooser = [&chosen](const TFileDialogSpec&) {
    ++chosen;
    return std::optional<fs::path>();
  };
  EXPECT_FALSE(ImportFetCommand(fShell->Document(), nullptr, chooser));
  EXPECT_EQ(chosen, 0);
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_TRUE(AskedWithSafeDefault(port, 0));
  const std::string question = port.Messages()[0].text;
  EXPECT_EQ(question.rfind("هل أحفظ البيانات قبل استيراد ملف جديد؟\r\n«نعم» تكتب المدرسة «مدرسة للتجربة»", 0), 0u)
      << question;
  EXPECT_NE(question.find("SCOL0008.VTR"), std::string::npos);
  EXPECT_FALSE(fs::exists(Working()));
}

}  // namespace
}  // namespace vantorel
