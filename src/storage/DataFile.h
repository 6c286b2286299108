#pragma once
// The data file manager: which data file is read at start-up, reading and writing data files, the
// upgrades and repairs after a read, and the file commands (save, save under another name,
// restore, save for the older program generation). The commands take a chooser that shows the
// front end's file dialog, so that the core opens no window itself.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/DataProcess.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

// What a file dialog of a command shows. The save dialogs ask before replacing a file; the open
// dialog accepts only existing files.
struct TFileDialogSpec {
  bool forSaving = true;
  std::string title;
  std::string filter;
  std::string defaultExtension;
  std::string initialName;
  std::filesystem::path initialFolder;
};

// Shows the dialog and answers the chosen file, or nothing when the person cancels.
using TFileChooser = std::function<std::optional<std::filesystem::path>(const TFileDialogSpec&)>;

enum class TLoadResult {
  Loaded,
  Refused,  // written by a newer program; the person was told and nothing was read
  Failed,   // damaged, foreign or unreadable; nothing of it was kept (see LastReadError)
};

class TDataFile : public TDataProcess {
 public:
  const char* ClassName() const override { return "TDataFile"; }

  // The 68 header bytes of the last file read; written back into every file but for signature
  // and version.
  TFileheader Header;

  static std::filesystem::path DataPath(const std::string& aFileName);
  static std::filesystem::path AppPath(const std::string& aFileName);

  // -1 when the file does not exist, 0 when it is no data file of this program, otherwise its
  // format version.
  static int32_t CheckHeader(const std::filesystem::path& theFileName);

  // Start-up: reads the first file of the default names that exists; without one, says so and
  // starts an empty data set with one bell schedule.
  void LoadDefault();
  // False when the file does not exist; otherwise reads it and answers true.
  bool DataFileLoaded(const std::filesystem::path& aFileName);
  // Replaces the data set with the file's content. A file that cannot be read leaves an empty data
  // set (never a partly read one) and its reason in LastReadError.
  TLoadResult LoadFromFile(const std::filesystem::path& theFileName);
  // The same for a data file's bytes already in memory.
  TLoadResult LoadFromBytes(const std::string& bytes);
  // Writes the whole data set in the layout of DataVersion through a temporary file beside the
  // target, so that a failed save leaves the old file intact. Clears DataModified on success.
  bool SaveToFile(const std::filesystem::path& theFileName, std::string* error = nullptr);
  // The same in the layout of the older program generation (version 277); DataVersion is back to
  // what it was afterwards, also when writing fails.
  bool SaveOldVersionToFile(const std::filesystem::path& theFileName, std::string* error = nullptr);

  // The save command: writes the working file, says so when it fails, and beeps four times.
  bool SaveFile();
  // A copy under another name: does not count as saving the working file. Answers whether the copy
  // was written.
  bool SaveFileAs(const TFileChooser& chooseFile);
  // Offers to save the changes, then replaces the data set with a chosen file. Answers whether the
  // data set was replaced (emptied included), so that the windows refresh.
  bool RestoreFile(const TFileChooser& chooseFile);
  // A copy in the layout of the older program generation (version 277).
  bool SaveOldVersion(const TFileChooser& chooseFile);

  static TFileDialogSpec SaveAsDialog();
  static TFileDialogSpec RestoreDialog();
  static TFileDialogSpec OldVersionDialog();

  // Why the last read failed; empty after a successful one.
  const std::string& LastReadError() const { return fLastReadError; }
  // The last read failed or was refused: the data set shown is not the working file's, so the
  // save command asks before writing over the working file.
  bool WorkingFileAtRisk() const { return fWorkingFileAtRisk; }

 private:
  void ApplyUpgradesAfterReading();
  // Frees every record, dependents first, whatever state a failed read left them in; then empties.
  void DiscardPartialData();
  // Writes a copy through the chooser's file, keeping DataModified as it was.
  bool SaveCopy(const TFileDialogSpec& dialog, const TFileChooser& chooseFile);

  std::string fLastReadError;
  bool fWorkingFileAtRisk = false;
};

}  // namespace vantorel
