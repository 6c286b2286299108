#include "base/Setting.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "base/JsonDepth.h"
#include "base/PersonPort.h"

namespace vantorel {
namespace {

// The file holds a pair or two; anything far larger is not a settings file.
constexpr std::uintmax_t kLargestSettingFile = 64 * 1024;

std::string Pair(const char* key, bool value) {
  return std::string("\"") + key + "\": " + (value ? "true" : "false");
}

// Lines end in a lone carriage return, as the file has always been written.
std::string SettingFileText() {
  std::string text = "{\r" + Pair(kShowExplanationKey, ShowExplanation);
  if (CompleteAfterRun) text += ",\r" + Pair(kCompleteAfterRunKey, true);
  if (!SchoolWebAddress.empty())
    text += ",\r\"" + std::string(kSchoolWebAddressKey) + "\": " + nlohmann::json(SchoolWebAddress).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text + "\r}";
}

void TakeBoolean(const nlohmann::json& root, const char* key, bool& into) {
  const auto value = root.find(key);
  if (value != root.end() && value->is_boolean()) into = value->get<bool>();
}

void TakeText(const nlohmann::json& root, const char* key, std::string& into) {
  const auto value = root.find(key);
  if (value != root.end() && value->is_string()) into = value->get<std::string>();
}

}  // namespace

bool ShowExplanation = true;
bool CompleteAfterRun = false;
std::string SchoolWebAddress;

std::filesystem::path TSetting::FilePath() { return TAppFolders::GetSettingsFolder() / kSettingFileName; }

std::string_view TSetting::ShowExplanationStr() { return ShowExplanation ? "عدم &إظهار التوضيح" : "&إظهار التوضيح"; }

void TSetting::LoadFromJson() {
  const std::filesystem::path path = FilePath();
  const TFileBytes read = ReadWholeFile(path, kLargestSettingFile);
  if (read.failure == TFileReadFailure::Missing) return;
  if (!read.ok()) {
    // Something stands there that is no settings file (a pipe, a device, a folder, a huge file):
    // it is not waited on nor read whole, and the person learns why the settings are the usual ones.
    // The path and the reason (in English) on lines of their own, read left to right.
    ShowInfo("تعذرت قراءة ملف الإعدادات\n" + IsolatedPathText(path) + "\n\u2066" + read.error +
             "\u2069\nفبقيت الإعدادات المعتادة.");
    return;
  }
  // A NUL byte would end the text for the parser, which would take what stands before it: such a
  // file, like one too deeply nested, is no settings file, and the usual settings stay.
  if (!UnparsableJsonReason(read.bytes).empty()) return;
  // Without exceptions a text that is not JSON parses to a discarded value.
  const nlohmann::json root = nlohmann::json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return;
  TakeBoolean(root, kShowExplanationKey, ShowExplanation);
  TakeBoolean(root, kCompleteAfterRunKey, CompleteAfterRun);
  TakeText(root, kSchoolWebAddressKey, SchoolWebAddress);
}

bool TSetting::SaveToJson() {
  const std::filesystem::path path = FilePath();
  if (WriteFileAtomically(path, SettingFileText())) return true;
  ShowInfo(PathText(path) + " Can not be saved!");
  return false;
}

}  // namespace vantorel
