/*
 * Reads and writes the school's data file. Loading runs from LoadDefault or LoadFromFile through
 * ReadBytes into LoadFromBytes, which checks the header, reads the records, upgrades older data
 * and rebuilds derived state. On any failure the partial data is freed and the data set is left
 * empty. fLastReadError and fWorkingFileAtRisk carry a load's outcome to later saves. SaveFile
 * asks before overwriting the working file while that flag is set. SaveCopy and SaveOldVersion
 * temporarily change DataModified and DataVersion and restore them on return.
 */
#include "storage/DataFile.h"

#include <array>
#include <new>

#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "base/PersonPort.h"
#include "base/RestoreOnExit.h"
#include "base/TextUtil.h"
#include "cover/BackupsRecursion.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/io/SectionsWithoutPupilsIO.h"
#include "storage/DataFileRecords.h"
#include "storage/SchoolCopies.h"
#include "storage/SchoolReplacing.h"
#include "storage/SchoolSummary.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

// This is a printf-style pattern whose %s is filled with DefaultFileName when no start-up file
// exists.
constexpr const char* kNotFoundText = "The file \"%s\" not found!.";
// A data folder that has never held a working file is a first start: an English "not found" there
// reads like a broken installation.
constexpr const char* kWelcomeCaption = "مرحبًا بك";
constexpr const char* kWelcomeText =
    "مرحبًا بك في جدول الحصص Vantorel.\r\n"
    "المدرسة الجديدة تبدأ فارغة. اضغط F6 (التالي) ليقودك البرنامج نافذةً بعد نافذة: "
    "من بيانات المدرسة والتوقيت إلى الصفوف والمواد والمعلمين والتوزيع، ثم إلى الجداول.";
constexpr const char* kNewerFileText = "ملف البيانات أحدث من هذا الإصدار من البرنامج";
constexpr const char* kForeignFileText = "can not read these old data";
constexpr const char* kNotSavedSuffix = " could not be saved!";
constexpr const char* kSavedText = "تم الحفظ بنجاح";
constexpr const char* kCopyFailedText = "خطأ أثناء النسخ";
// After a read that failed or was refused, the data set is empty: saving it would replace the
// person's working file with nothing.
constexpr const char* kWorkingFileAtRiskText =
    "لم يُقرأ ملف البيانات بنجاح، فالبيانات الحالية ليست بيانات ملف العمل.\r\n"
    "هل تريد حفظها فوق ملف العمل؟";
// The older program generation knows no rooms.
constexpr const char* kRoomsLeftOutText = "لم تُحفظ القاعات في هذا الملف، فالإصدار الأقدم من البرنامج لا يعرفها.";
constexpr const char* kWithoutPupilsLeftOutText =
    "لم تُحفظ علامة «بلا طلاب» للشعب في هذا الملف، فالإصدار الأقدم من البرنامج لا يعرفها.";
constexpr const char* kVtrFilter = "Vantorel Data(*.Vtr)|*.Vtr";
// The beeps sound after every save attempt by SaveFile, whether it succeeded or failed.
constexpr int kSaveBeeps = 4;

// The start-up names, newest program generation first; 0006 never was a working-file name.
struct TDefaultFile {
  const char* name;
  bool inAppFolder;
};
// Start-up tries these names in this order and stops at the first one that exists. Only the last
// is looked up in the application folder instead of the data folder.
constexpr std::array<TDefaultFile, 7> kDefaultFiles{{{"SCOL0008.VTR", false},
                                                     {"SCOL0007.VTR", false},
                                                     {"SCOL0005.VTR", false},
                                                     {"SCOL0004.VTR", false},
                                                     {"SCOL0003.VTR", false},
                                                     {"SCOL0002.VTR", false},
                                                     {"empty.vtr", true}}};

// -1 none, 0 foreign, otherwise the version. A file too short for its header but signed as a data
// file is a damaged data file, not a foreign one.
int32_t HeaderVersion(const std::string& bytes) {
  TFileheader header;
  const size_t signatureEnd = TFileheader::kSignatureOffset + kFileSignature.size();
  if (bytes.size() < signatureEnd) return 0;
  // At most the header size is copied, so a signed file shorter than its header still has its
  // signature checked before the length error is thrown.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kHeaderSize), header.bytes.begin());
  if (!header.HasSignature()) return 0;
  if (bytes.size() < kHeaderSize) {
    throw TFileFormatError("The data file ends early at byte " + std::to_string(bytes.size()) + ".");
  }
  return header.version();
}

