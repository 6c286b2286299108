#pragma once
// The steps every command takes before another school replaces the one shown (restore, a file
// opened at start, an import, a copy brought back): the "save first?" question, which names the
// school "Yes" writes and where, with Cancel as its default; and the read that keeps the school
// shown when the chosen file cannot be read.
#include <filesystem>

#include "storage/DataFile.h"

namespace vantorel {

inline constexpr const char* kSaveBeforeRestoreText = "هل أحفظ البيانات قبل استرجاع ملف جديد؟";

// How a "save first?" question was answered.
enum class TSettled {
  Stop,   // cancelled, or the save that was asked for failed: nothing may be replaced
  Saved,  // the changes are in the working file now
  GoOn,   // nothing to save, or the person let the changes go (an undoable step keeps them)
};

// When there are unsaved changes, asks `question` with the safe answer (Cancel) as the default,
// naming the school that "Yes" writes into the working file.
TSettled SettleChangesBefore(TDataFile& data, const char* question);

// Reads a chosen file in place of the data set; says when it cannot be read (and with
// `sayRestored` when it was). A file that cannot be read changes nothing: the school shown stays.
TLoadResult ReadRestoredFile(TDataFile& data, const std::filesystem::path& file, bool sayRestored);

}  // namespace vantorel
