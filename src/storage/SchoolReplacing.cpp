#include "storage/SchoolReplacing.h"

#include <string>

#include "base/AppFolders.h"
#include "base/PersonPort.h"
#include "base/SafeAnswer.h"
#include "model/Globals.h"
#include "storage/DataFileRecords.h"
#include "storage/SchoolSummary.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRestoredText = "تم الاسترجاع بنجاح";
constexpr const char* kRestoreFailedText = "check point: خطأ أثناء الاسترجاع";

}  // namespace

TSettled SettleChangesBefore(TDataFile& data, const char* question) {
  if (!DataModified) return TSettled::GoOn;
  // "Yes" is the answer that can cost a school (the one in the working file), so the person reads
  // which school it writes, and where, and Enter gives the one that does nothing.
  const std::string whatYesDoes = "«نعم» تكتب المدرسة " + SummaryText(SummaryOf(data)) + " في ملف العمل " +
                                  IsolatedPathText(TDataFile::DataPath(DefaultFileName)) + " مكان ما فيه.";
  switch (AskYesNoCancelSafely(std::string(question) + "\r\n" + whatYesDoes, kConfirmCaption)) {
    case Button::Yes: return data.SaveFile() ? TSettled::Saved : TSettled::Stop;
    case Button::No: DataModified = false; return TSettled::GoOn;
    default: return TSettled::Stop;
  }
}

TLoadResult ReadRestoredFile(TDataFile& data, const fs::path& file, bool sayRestored) {
  const std::string before = WriteDataFileBytes(data, data.Header);
  TLoadResult result;
  {
    WaitCursor wait;
    result = data.LoadFromFile(file);
  }
  // A refused file was already explained; it is no success.
  if (result == TLoadResult::Loaded && sayRestored) ShowInfo(kRestoredText);
  if (result == TLoadResult::Failed) ShowInfo(std::string(kRestoreFailedText) + "\r\n" + data.LastReadError());
  if (result != TLoadResult::Loaded) {
    // The school shown was not the file's to lose.
    const bool modified = DataModified;
    data.LoadFromBytes(before);
    DataModified = modified;
  }
  return result;
}

}  // namespace vantorel
