// The data file manager: the start-up read, the save command and the three file commands.
#include "storage/DataFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DataFileBytes.h"
#include "base/AppFolders.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "support/SchoolBuilder.h"
#include "support/SafeDefaults.h"
#include "support/ScriptedPort.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Tests the data file manager: reading the default file at start-up, saving the working file,
// saving a copy, restoring another file, describing files that cannot be read, checking headers,
// and keeping the header bytes of the last file read. Each test gets a unique folder with a "data"
// subfolder, and the environment variable VANTOREL_DATA_DIR points the program's data folder at
// that subfolder. SchoolFile builds a readable file of version 295 that holds only a school
// record. Choose stands in for the file dialog: it returns a fixed answer and records each dialog
// spec so tests can check title, filter and mode.
class DataFileTest : public SchoolFixture {
 protected:
  // The base setup runs first; removing the folder before creating it clears whatever an earlier
  // run left behind.
  void SetUp() override {
    SchoolFixture::SetUp();
    fs::remove_all(fDir);
    fs::create_directories(fDir / "data");
  }
  // The folder is removed before the base teardown, in the reverse order of SetUp.
  void TearDown() override {
    fs::remove_all(fDir);
    SchoolFixture::TearDown();
  }

  fs::path Data(const std::string& name) const { return fDir / "data" / name; }
  // A readable data file whose school carries `name`.
  static std::string SchoolFile(const std::string& name) {
    // The tests expect this to read back, so the order and kinds of the fields must match the
    // reader's school record for version 295; test 396 cuts it at 100 bytes to get a file that
    // "ends early".
    DataFileBytes f(295);
    f.Record(tDataType::dtSchool, 0).Text(name).Int(0).Bool(false).Text("").Int(2).Int(5).Int(7).Int(0);
    f.Int(0).Int(0).Text("").Text("").Bytes(12).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(false).Bool(false).Int(0);
    f.Int(0).Int(45).Int(30).Bool(true).Text("").Text("").Text("").Text("");
    return f.Finished();
  }
  // Answers `file` for every dialog and remembers the dialogs shown.
  TFileChooser Choose(std::optional<fs::path> file) {
    // The lambda captures the answer by value, so every dialog it serves gets the same path;
    // std::nullopt plays a cancelled dialog, and test 433 expects no message then.
    return [this, file](const TFileDialogSpec& dialog) {
      fDialogs.push_back(dialog);
      return file;
    };
  }

  // fDir is declared before fDataDir, so it is already set when fDataDir's initializer uses it;
  // swapping the two declarations would build the variable from an empty path.
  const fs::path fDir = UniqueTestFolder();
  ScopedEnvironment fDataDir{"VANTOREL_DATA_DIR", (fDir / "data").c_str()};
  std::vector<TFileDialogSpec> fDialogs;
};

// SCOL0003 is the newest of the two default files here, so start-up reads it without a message.
// Saving then writes SCOL0008 and leaves SCOL0003 as it was, and the next start-up prefers
// SCOL0008.
TEST_F(DataFileTest, StartUpReadsTheNewestDefaultFileAndSavingWritesTheWorkingFile) {
  WriteFileBytes(Data("SCOL0003.VTR"), SchoolFile("old generation"));
  WriteFileBytes(Data("SCOL0002.VTR"), SchoolFile("older generation"));
  ScriptedPort port;
  school().LoadDefault();
  EXPECT_EQ(school().SchoolRec().name(), "old generation");
  EXPECT_TRUE(port.Messages().empty());

  school().SchoolRec().SetName("now");
  ASSERT_TRUE(school().SaveFile());
  // The test expects four beeps for a successful save; the failed save in test 421 gives the same
  // count.
  EXPECT_EQ(port.Beeps(), 4);
  EXPECT_FALSE(DataModified);
  EXPECT_EQ(ReadFileBytes(Data("SCOL0003.VTR")), SchoolFile("old generation"));

  ResetSchoolData();
  school().LoadDefault();
  EXPECT_EQ(school().SchoolRec().name(), "now");
}

// SCOL0006 is not read in place of the working file: start-up names SCOL0008 as missing and starts
// an empty school with one bell schedule.
TEST_F(DataFileTest, WithoutADefaultFileStartUpSaysSoAndStartsWithOneBellSchedule) {
  WriteFileBytes(Data("SCOL0006.VTR"), SchoolFile("never a working file"));
  ScriptedPort port;
  school().LoadDefault();
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"The file \"SCOL0008.VTR\" not found!."});
  EXPECT_EQ(school().SchoolRec().name(), "");
  EXPECT_EQ(school().TimingCount(), 1);
}

