#include "publish/SiteFolder.h"

#include <fcntl.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "base/AppFolders.h"
#include "publish/SiteFiles.h"

namespace vantorel {
namespace fs = std::filesystem;
namespace {

// A new, empty folder beside the target whose name starts with `prefix`.
fs::path NewSibling(const fs::path& target, const std::string& kind, std::error_code& error) {
  for (int n = 1; n < 1000; ++n) {
    const fs::path candidate = target.parent_path() / ("." + target.filename().string() + "." + kind + "-" +
                                                      std::to_string(n));
    if (!fs::exists(candidate, error) && fs::create_directory(candidate, error)) return candidate;
    if (error) return {};
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

bool WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  return static_cast<bool>(out);
}

// Swaps the new folder with the old site in one step where the system can; elsewhere moves the old
// site aside first, so that the target is missing only between two renames.
void ReplaceSite(const fs::path& fresh, const fs::path& target, std::error_code& error) {
  if (std::rename(fresh.c_str(), target.c_str()) == 0) return;  // no old site, or an empty folder
#ifdef RENAME_EXCHANGE
  if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    fs::remove_all(fresh, error);
    return;
  }
#endif
  const fs::path old = NewSibling(target, "old", error);
  if (error) return;
  fs::remove(old, error);
  if (!error) fs::rename(target, old, error);
  if (!error) fs::rename(fresh, target, error);
  if (!error) fs::remove_all(old, error);
}

std::string Refusal(const fs::path& target, const std::string& why) {
  return "تعذر نشر الجداول في " + IsolatedPathText(target) + ": " + why;
}

}  // namespace

std::string WriteSiteFolder(const fs::path& requested, const std::vector<TSiteFile>& files) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(fs::absolute(requested), error);
  if (error || target.filename().empty()) return Refusal(requested, "اسم المجلد غير صالح.");
  if (fs::exists(target, error)) {
    if (!fs::is_directory(target, error)) return Refusal(target, "يوجد ملف بهذا الاسم؛ اختر مجلدًا.");
    if (!fs::is_empty(target, error) && !fs::exists(target / kMarkerFile, error))
      return Refusal(target, "المجلد فيه ملفات لم يكتبها نشر الجداول، فلن يُكتب فوقها. اختر مجلدًا جديدًا أو فارغًا.");
  }
  fs::create_directories(target.parent_path(), error);
  if (error) return Refusal(target, error.message());
  const fs::path fresh = NewSibling(target, "publishing", error);
  if (error) return Refusal(target, error.message());

  bool written = WriteFile(fresh / kMarkerFile, "Vantorel published timetables\n");
  for (const TSiteFile& file : files) written = written && WriteFile(fresh / file.name, file.content);
  if (written) ReplaceSite(fresh, target, error);
  if (!written || error) {
    const std::string why = written ? error.message() : std::string("تعذرت كتابة الملفات (هل القرص ممتلئ؟).");
    std::error_code ignored;
    fs::remove_all(fresh, ignored);
    return Refusal(target, why);
  }
  return {};
}

}  // namespace vantorel