// The reason leaves out the name: the caller shows it beside the reason.
std::string ReadBytes(const fs::path& file) {
  // Reads are capped at kLargestDataFile. A file over the cap gets its own reason text in place of
  // the reader's.
  TFileBytes read = ReadWholeFile(file, kLargestDataFile);
  if (!read.ok()) {
    if (read.failure == TFileReadFailure::TooLarge) read.error = "it is too large to be a data file";
    throw TFileFormatError("The data file cannot be read: " + read.error + ".");
  }
  return std::move(read.bytes);
}

// The loop ends only if deleting the last item takes it out of the list.
template <class T>
void FreeLastToFirst(const TList<T>& list) {
  while (!list.Empty()) delete list.Last();
}

}  // namespace

fs::path TDataFile::DataPath(const std::string& aFileName) { return TAppFolders::GetDataFolder() / aFileName; }

fs::path TDataFile::AppPath(const std::string& aFileName) { return TAppFolders::GetApplicationFolder() / aFileName; }

int32_t TDataFile::CheckHeader(const fs::path& theFileName) {
  const TFileBytes read = ReadWholeFile(theFileName, kLargestDataFile);
  // Only a missing file gives −1. Damage found in the header gives 0 instead of an exception.
  if (read.failure == TFileReadFailure::Missing) return -1;
  try {
    return HeaderVersion(read.bytes);
  } catch (const TFileFormatError&) {
    return 0;
  }
}

// ---- Reading ----

void TDataFile::LoadDefault() {
  std::error_code unreadable;
  // A data folder that cannot be checked does not count as a first start.
  const bool firstStart = fs::is_empty(TAppFolders::GetDataFolder(), unreadable) && !unreadable;
  const auto loadedOne = [this] {
    for (const TDefaultFile& file : kDefaultFiles) {
      const fs::path path = file.inAppFolder ? AppPath(file.name) : DataPath(file.name);
      // DataFileLoaded is true whenever the file exists, even if reading it failed, so a failed
      // read still stops the search.
      if (!DataFileLoaded(path)) continue;
      // A file that exists but cannot be read ends the start-up read: the names further down are
      // older generations, and silently reading one would hide the damage.
      if (!fLastReadError.empty()) ShowInfo(fLastReadError + "\r\n" + PathText(path), kErrorCaption);
      return true;
    }
    return false;
  };
  if (!loadedOne()) {
    // With no start-up file at all, the data set becomes empty with a timing. The not-found
    // message is skipped on a first start, where the welcome follows instead.
    if (!firstStart) ShowInfo(Format(kNotFoundText, DefaultFileName));
    Empty();
    CreateTiming();
  }
  // The welcome is shown even when the application folder's empty file was read.
  if (firstStart) ShowInfo(kWelcomeText, kWelcomeCaption);
}

bool TDataFile::DataFileLoaded(const fs::path& aFileName) {
  std::error_code error;
  // An error while checking existence counts as a missing file.
  if (!fs::exists(aFileName, error)) return false;
  // The load result is not used here; a failure is reported to LoadDefault through fLastReadError.
  LoadFromFile(aFileName);
  return true;
}

TLoadResult TDataFile::LoadFromFile(const fs::path& theFileName) {
  std::string bytes;
  try {
    bytes = ReadBytes(theFileName);
  } catch (const TFileFormatError& failure) {
    Empty();
    fLastReadError = failure.what();
    fWorkingFileAtRisk = true;
    return TLoadResult::Failed;
  }
  return LoadFromBytes(bytes);
}