// With nothing in the data folder, the only message is a welcome that mentions F6, with no "not
// found" text.
TEST_F(DataFileTest, AFirstStartOnAnEmptyDataFolderIsWelcomedInArabic) {
  ScriptedPort port;
  school().LoadDefault();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "مرحبًا بك");
  EXPECT_NE(port.LastText().find("F6"), std::string::npos);
  EXPECT_EQ(port.LastText().find("not found"), std::string::npos);
  EXPECT_EQ(school().TimingCount(), 1);

  // A folder that has held the person's files and lost the working file is told so.
  WriteFileBytes(Data("VantorelResult.xml"), "<x/>");
  // Any other file in the folder, here a result XML, is enough for the missing working file to be
  // reported again.
  port.ClearRecords();
  school().LoadDefault();
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"The file \"SCOL0008.VTR\" not found!."});
}

// A damaged SCOL0008 is reported under the caption "خطأ", and the older SCOL0003 is not read
// instead. The school stays empty and is marked as putting the working file at risk.
TEST_F(DataFileTest, ADamagedWorkingFileIsReportedAndNotSilentlyReplaced) {
  const std::string damaged = SchoolFile("damaged").substr(0, 100);
  WriteFileBytes(Data("SCOL0008.VTR"), damaged);
  WriteFileBytes(Data("SCOL0003.VTR"), SchoolFile("older"));
  ScriptedPort port;
  school().LoadDefault();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_NE(port.LastText().find("ends early"), std::string::npos) << port.LastText();
  EXPECT_NE(port.LastText().find("SCOL0008.VTR"), std::string::npos);
  EXPECT_EQ(school().SchoolRec().name(), "");  // the older file is not read instead
  EXPECT_TRUE(school().WorkingFileAtRisk());

  // Saving the empty data set over the working file needs a yes.
  port.Answer(Button::No);
  // Answering No leaves the damaged bytes on disk. Answering Yes overwrites them and clears the
  // at-risk mark.
  EXPECT_FALSE(school().SaveFile());
  EXPECT_EQ(port.Last().kind, MessageKind::YesNo);
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  EXPECT_EQ(ReadFileBytes(Data("SCOL0008.VTR")), damaged);
  port.Answer(Button::Yes);
  EXPECT_TRUE(school().SaveFile());
  EXPECT_FALSE(school().WorkingFileAtRisk());
  EXPECT_NE(ReadFileBytes(Data("SCOL0008.VTR")), damaged);
}

// A regular file stands where the data folder should be, so the write fails. The message gives the
// full target path, and DataModified stays set.
TEST_F(DataFileTest, AFailedSaveSaysWhereAndKeepsTheUnsavedMark) {
  WriteFileBytes(fDir / "not-a-folder", "x");
  ScopedEnvironment dataDir{"VANTOREL_DATA_DIR", (fDir / "not-a-folder").c_str()};
  school().SchoolRec().SetName("changed");
  ScriptedPort port;
  EXPECT_FALSE(school().SaveFile());
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{(fDir / "not-a-folder" / "SCOL0008.VTR").string() + " could not be saved!"});
  EXPECT_EQ(port.Beeps(), 4);
  EXPECT_TRUE(DataModified);
}

// Save As writes only the chosen copy. It does not create the working file and does not clear
// DataModified, because the working file still differs from the school shown.
TEST_F(DataFileTest, ACopyUnderAnotherNameDoesNotCountAsSavingTheWorkingFile) {
  school().SchoolRec().SetName("copied");
  ScriptedPort port;
  school().SaveFileAs(Choose(fDir / "copy.VTR"));
  ASSERT_EQ(fDialogs.size(), 1u);
  EXPECT_EQ(fDialogs[0].title, "حفظ ");
  EXPECT_EQ(fDialogs[0].filter, "Vantorel Data(*.Vtr)|*.Vtr");
  EXPECT_EQ(fDialogs[0].defaultExtension, "VTR");
  EXPECT_EQ(fDialogs[0].initialName, "SCOL0008.VTR");
  EXPECT_TRUE(fDialogs[0].forSaving);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"تم الحفظ بنجاح"});
  EXPECT_EQ(port.WaitCursorsBegun(), 1);
  EXPECT_TRUE(DataModified);
  EXPECT_TRUE(fs::exists(fDir / "copy.VTR"));
  EXPECT_FALSE(fs::exists(Data("SCOL0008.VTR")));

  port.ClearRecords();
  // A target below folders that do not exist gives the copy error, and DataModified still stays
  // set.
  school().SaveFileAs(Choose(fDir / "missing-folder" / "sub" / "copy.VTR"));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"خطأ أثناء النسخ"});
  EXPECT_TRUE(DataModified);

  port.ClearRecords();
  school().SaveFileAs(Choose(std::nullopt));
  EXPECT_TRUE(port.Messages().empty());
}

