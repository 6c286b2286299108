#pragma once
// The program's settings and their file "VantorelSetting.json" in the settings folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr const char* kSettingFileName = "VantorelSetting.json";
inline constexpr const char* kShowExplanationKey = "show_explanation";
inline constexpr const char* kCompleteAfterRunKey = "complete_after_run";
inline constexpr const char* kSchoolWebAddressKey = "school_web_address";

// Whether windows show their explanation dialog when they open. True at start-up, before
// the settings file is read.
extern bool ShowExplanation;

// Whether the schedules window completes the timetable right after a run of every timetable that
// left lessons. Off unless the person turns it on; the file names it only then, so a file of a
// person who never did keeps its one pair.
extern bool CompleteAfterRun;

// The school's own web address, which printed pages carry at their top; empty unless the person
// gave one, and the file names it only then.
extern std::string SchoolWebAddress;

class TSetting {
 public:
  TSetting() = delete;

  // "VantorelSetting.json" in the settings folder.
  static std::filesystem::path FilePath();

  // Caption of the menu command that toggles ShowExplanation.
  static std::string_view ShowExplanationStr();

  // Takes ShowExplanation, CompleteAfterRun and SchoolWebAddress from the settings file. A missing or unreadable
  // file, one that is not JSON or not an object keeps the current values; so does a key that
  // holds a value of another kind, for its own value.
  // Only a regular file of a few kilobytes is read; anything else standing there (a pipe, a
  // device, a folder, a huge file) is told to the person and keeps the current value.
  static void LoadFromJson();

  // Writes the settings file; when that fails, tells the person which file could not be
  // saved and answers false.
  static bool SaveToJson();
};

}  // namespace vantorel
