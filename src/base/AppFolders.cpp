#include "base/AppFolders.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "base/PersonPort.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace vantorel {
namespace fs = std::filesystem;
namespace {

// The value of an environment variable as a path; empty when unset or empty.
fs::path EnvironmentPath(const char* name) {
#ifdef _WIN32
  // The wide variant keeps folder names outside the ANSI code page intact.
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wideName.c_str());
#else
  const char* value = std::getenv(name);
#endif
  return value != nullptr ? fs::path(value) : fs::path();
}

[[noreturn]] void ThrowFolderUnknown(const char* what) {
  throw fs::filesystem_error(what, std::make_error_code(std::errc::no_such_file_or_directory));
}

#ifdef _WIN32

fs::path RoamingAppDataFolder() {
  fs::path folder = EnvironmentPath("APPDATA");
  if (folder.empty()) ThrowFolderUnknown("the application-data folder is unknown (APPDATA)");
  return folder;
}

fs::path DocumentsFolder() {
  fs::path profile = EnvironmentPath("USERPROFILE");
  if (profile.empty()) ThrowFolderUnknown("the documents folder is unknown (USERPROFILE)");
  return profile / "Documents";
}

#else

fs::path HomeFolder() {
  fs::path home = EnvironmentPath("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  ThrowFolderUnknown("the home folder is unknown (HOME)");
}

// XDG base-directory variables count only when they hold an absolute path.
fs::path AbsoluteEnvironmentPath(const char* name) {
  fs::path value = EnvironmentPath(name);
  return value.is_absolute() ? value : fs::path();
}

fs::path RoamingAppDataFolder() {
  fs::path config = AbsoluteEnvironmentPath("XDG_CONFIG_HOME");
  return config.empty() ? HomeFolder() / ".config" : config;
}

// The documents folder that the desktop's user-dirs.dirs names, as in
//   XDG_DOCUMENTS_DIR="$HOME/المستندات"
// Desktops in Arabic name it in Arabic, so ~/Documents alone would miss it.
// The file is read with the guards of every file another program may have replaced.
fs::path DocumentsFolderFromUserDirs() {
  constexpr std::uintmax_t kLargestUserDirs = 64 * 1024;
  const TFileBytes read = ReadWholeFile(RoamingAppDataFolder() / "user-dirs.dirs", kLargestUserDirs);
  std::istringstream in(read.bytes);
  const std::string_view key = "XDG_DOCUMENTS_DIR=\"";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    const size_t end = line.find('"', key.size());
    if (end == std::string::npos) return {};
    std::string value = line.substr(key.size(), end - key.size());
    const std::string_view homePrefix = "$HOME";
    if (value.rfind(homePrefix, 0) == 0) {
      value.erase(0, homePrefix.size());
      while (!value.empty() && value.front() == '/') value.erase(0, 1);
      return HomeFolder() / value;
    }
    return value.starts_with('/') ? fs::path(value) : fs::path();
  }
  return {};
}

fs::path DocumentsFolder() {
  if (fs::path folder = AbsoluteEnvironmentPath("XDG_DOCUMENTS_DIR"); !folder.empty()) return folder;
  if (fs::path folder = DocumentsFolderFromUserDirs(); !folder.empty()) return folder;
  return HomeFolder() / "Documents";
}

#endif

// The running program's file; empty when the platform does not tell.
fs::path ProgramFile() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code failure;
  return fs::read_symlink("/proc/self/exe", failure);
#endif
}

// The copied source file takes the extension ".copied", replacing an older marker, so
// that the next start finds nothing left to copy. Failures here only mean the file is
// copied again next time, so they are not reported.
void MarkAsCopied(const fs::path& file) {
  fs::path marker = file;
  marker.replace_extension(".copied");
  std::error_code ignored;
  if (fs::exists(marker, ignored)) fs::remove(marker, ignored);
  fs::rename(file, marker, ignored);
}

// The name under which the old installation's `file` is kept when its own is taken: the
// `number`th of "name-old.vtr", "name-old-2.vtr", ... Latin letters only, so that the name reads
// the same in a right-to-left list of files.
fs::path KeptAsideName(const fs::path& file, int number) {
  const std::string mark = number == 1 ? "-old" : "-old-" + std::to_string(number);
  return fs::path(file.stem().u8string() + std::u8string(mark.begin(), mark.end()) + file.extension().u8string());
}