// Cancel at the first question stops before any file dialog. Yes saves the working file, then
// restores. No drops the unsaved school and restores.
TEST_F(DataFileTest, RestoreAsksAboutUnsavedChangesFirst) {
  WriteFileBytes(fDir / "other.VTR", SchoolFile("restored"));
  school().SchoolRec().SetName("unsaved");
  ScriptedPort port;

  port.Answer(Button::Cancel);
  EXPECT_FALSE(school().RestoreFile(Choose(fDir / "other.VTR")));
  EXPECT_TRUE(fDialogs.empty());
  EXPECT_EQ(port.Last().kind, MessageKind::YesNoCancel);
  EXPECT_EQ(port.Last().caption, "سؤال للتأكيد");
  // AskedWithSafeDefault with 0 checks that the default button, the one Enter picks, is Cancel.
  EXPECT_TRUE(AskedWithSafeDefault(port, 0)) << "Enter cancels";
  // It says which school "Yes" writes, and where.
  EXPECT_EQ(port.LastText(), "هل أحفظ البيانات قبل استرجاع ملف جديد؟\r\n«نعم» تكتب المدرسة «unsaved» (المعلمون: 0، "
                             "الشعب: 0، الحصص الموضوعة: 0) في ملف العمل \u2066" +
                                 PathText(Data("SCOL0008.VTR")) + "\u2069 مكان ما فيه.");
  EXPECT_EQ(school().SchoolRec().name(), "unsaved");

  // The success path clears DataModified because the restored file is now what is shown.
  port.Answer(Button::Yes);
  EXPECT_TRUE(school().RestoreFile(Choose(fDir / "other.VTR")));
  EXPECT_EQ(port.Beeps(), 4);
  EXPECT_TRUE(fs::exists(Data("SCOL0008.VTR")));
  EXPECT_EQ(port.LastText(), "تم الاسترجاع بنجاح");
  EXPECT_EQ(school().SchoolRec().name(), "restored");
  EXPECT_FALSE(DataModified);
  ASSERT_EQ(fDialogs.size(), 1u);
  EXPECT_EQ(fDialogs[0].title, "استرجاع");
  EXPECT_FALSE(fDialogs[0].forSaving);

  school().SchoolRec().SetName("discarded");
  port.Answer(Button::No);
  EXPECT_TRUE(school().RestoreFile(Choose(fDir / "other.VTR")));
  EXPECT_EQ(school().SchoolRec().name(), "restored");
}

// The school shown was not the unreadable file's to lose: it stays, and saving it asks nothing.
TEST_F(DataFileTest, RestoringAFileThatCannotBeReadSaysSoAndKeepsTheSchoolShown) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  std::string newer = SchoolFile("newer");
  // The version sits little-endian at offset 12: 44 + 1 × 256 = 300, which is newer than the
  // program reads.
  newer[12] = 44;  // version 300
  newer[13] = 1;
  const Case cases[] = {
      {"newer version", newer, "ملف البيانات أحدث من هذا الإصدار من البرنامج"},
      {"damaged", SchoolFile("damaged").substr(0, 90), "check point: خطأ أثناء الاسترجاع\r\n"},
      {"foreign", "not a data file at all", "check point: خطأ أثناء الاسترجاع\r\ncan not read these old data"},
  };
  // Each case starts from a one-subject, one-grade school with DataModified cleared. A failed
  // restore must leave that school and must not set the at-risk mark.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder().Days(5, 7).Subject("math").Grade("7/", 1);
    DataModified = false;
    WriteFileBytes(fDir / "bad.VTR", c.bytes);
    ScriptedPort port;
    EXPECT_FALSE(school().RestoreFile(Choose(fDir / "bad.VTR")));
    ASSERT_EQ(port.Texts().size(), 1u);
    // rfind with position 0 can only match at the start, so this checks that the message begins
    // with the expected text.
    EXPECT_EQ(port.Texts()[0].rfind(c.text, 0), 0u) << port.Texts()[0];
    EXPECT_EQ(school().SubjectCount(), 1);
    EXPECT_EQ(school().GradeCount(), 1);
    EXPECT_FALSE(school().WorkingFileAtRisk());
  }
}

