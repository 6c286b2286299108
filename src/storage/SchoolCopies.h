#pragma once
// The copies kept automatically of the working file, in a folder beside it: one before anything
// replaces the school shown (a file opened, a restore, a new data set, an import) and one at the
// first save of each day. Each is named by the time it was kept and the school's name; the newest
// kCopiesKept stay, older ones are removed. A copy is written by the data file's safe writer, so a
// full disk fails the copy (and the step that wanted it) and never touches the working file.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "storage/SchoolSummary.h"

namespace vantorel {

inline constexpr size_t kCopiesKept = 30;
// The folder of copies, beside the working file.
inline constexpr const char* kCopiesFolderName = "copies";

struct TKeptCopy {
  std::filesystem::path file;
  std::string when;  // "2026-12-14 06:40:12", local time
};

// Writes a whole file; the data file's safe writer unless a test puts a failing one in its place.
using TCopyWriter = std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;

class TSchoolCopies {
 public:
  explicit TSchoolCopies(std::filesystem::path workingFile, TCopyWriter writer = {});
  // The working file of the data folder.
  static TSchoolCopies OfWorkingFile();

  const std::filesystem::path& WorkingFile() const { return fWorkingFile; }
  std::filesystem::path Folder() const;

  // Keeps a copy of the working file as it is on disk (nothing to keep when there is none). On
  // failure answers false and says why in `error` (English); the working file is never written.
  bool Keep(std::string* error = nullptr, const std::tm& now = LocalNow());
  // Whether a copy kept on the day of `now` exists.
  bool KeptOn(const std::tm& now) const;
  // The copies, newest first.
  std::vector<TKeptCopy> List() const;
  // A copy about to be brought back is not removed as the oldest by the copy kept before it.
  void Spare(std::filesystem::path copy) { fSpared = std::move(copy); }

  // Keeps a copy before `what` replaces the school shown ("فتح الملف", "الاسترجاع", ...); when it
  // cannot, tells the person that nothing was done and answers false.
  bool KeepBefore(std::string_view what);
  // Keeps the day's copy before the first save of the day; false (the person told) when it cannot.
  bool KeepDailyBeforeSave();

 private:
  void RemoveOldest() const;

  std::filesystem::path fWorkingFile;
  TCopyWriter fWriter;
  std::filesystem::path fSpared;
};

}  // namespace vantorel
