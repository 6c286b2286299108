#pragma once
// The program's one setting and its file "VantorelSetting.json" in the settings folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr const char* kSettingFileName = "VantorelSetting.json";
inline constexpr const char* kShowExplanationKey = "show_explanation";

// Whether windows show their explanation dialog when they open. True at start-up, before
// the settings file is read.
extern bool ShowExplanation;

class TSetting {
 public:
  TSetting() = delete;

  // "VantorelSetting.json" in the settings folder.
  static std::filesystem::path FilePath();

  // Caption of the menu command that toggles ShowExplanation.
  static std::string_view ShowExplanationStr();

  // Takes ShowExplanation from the settings file. A missing or unreadable file, one that is
  // not JSON, not an object, or has no boolean at "show_explanation" keeps the current value.
  // Only a regular file of a few kilobytes is read; anything else standing there (a pipe, a
  // device, a folder, a huge file) is told to the person and keeps the current value.
  static void LoadFromJson();

  // Writes the settings file; when that fails, tells the person which file could not be
  // saved and answers false.
  static bool SaveToJson();
};

}  // namespace vantorel