TLoadResult TDataFile::LoadFromBytes(const std::string& bytes) {
  // The previous error is cleared first so that a stale failure does not survive a good read.
  fLastReadError.clear();
  Empty();
  try {
    const int32_t version = HeaderVersion(bytes);
    // A newer file is refused before the empty and foreign checks. Refusing leaves fLastReadError
    // empty, so only the newer-file message is shown. Empty bytes give version 0 and reach the
    // empty-file error.
    if (version > kNewestDataVersion) {
      ShowInfo(kNewerFileText);
      fWorkingFileAtRisk = true;
      return TLoadResult::Refused;
    }
    if (bytes.empty()) throw TFileFormatError("The data file is empty.");
    if (version == 0) throw TFileFormatError(kForeignFileText);

    TByteReader in(bytes);
    // The header is read from the stream again so that FileVersion, which the upgrades below test,
    // comes from the file.
    ReadBlock(in, Header.bytes);
    FileVersion = Header.version();
    ReadDataFileRecords(*this, in);
    // Upgrades run on the freshly read records before the derived state is rebuilt. DataModified
    // is cleared after them, so the changes made while loading do not mark the data unsaved.
    ApplyUpgradesAfterReading();
    BuildBackupSlots();
    DataModified = false;
    SetMustCheckData(true);
    SyncElementsWithGradeSubjects();
    CheckMatch();
  } catch (const std::bad_alloc&) {
    // This handler must come before the std::exception one, because bad_alloc derives from it.
    fLastReadError = "There is not enough memory to read the data file.";
  } catch (const std::exception& failure) {
    // Damage found by the reader, or an invariant that damaged data broke in a cascade.
    fLastReadError = *failure.what() != '\0' ? failure.what() : "The data file could not be read.";
  }
  if (!fLastReadError.empty()) {
    // Whatever records were read before the failure are freed, so a failed load always ends with
    // an empty data set.
    DiscardPartialData();
    fWorkingFileAtRisk = true;
    return TLoadResult::Failed;
  }
  fWorkingFileAtRisk = false;
  return TLoadResult::Loaded;
}

void TDataFile::ApplyUpgradesAfterReading() {
  if (ReadBelow(kSessionLenVersion)) {
    for (tSubject* subject : fSubjects) subject->UpdateToVer269();
  }
  if (ReadBelow(kGradeCodeSlashVersion)) {
    // Each grade's code gets a slash appended, so "7" becomes "7/". The section codes built from
    // those codes are then refreshed.
    for (TGrade* grade : fGrades) grade->SetCode(grade->code() + "/");
    SchoolRec_AfterSectionCodeChanged();
  }
}

void TDataFile::DiscardPartialData() {
  // The lists are freed in this fixed order, and Empty then resets what remains.
  FreeLastToFirst(fRooms);
  FreeLastToFirst(fBackups);
  FreeLastToFirst(fHours);
  FreeLastToFirst(fElements);
  FreeLastToFirst(fSpecials);
  FreeLastToFirst(fTeachers);
  FreeLastToFirst(fSections);
  FreeLastToFirst(fGradeSubjects);
  FreeLastToFirst(fGrades);
  FreeLastToFirst(fSubjects);
  FreeLastToFirst(fTimings);
  Empty();
}

// ---- Writing ----

bool TDataFile::SaveToFile(const fs::path& theFileName, std::string* error) {
  // A grade subject without periods is no subject of the grade: the file never holds one.
  FreeGradeSubjectsWithoutPeriods();
  const std::string bytes = WriteDataFileBytes(*this, Header);
  // DataModified is cleared only when the atomic write succeeds. On failure, the reason goes to
  // error when the caller passes one.
  if (!WriteFileAtomically(theFileName, bytes, error)) return false;
  DataModified = false;
  return true;
}

bool TDataFile::SaveFile() {
  // After a failed or refused read, the working file is overwritten only when the person answers
  // yes. A failure to keep the daily copy also stops the save.
  if (fWorkingFileAtRisk && AskYesNo(kWorkingFileAtRiskText, kConfirmCaption) != Button::Yes) return false;
  // The day's first save keeps what the working file held until now.
  if (!TSchoolCopies::OfWorkingFile().KeepDailyBeforeSave()) return false;
  const fs::path file = DataPath(DefaultFileName);
  const bool saved = SaveToFile(file);
  if (saved) {
    // Only a successful save lifts the risk flag, so declining or failing keeps the question for
    // the next save.
    fWorkingFileAtRisk = false;
  } else {
    ShowInfo(PathText(file) + kNotSavedSuffix);
  }
  for (int i = 0; i < kSaveBeeps; ++i) Beep();
  return saved;
}

