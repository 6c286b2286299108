#pragma once
// Replacing a whole folder of files that readers use (the published site, an exported workbook):
// the new files are written into a folder beside the target, which then takes the target's place
// in one step, so a reader or a full disk never leaves half of one and half of the other.
//
// The target is checked before, and the folder swapped out is checked again after the step (a
// folder made or filled in between is swapped back, untouched). Entries of the old folder that the
// caller's rule keeps (what the person put there) are moved into the new one. A folder beside the
// target left by a program killed midway is removed by the next run; one still in use is not (each
// is locked while it is written).
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace vantorel {

class TFolderBeside {
 public:
  // A new, empty folder ".<target name>.<kind>-N" beside the target, locked while this object lives.
  // Empty path() with error set when none can be made.
  TFolderBeside(const std::filesystem::path& target, const std::string& kind, std::error_code& error);
  ~TFolderBeside();
  TFolderBeside(const TFolderBeside&) = delete;
  TFolderBeside& operator=(const TFolderBeside&) = delete;

  const std::filesystem::path& path() const { return fPath; }
  // Removes the folder (what is at its name now).
  void Discard();
  // The folder took the target's name: nothing is left to remove.
  void Release() { fPath.clear(); }

 private:
  std::filesystem::path fPath;
  int fLock = -1;
};

// Removes the folders of `kind` beside the target that no running program holds.
void RemoveAbandonedBeside(const std::filesystem::path& target, const std::string& kind);

struct TSwapRules {
  // Whether the folder now at the target's place is still the one the caller checked (true for a
  // target that did not exist). Called on the old folder after the swap.
  std::function<bool(const std::filesystem::path& old)> stillChecked;
  // Whether an entry of the old folder is the person's, and moves into the new one.
  std::function<bool(const std::string& name)> keep;
};

// Puts `fresh` in the target's place. Empty on success; otherwise why (in English), with the
// target as it was and `fresh` still beside it.
std::string SwapFolderIn(TFolderBeside& fresh, const std::filesystem::path& target, const TSwapRules& rules);

}  // namespace vantorel