// Whatever stands at the path, reading says what is wrong with it in words, never throws, and
// keeps nothing: a folder or a device is not "no such file", an unreadable file is not "old data",
// and plain damage is not a "programming error".
TEST_F(DataFileTest, AFileThatCannotBeReadIsDescribedForWhatItIs) {
  const fs::path folder = fDir / "a folder.VTR";
  fs::create_directories(folder);
  const fs::path fifo = fDir / "pipe.VTR";
  // The FIFO and the pair of symlinks that point at each other give paths that exist but are not
  // regular files.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fDir / "loop2", fDir / "loop1");
  fs::create_symlink(fDir / "loop1", fDir / "loop2");
  WriteFileBytes(fDir / "empty.VTR", "");
  std::string unknownRecord = SchoolFile("s");
  // The byte is inserted just before the file's last byte; 0x33 is 51, the number the expected
  // error quotes.
  unknownRecord.insert(unknownRecord.size() - 1, std::string(1, '\x33'));
  std::string misnumbered = SchoolFile("s");
  // Writing 3 into the index makes the reader find record 3 where it expects record 0.
  misnumbered[68 + 1 + 5] = 3;  // the school record's index field
  WriteFileBytes(fDir / "unknown record.VTR", unknownRecord);
  WriteFileBytes(fDir / "misnumbered.VTR", misnumbered);
  struct Case {
    const char* name;
    fs::path file;
    const char* error;
  };
  const Case cases[] = {
      {"nothing there", fDir / "none.VTR", "cannot be read: no such file."},
      {"below a file", fDir / "empty.VTR" / "x.VTR", "cannot be read: no such file"},
      {"a folder", folder, "cannot be read: it is a folder, not a file."},
      {"a pipe", fifo, "it is not a regular file"},
      {"a device", "/dev/null", "it is not a regular file"},
      {"a loop of symbolic links", fDir / "loop1", "the path is a loop of symbolic links"},
      {"a name too long", fDir / std::string(300, 'n'), "the file name is too long"},
      {"a read error midway", "/proc/self/mem", "reading it failed midway"},
      {"an empty file", fDir / "empty.VTR", "The data file is empty."},
      {"an unknown record", fDir / "unknown record.VTR", "it holds 51, which is no kind of record."},
      {"a record out of its place", fDir / "misnumbered.VTR", "a record numbered 3 stands where number 0"},
  };
  // Unlike RestoreFile, a failed LoadFromFile keeps nothing: the one subject set up before each
  // case is gone afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolBuilder().Days(5, 7).Subject("math");
    EXPECT_EQ(school().LoadFromFile(c.file), TLoadResult::Failed);
    EXPECT_NE(school().LastReadError().find(c.error), std::string::npos) << school().LastReadError();
    // Searching for "rogramming" matches both "Programming" and "programming".
    EXPECT_EQ(school().LastReadError().find("rogramming"), std::string::npos);
    EXPECT_EQ(school().SubjectCount(), 0);
  }
  // Without permission to read: root may read anything, so only other users see this case.
  const fs::path locked = fDir / "locked.VTR";
  WriteFileBytes(locked, SchoolFile("s"));
  fs::permissions(locked, fs::perms::none);
  // When the test runs as root, the permission check is skipped because the read would succeed.
  if (::geteuid() != 0) {
    EXPECT_EQ(school().LoadFromFile(locked), TLoadResult::Failed);
    EXPECT_EQ(school().LastReadError(), "The data file cannot be read: there is no permission to read it.");
  }
  // A missing file, then a good one: a plain file still loads after all the failed reads above.
  EXPECT_EQ(school().LoadFromFile(Data("nothing")), TLoadResult::Failed);
  WriteFileBytes(Data("good.VTR"), SchoolFile("good"));
  EXPECT_EQ(school().LoadFromFile(Data("good.VTR")), TLoadResult::Loaded);
}

// CheckHeader returns -1 for a file that is missing, 0 for a file that is not a data file, and the
// stored version for a readable file, here 295.
TEST_F(DataFileTest, TheHeaderCheckTellsMissingForeignAndVersion) {
  WriteFileBytes(fDir / "good.VTR", SchoolFile("s"));
  WriteFileBytes(fDir / "foreign.VTR", "Vantorex and more bytes than a header would need .............");
  EXPECT_EQ(TDataFile::CheckHeader(fDir / "none.VTR"), -1);
  EXPECT_EQ(TDataFile::CheckHeader(fDir / "foreign.VTR"), 0);
  EXPECT_EQ(TDataFile::CheckHeader(fDir / "good.VTR"), 295);
}

// Bytes 0, 10 and 40 are changed, and the version bytes at 12 and 13 are left alone. Saving must
// copy all of the first 68 bytes from the file last read.
TEST_F(DataFileTest, TheHeaderBytesOfTheLastFileReadAreWrittenBack) {
  std::string bytes = SchoolFile("s");
  bytes[0] = 7;
  bytes[10] = 'x';
  bytes[40] = 'y';
  WriteFileBytes(fDir / "in.VTR", bytes);
  ASSERT_EQ(school().LoadFromFile(fDir / "in.VTR"), TLoadResult::Loaded);
  ASSERT_TRUE(school().SaveToFile(fDir / "out.VTR"));
  EXPECT_EQ(ReadFileBytes(fDir / "out.VTR").substr(0, 68), bytes.substr(0, 68));
}

}  // namespace
}  // namespace vantorel
