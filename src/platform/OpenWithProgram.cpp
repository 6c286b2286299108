/*
 * Opens a file with the desktop's associated program. On Windows it uses ShellExecuteW's open
 * verb; elsewhere it spawns xdg-open with the path as its only argument and waits for it to exit.
 */
#include "platform/OpenWithProgram.h"

#include <cerrno>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace vantorel {

bool OpenWithAssociatedProgram(const std::filesystem::path& file, std::string* error) {
#ifdef _WIN32
  const auto result = reinterpret_cast<intptr_t>(
      ShellExecuteW(nullptr, L"open", file.wstring().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecute reports success with a value above 32; a smaller value is an error code, which is
  // reported as the number.
  if (result > 32) return true;
  if (error) *error = "ShellExecute failed with code " + std::to_string(result);
  return false;
#else
  const std::string opener = "xdg-open";
  const std::string path = file.string();
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH for the opener and passes the current environment; a nonzero result
  // is an errno value, which strerror names.
  const int rc = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    if (error) *error = opener + ": " + std::strerror(rc);
    return false;
  }
  // The opener hands the file over and exits at once; reap it so that no zombie is left.
  int status = 0;
  waitpid(pid, &status, 0);
  // Only a normal exit with status 0 counts as opened; a nonzero exit or a signal gives the
  // general message.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (error) *error = opener + " could not open " + path;
  return false;
#endif
}

}  // namespace vantorel