bool TDataFile::SaveCopy(const TFileDialogSpec& dialog, const TFileChooser& chooseFile) {
  // DataModified is put back on every return, so saving a copy leaves the unsaved mark as it was,
  // even though SaveToFile clears it.
  TRestoreOnExit<bool> keepModified(DataModified);
  const std::optional<fs::path> chosen = chooseFile(dialog);
  if (!chosen) return false;
  bool saved = false;
  {
    // The wait cursor lasts only for the write and is gone before the message box.
    WaitCursor wait;
    saved = SaveToFile(*chosen);
  }
  std::string text = saved ? kSavedText : kCopyFailedText;
  // The left-out notes are added only to a successful save in an older version.
  if (saved && DataVersion < kNewestDataVersion) {
    const std::string leftOut = LeftOutOfVersion(DataVersion);
    if (!leftOut.empty()) text += "\r\n" + leftOut;
  }
  ShowInfo(text);
  return saved;
}

std::string TDataFile::LeftOutOfVersion(int32_t version) const {
  // When both kinds of data are left out, the two notes are joined by a line break.
  std::string text = version <= kRoomsAfter && HasRooms() ? kRoomsLeftOutText : "";
  if (version <= kWithoutPupilsAfter && HasSectionsWithoutPupils(*this)) {
    text += (text.empty() ? "" : "\r\n") + std::string(kWithoutPupilsLeftOutText);
  }
  return text;
}

bool TDataFile::SaveFileAs(const TFileChooser& chooseFile) { return SaveCopy(SaveAsDialog(), chooseFile); }

bool TDataFile::SaveOldVersionToFile(const fs::path& theFileName, std::string* error) {
  // DataVersion is lowered only for this write and restored on return.
  TRestoreOnExit<int32_t> keepVersion(DataVersion);
  DataVersion = kOldGenerationVersion;
  return SaveToFile(theFileName, error);
}

bool TDataFile::SaveOldVersion(const TFileChooser& chooseFile) {
  TRestoreOnExit<int32_t> keepVersion(DataVersion);
  // DataVersion stays lowered through SaveCopy, so its left-out notes describe the older
  // generation.
  DataVersion = kOldGenerationVersion;
  // Like the copy under another name, the older generation's file is not the working file, so the
  // unsaved-changes mark stays.
  return SaveCopy(OldVersionDialog(), chooseFile);
}

bool TDataFile::RestoreFile(const TFileChooser& chooseFile) {
  // Changes are settled first, then the file is chosen and the working file copied, and only then
  // is the chosen file read. A stop at any step returns false with nothing read.
  if (SettleChangesBefore(*this, kSaveBeforeRestoreText) == TSettled::Stop) return false;
  const std::optional<fs::path> chosen = chooseFile(RestoreDialog());
  if (!chosen) return false;
  if (!TSchoolCopies::OfWorkingFile().KeepBefore("الاسترجاع")) return false;
  return ReadRestoredFile(*this, *chosen, true) == TLoadResult::Loaded;
}

// ---- Dialogs ----

TFileDialogSpec TDataFile::SaveAsDialog() {
  // The leading flag is true in both saving dialogs and false in the restoring one.
  return {true, "حفظ ", kVtrFilter, "VTR", DefaultFileName, TAppFolders::GetDataFolder()};
}

TFileDialogSpec TDataFile::RestoreDialog() {
  return {false, "استرجاع", kVtrFilter, "VTR", kDefaultFileName, TAppFolders::GetDataFolder()};
}

TFileDialogSpec TDataFile::OldVersionDialog() {
#ifdef _WIN32
  const fs::path folder = "C:\\";
#else
  const fs::path folder = TAppFolders::GetDataFolder();
#endif
  // The suggested name is the same one the start-up list reads. On Windows the dialog opens at the
  // drive root, elsewhere at the data folder.
  return {true, "Save Version 287", "VTR file Version287(*.Vtr)|*.Vtr", "VTR", "SCOL0005.VTR", folder};
}

}  // namespace vantorel
