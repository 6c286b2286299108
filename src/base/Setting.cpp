#include "base/Setting.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "base/PersonPort.h"

namespace vantorel {
namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

// Lines end in a lone carriage return, as the file has always been written.
std::string SettingFileText(bool showExplanation) {
  return std::string("{\r\"") + kShowExplanationKey + "\": " + (showExplanation ? "true" : "false") + "\r}";
}

}  // namespace

bool ShowExplanation = true;

std::filesystem::path TSetting::FilePath() { return TAppFolders::GetSettingsFolder() / kSettingFileName; }

std::string_view TSetting::ShowExplanationStr() { return ShowExplanation ? "عدم &إظهار التوضيح" : "&إظهار التوضيح"; }

void TSetting::LoadFromJson() {
  const std::optional<std::string> text = ReadWholeFile(FilePath());
  if (!text) return;
  // Without exceptions a text that is not JSON parses to a discarded value.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return;
  const auto value = root.find(kShowExplanationKey);
  if (value != root.end() && value->is_boolean()) ShowExplanation = value->get<bool>();
}

bool TSetting::SaveToJson() {
  const std::filesystem::path path = FilePath();
  if (WriteFileAtomically(path, SettingFileText(ShowExplanation))) return true;
  ShowInfo(PathText(path) + " Can not be saved!");
  return false;
}

}  // namespace vantorel