// Compared without regard to letter case, as the file systems of the old installations do.
bool HasDataFileExtension(const fs::path& file) {
  const std::u8string extension = file.extension().u8string();
  const std::u8string_view wanted = u8".vtr";
  return std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(),
                    [](char8_t a, char8_t b) { return (a >= u8'A' && a <= u8'Z' ? a + 32 : a) == b; });
}

// The data files directly in `folder`, sorted by name so that every platform copies in
// the same order. An unreadable folder has none.
std::vector<fs::path> DataFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code failure;
  for (fs::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && HasDataFileExtension(it->path())) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

fs::path TAppFolders::GetApplicationFolder() {
  const fs::path program = ProgramFile();
  return DeliveredFilesFolder(program.empty() ? fs::current_path() : program.parent_path());
}

fs::path TAppFolders::DeliveredFilesFolder(const fs::path& programFolder) {
  if (programFolder.filename() == "bin") {
    const fs::path shared = programFolder.parent_path() / "share" / "vantorel";
    std::error_code ignored;
    if (fs::is_directory(shared, ignored)) return shared / "";
  }
  return programFolder / "";
}

fs::path TAppFolders::GetSettingsFolder() {
  if (fs::path folder = EnvironmentPath(kConfigDirVariable); !folder.empty()) return folder;
  return RoamingAppDataFolder() / kProductFolderName;
}

fs::path TAppFolders::GetDataFolder() {
  if (fs::path folder = EnvironmentPath(kDataDirVariable); !folder.empty()) return folder;
  return DocumentsFolder() / kProductFolderName;
}

fs::path TAppFolders::GetOldInstallFolder() {
  if (fs::path folder = EnvironmentPath(kOldDirVariable); !folder.empty()) return folder;
#ifdef _WIN32
  return fs::path(L"c:\\Vantorel");
#else
  return {};
#endif
}

void TAppFolders::EnsureFoldersExist() {
  fs::create_directories(GetSettingsFolder());
  fs::create_directories(GetDataFolder());
}

std::vector<TAppFolders::TKeptAside> TAppFolders::CopyAndMarkVTR(const fs::path& sourceFolder,
                                                                 const fs::path& targetFolder) {
  std::vector<TKeptAside> keptAside;
  std::error_code failure;
  if (sourceFolder.empty() || !fs::is_directory(sourceFolder, failure)) return keptAside;
  fs::create_directories(targetFolder);
  // Copying a folder onto itself would fail on the first file, or worse, mark the
  // person's working files as copied.
  if (fs::equivalent(sourceFolder, targetFolder, failure)) return keptAside;
  for (const fs::path& file : DataFilesIn(sourceFolder)) {
    // A file of that name in the data folder is the person's working file, likely newer than the
    // old installation's: it stays, and the old one takes the first free name beside it.
    for (int attempt = 1;; ++attempt) {
      const fs::path name = attempt == 1 ? file.filename() : KeptAsideName(file, attempt - 1);
      if (!CopyFileAsNew(file, targetFolder / name)) continue;
      if (attempt > 1) keptAside.push_back({file.filename(), name});
      break;
    }
    MarkAsCopied(file);
  }
  return keptAside;
}

void TAppFolders::MigrateOldInstallFolder() {
  const fs::path dataFolder = GetDataFolder();
  const std::vector<TKeptAside> keptAside = CopyAndMarkVTR(GetOldInstallFolder(), dataFolder);
  if (keptAside.empty()) return;
  // Each path on a line of its own: the names are read left to right among the Arabic words.
  std::string text = "نُقلت ملفات البيانات من مجلد التثبيت القديم\n" + IsolatedPathText(GetOldInstallFolder()) +
                     "\nإلى مجلد البيانات\n" + IsolatedPathText(dataFolder) +
                     "\nكان في مجلد البيانات ملفات بأسماء بعضها فبقيت كما هي، وحُفظت الملفات القديمة بأسماء أخرى:";
  for (const TKeptAside& file : keptAside)
    text += "\n" + IsolatedPathText(file.name) + " حُفظ باسم " + IsolatedPathText(file.keptAs);
  ShowInfo(text);
}

std::string PathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string IsolatedPathText(const fs::path& path) { return "\u2066" + PathText(path) + "\u2069"; }

}  // namespace vantorel
