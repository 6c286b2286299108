// The file entry of the import: unreadable files, and the offer to save unsaved changes before the
// data set is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "base/AppFolders.h"
#include "exchange/ExchangeImport.h"
#include "model/Globals.h"
#include "support/SchoolBuilder.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A minimal document holding all of school_info, subjects, grades, sections and teachers, with one
// teacher. A successful import of it is exactly what Replaced detects.
constexpr const char* kDocument = R"({"school_info": {"school_name": "new"}, "subjects": [], "grades": [],
  "sections": [], "teachers": [{"teacher_id": 1, "teacher_name": "new teacher"}]})";
// The expected opening of the first message whenever unsaved changes meet an import.
constexpr const char* kSaveQuestion = "هل أحفظ البيانات قبل استيراد ملف جديد؟";

class ExchangeImportFileTest : public ImportFixture {
 protected:
  // Each test starts with the document on disk and a school of one "old teacher". Replaced
  // therefore stays false until an import succeeds.
  void SetUp() override {
    ImportFixture::SetUp();
    fs::create_directories(fDataFolder);
    WriteFileBytes(fDocument, kDocument);
    SchoolBuilder().Days(5, 7).Teacher("old teacher");
  }
  void TearDown() override {
    fs::remove_all(fFolder);
    ImportFixture::TearDown();
  }

  // True only when the one teacher left is the document's "new teacher".
  bool Replaced() const { return School().TeacherCount() == 1 && School().GetTeacher(0)->name() == "new teacher"; }
  fs::path WorkingFile() const { return fDataFolder / DefaultFileName; }

  // Members are initialised in declaration order, so fDataFolder exists before fDataDir reads it.
  // fDataDir sets VANTOREL_DATA_DIR to the data folder for the life of each test.
  const fs::path fFolder = UniqueTestFolder();
  const fs::path fDataFolder = fFolder / "data";
  const fs::path fDocument = fFolder / kExchangeImportFileName;
  ScopedEnvironment fDataDir{"VANTOREL_DATA_DIR", fDataFolder.c_str()};
};

// A byte-order mark, which some editors put before UTF-8 text, is no obstacle.
TEST_F(ExchangeImportFileTest, UnchangedDataAreReplacedWithoutAQuestion) {
  WriteFileBytes(fDocument, std::string("\xEF\xBB\xBF") + kDocument);
  // With DataModified false no question is due, so no message at all may be recorded.
  DataModified = false;
  EXPECT_EQ(ImportExchangeFile(fDocument).outcome, TImportOutcome::Imported);
  EXPECT_TRUE(Replaced());
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(ExchangeImportFileTest, UnsavedChangesAreOfferedForSavingFirst) {
  const struct {
    const char* name;
    Button answer;
    bool saveFails;
    TImportOutcome outcome;
    bool saved;
  } cases[] = {
      {"yes saves and imports", Button::Yes, false, TImportOutcome::Imported, true},
      {"no imports without saving", Button::No, false, TImportOutcome::Imported, false},
      {"cancel does nothing", Button::Cancel, false, TImportOutcome::Cancelled, false},
      {"a failed save stops", Button::Yes, true, TImportOutcome::Cancelled, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no working file and a fresh old school, so one case's save cannot pass
    // the next case's checks.
    fs::remove(WorkingFile());
    ResetSchool();
    SchoolBuilder().Days(5, 7).Teacher("old teacher");
    // A folder in the working file's place makes the save fail.
    if (c.saveFails) fs::create_directories(WorkingFile());
    port.ClearRecords();
    // The answer the port will give to the yes/no/cancel question.
    port.Answer(c.answer);
    DataModified = true;

    EXPECT_EQ(ImportExchangeFile(fDocument).outcome, c.outcome);
    ASSERT_FALSE(port.Messages().empty());
    // rfind(prefix, 0) == 0 holds only when the text starts with the prefix: the question, a CRLF,
    // then the start of the following line.
    EXPECT_EQ(port.Messages()[0].text.rfind(std::string(kSaveQuestion) + "\r\n«نعم» تكتب المدرسة ", 0), 0u);
    EXPECT_EQ(port.Messages()[0].caption, "سؤال للتأكيد");
    EXPECT_EQ(port.Messages()[0].kind, MessageKind::YesNoCancel);
    EXPECT_EQ(Replaced(), c.outcome == TImportOutcome::Imported);
    // In the failing case a folder sits at the path, so is_regular_file is false even though a
    // save was tried.
    EXPECT_EQ(fs::is_regular_file(WorkingFile()), c.saved);
    if (c.outcome == TImportOutcome::Cancelled) {
      EXPECT_EQ(School().GetTeacher(0)->name(), "old teacher");
      EXPECT_TRUE(DataModified);
    }
    // Frees the working-file path for the next case.
    if (c.saveFails) fs::remove_all(WorkingFile());
  }
}

TEST_F(ExchangeImportFileTest, UnreadableFileIsToldAndLoggedAndChangesNothing) {
  DataModified = true;
  const fs::path missing = fFolder / "missing.json";
  // missing.json is never written, so opening it fails.
  const TImportResult result = ImportExchangeFile(missing);
  EXPECT_EQ(result.outcome, TImportOutcome::Refused);
  // The path is shown as PathText renders it, and the same single line is both shown and logged.
  const std::string message = "Load from Scholaria procedure: Cannot open file \"" + PathText(missing) + "\".";
  EXPECT_EQ(port.Texts(), Lines{message});
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_EQ(LogLines(), Lines{message});
  EXPECT_EQ(School().GetTeacher(0)->name(), "old teacher");
}

// The document is checked before anything is asked: a file that is no document asks nothing.
// A NUL byte is no end of the text: a document followed by one and anything else is no document.
TEST_F(ExchangeImportFileTest, FileThatIsNoDocumentAsksNothingAndChangesNothing) {
  // The lengths are given explicitly because a const char* alone would stop at the first NUL. The
  // last text is 30 bytes: 16 for the object, 1 NUL, then 13.
  const std::string texts[] = {"<html>not a document</html>", std::string("{}\0garbage", 10), std::string("{}\0", 3),
                               std::string("{\"subjects\": []}\0{\"grades\": 1}", 30)};
  for (const std::string& text : texts) {
    // PrintToString makes the NUL and the bytes after it visible in the trace.
    SCOPED_TRACE(::testing::PrintToString(text));
    port.ClearRecords();
    WriteFileBytes(fDocument, text);
    DataModified = true;
    EXPECT_EQ(ImportExchangeFile(fDocument).outcome, TImportOutcome::Refused);
    ASSERT_EQ(port.Messages().size(), 1u);
    // DataModified is true, yet the single message is of kind Info. So the yes/no/cancel question
    // never appeared.
    EXPECT_EQ(port.Last().kind, MessageKind::Info);
    EXPECT_EQ(School().GetTeacher(0)->name(), "old teacher");
  }
}

}  // namespace
}  // namespace vantorel
