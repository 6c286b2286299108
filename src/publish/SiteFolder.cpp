#include "publish/SiteFolder.h"

#include <fstream>
#include <optional>
#include <set>
#include <system_error>

#include "base/AppFolders.h"
#include "base/FileBytes.h"
#include "base/FolderSwap.h"
#include "publish/SiteFiles.h"

namespace vantorel {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMarkerHeading = "Vantorel published timetables";

bool WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  return static_cast<bool>(out);
}

// The marker names every file the site wrote, one a line after its heading.
std::string MarkerText(const std::vector<TSiteFile>& files) {
  std::string text = std::string(kMarkerHeading) + "\n";
  for (const TSiteFile& file : files) text += file.name + "\n";
  return text;
}

// The names the site gives its files (SiteFiles.h), for a marker that lists none.
bool IsSiteFileName(const std::string& name) {
  for (const char* fixed : {kIndexFile, kSchoolFile, kStyleFile, kScriptFile})
    if (name == fixed) return true;
  for (const char* kind : {"section-", "teacher-"}) {
    const std::string prefix = kind;
    if (name.rfind(prefix, 0) != 0) continue;
    const size_t dot = name.find('.', prefix.size());
    if (dot == std::string::npos || dot == prefix.size()) return false;
    for (size_t i = prefix.size(); i < dot; ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    const std::string extension = name.substr(dot);
    return extension == ".html" || extension == ".ics";
  }
  return false;
}

// What a site folder's marker says the site wrote. A marker of an earlier version lists nothing:
// the site's files are then known by their names.
class TSiteWritten {
 public:
  explicit TSiteWritten(const fs::path& folder) {
    const TFileBytes marker = ReadWholeFile(folder / kMarkerFile, 1u << 20);
    fMarked = marker.ok();
    size_t start = marker.bytes.find('\n');
    while (start != std::string::npos && start + 1 < marker.bytes.size()) {
      const size_t end = marker.bytes.find('\n', start + 1);
      fNames.insert(marker.bytes.substr(start + 1, end == std::string::npos ? end : end - start - 1));
      start = end;
    }
    fListed = !fNames.empty();
  }
  bool Marked() const { return fMarked; }
  bool Wrote(const std::string& name) const {
    if (name == kMarkerFile) return true;
    if (fListed) return fNames.count(name) != 0;
    return IsSiteFileName(name);
  }

 private:
  bool fMarked = false;
  bool fListed = false;
  std::set<std::string> fNames;
};

// What the person put in the site's folder, by name.
std::vector<std::string> PersonsEntries(const fs::path& folder, const TSiteWritten& written) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (!written.Wrote(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  return names;
}

std::string Refusal(const fs::path& target, const std::string& why) {
  return "تعذر نشر الجداول في " + IsolatedPathText(target) + ": " + why;
}

// Empty when the target may be replaced; else why not. A folder publish did not write must be
// empty; the person's own files in a site folder must not bear a name the new site uses.
std::string CheckTarget(const fs::path& target, const std::vector<TSiteFile>& files) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(target, error))) return {};
  if (!fs::is_directory(target, error)) return "يوجد ملف بهذا الاسم؛ اختر مجلدًا.";
  const TSiteWritten written(target);
  if (!written.Marked())
    return fs::is_empty(target, error)
               ? std::string()
               : "المجلد فيه ملفات لم يكتبها نشر الجداول، فلن يُكتب فوقها. اختر مجلدًا جديدًا أو فارغًا.";
  std::set<std::string> siteNames;
  for (const TSiteFile& file : files) siteNames.insert(file.name);
  for (const std::string& name : PersonsEntries(target, written))
    if (siteNames.count(name) != 0)
      return "في المجلد ملف «" + name + "» لم يكتبه النشر، واسمه من أسماء صفحات الموقع؛ انقله أو أعد تسميته ثم انشر.";
  return {};
}

}  // namespace

std::string WriteSiteFolder(const fs::path& requested, const std::vector<TSiteFile>& files) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(fs::absolute(requested), error);
  if (error || target.filename().empty()) return Refusal(requested, "اسم المجلد غير صالح.");
  if (const std::string problem = CheckTarget(target, files); !problem.empty()) return Refusal(target, problem);
  fs::create_directories(target.parent_path(), error);
  if (error) return Refusal(target, error.message());
  RemoveAbandonedBeside(target, "publishing");
  TFolderBeside fresh(target, "publishing", error);
  if (error) return Refusal(target, error.message());

  bool written = true;
  for (const TSiteFile& file : files) written = written && WriteFile(fresh.path() / file.name, file.content);
  written = written && WriteFile(fresh.path() / kMarkerFile, MarkerText(files));
  if (!written) return Refusal(target, "تعذرت كتابة الملفات (هل القرص ممتلئ؟).");

  // Checked again on the folder swapped out: only a site, or an empty folder, is replaced; what
  // the person added to the site moves into the new one.
  std::optional<TSiteWritten> old;
  TSwapRules rules;
  rules.stillChecked = [&](const fs::path& swapped) {
    old.emplace(swapped);
    std::error_code ignored;
    return old->Marked() || fs::is_empty(swapped, ignored);
  };
  rules.keep = [&](const std::string& name) { return !old->Wrote(name); };
  if (const std::string why = SwapFolderIn(fresh, target, rules); !why.empty()) return Refusal(target, why);
  return {};
}

}  // namespace vantorel
