#pragma once
// The program's folders: where it is installed, where its settings live and where the
// person's data files live. Each can be redirected through the environment, so that tests
// and demonstrations never touch a person's real folders.
#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {

// Folder name of the product in both profile folders.
inline constexpr const char* kProductFolderName = "Vantorel";

// Environment variables naming the folders themselves (not their parents).
inline constexpr const char* kConfigDirVariable = "VANTOREL_CONFIG_DIR";
inline constexpr const char* kDataDirVariable = "VANTOREL_DATA_DIR";
inline constexpr const char* kOldDirVariable = "VANTOREL_OLD_DIR";

class TAppFolders {
 public:
  TAppFolders() = delete;

  // Folder of the files delivered with the program (the empty data set, the sample school), with a
  // trailing separator: DeliveredFilesFolder of the running program's folder.
  static std::filesystem::path GetApplicationFolder();
  // A program installed in a "bin" folder finds its files in "share/vantorel" beside it, where that
  // exists (a system keeps no data among its programs); any other program in its own folder.
  static std::filesystem::path DeliveredFilesFolder(const std::filesystem::path& programFolder);
  // $VANTOREL_CONFIG_DIR, else the roaming application-data folder (Linux: the XDG config
  // folder) joined with "Vantorel".
  static std::filesystem::path GetSettingsFolder();
  // $VANTOREL_DATA_DIR, else the documents folder joined with "Vantorel".
  static std::filesystem::path GetDataFolder();
  // Where an earlier installation kept its data files: $VANTOREL_OLD_DIR, else "c:\Vantorel"
  // on Windows and none elsewhere (an empty path).
  static std::filesystem::path GetOldInstallFolder();

  // Creates the settings folder and then the data folder, with their parents, when missing.
  // Throws std::filesystem::filesystem_error when one cannot be created.
  static void EnsureFoldersExist();

  // A data file of the old installation that was kept under another name, because the data
  // folder already had a file of its name.
  struct TKeptAside {
    std::filesystem::path name;  // the name it had, which the working file keeps
    std::filesystem::path keptAs;
  };

  // Copies every "*.vtr" file directly in `sourceFolder` (the extension in any letter case) to
  // `targetFolder`, and renames each copied source file to the extension ".copied" so that it is
  // copied only once. A file already in the target folder is never replaced: the copy then takes
  // a free name beside it ("name-old.vtr", "name-old-2.vtr", ...), and the answer lists
  // these. Does nothing when the source folder is missing or is the target folder. A marker that
  // cannot be deleted or a source file that cannot be renamed is skipped; a failed copy throws
  // std::filesystem::filesystem_error and leaves the target folder's files as they were.
  static std::vector<TKeptAside> CopyAndMarkVTR(const std::filesystem::path& sourceFolder,
                                                const std::filesystem::path& targetFolder);

  // Start-up: brings the data files of the old installation folder, if any, into the data folder,
  // and tells the person which of them were kept under another name.
  static void MigrateOldInstallFolder();
};

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);
// The same set apart (a left-to-right isolate) for an Arabic message, so that the path reads whole
// and left to right however its letters and brackets fall among the right-to-left words.
std::string IsolatedPathText(const std::filesystem::path& path);

}  // namespace vantorel
