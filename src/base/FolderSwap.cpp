/*
 * Builds a replacement folder under a numbered dot name beside the target and puts it in the
 * target's place with renameat2. TFolderBeside makes and locks that folder, and removes whatever
 * stands at its name unless Release was called. After an exchange its name holds the old folder,
 * so Discard then removes the old folder once every kept entry has moved. The flock on each folder
 * lets RemoveAbandonedBeside tell the leftovers of a killed run from folders still being written.
 * Without RENAME_EXCHANGE every Rename2 fails with ENOSYS.
 */
#include "base/FolderSwap.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vantorel {
namespace fs = std::filesystem;
namespace {

std::string Prefix(const fs::path& target, const std::string& kind) {
  return "." + target.filename().string() + "." + kind + "-";
}

// A folder a program killed midway left: nobody holds its lock, and it is a minute old (a folder
// just made is locked a moment after it is made).
bool Abandoned(const fs::path& folder) {
  std::error_code error;
  // A time that cannot be read sets error, and the folder is left alone; the age comes from the
  // folder's last write, which changes each time an entry is added or removed.
  const auto age = fs::file_time_type::clock::now() - fs::last_write_time(folder, error);
  if (error || age < std::chrono::minutes(1)) return false;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // A non-blocking exclusive lock is granted only when no other open descriptor holds one; close
  // drops it again straight away.
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free;
}

int Rename2(const fs::path& from, const fs::path& to, unsigned flags) {
#ifdef RENAME_EXCHANGE
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
#else
  (void)flags;
  errno = ENOSYS;
  return -1;
#endif
}

#ifdef RENAME_EXCHANGE
constexpr unsigned kNoReplace = RENAME_NOREPLACE;
constexpr unsigned kExchange = RENAME_EXCHANGE;
#else
constexpr unsigned kNoReplace = 0;
constexpr unsigned kExchange = 0;
#endif

}  // namespace

TFolderBeside::TFolderBeside(const fs::path& target, const std::string& kind, std::error_code& error) {
  // Tries the suffixes 1 to 999 and lets mkdir's EEXIST skip taken names, so no separate existence
  // check can race; any other mkdir error stops at once.
  for (int n = 1; n < 1000; ++n) {
    const fs::path candidate = target.parent_path() / (Prefix(target, kind) + std::to_string(n));
    if (mkdir(candidate.c_str(), 0755) != 0) {
      if (errno == EEXIST) continue;
      error = std::error_code(errno, std::generic_category());
      return;
    }
    fPath = candidate;
    fLock = open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fLock >= 0) flock(fLock, LOCK_EX | LOCK_NB);
    return;
  }
  error = std::make_error_code(std::errc::file_exists);
}

TFolderBeside::~TFolderBeside() {
  Discard();
  if (fLock >= 0) close(fLock);
}

void TFolderBeside::Discard() {
  if (fPath.empty()) return;
  std::error_code ignored;
  fs::remove_all(fPath, ignored);
  fPath.clear();
}

void RemoveAbandonedBeside(const fs::path& target, const std::string& kind) {
  const std::string prefix = Prefix(target, kind);
  std::error_code error;
  std::vector<fs::path> abandoned;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && !entry.is_symlink(error) && entry.is_directory(error) && Abandoned(entry.path()))
      abandoned.push_back(entry.path());
  }
  for (const fs::path& folder : abandoned) fs::remove_all(folder, error);
}

std::string SwapFolderIn(TFolderBeside& fresh, const fs::path& target, const TSwapRules& rules) {
  const fs::path from = fresh.path();
  // No folder there yet: the new one takes the name, unless something appeared meanwhile.
  if (Rename2(from, target, kNoReplace) == 0) {
    fresh.Release();
    return {};
  }
  if (errno == ENOSYS || errno == EINVAL) {
    // A system without the two-sided rename: the target is missing between two renames.
    std::error_code error;
    if (!fs::exists(target, error) || fs::is_empty(target, error)) {
      fs::rename(from, target, error);
      if (error) return error.message();
      fresh.Release();
      return {};
    }
    return "the folder cannot be replaced in one step on this system";
  }
  if (errno != EEXIST && errno != ENOTEMPTY) return std::strerror(errno);
  // The exchange swaps both names in one step, so the target's name always holds one complete
  // folder.
  if (Rename2(from, target, kExchange) != 0) return std::strerror(errno);
  // `from` now holds the folder that was at the target's place.
  if (!rules.stillChecked(from)) {
    // Swapping back puts the new folder under fresh's name again, so fresh's destructor removes
    // it.
    Rename2(from, target, kExchange);
    return "the folder was changed by someone else while it was being replaced; nothing was replaced";
  }
  std::vector<std::string> left;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    const std::string name = entry.path().filename().string();
    // Each kept entry moves with NOREPLACE, so an entry already in the new folder is not
    // overwritten; the name is listed in left instead.
    if (rules.keep(name) && Rename2(entry.path(), target / name, kNoReplace) != 0) left.push_back(name);
  }
  if (left.empty() && !error) {
    fresh.Discard();
    return {};
  }
  // Never deleted: the old folder stays beside the target under a name of its own.
  fresh.Release();
  fs::path kept = from.string() + ".kept";
  for (int n = 2; fs::exists(fs::symlink_status(kept, error)); ++n) kept = from.string() + ".kept-" + std::to_string(n);
  fs::rename(from, kept, error);
  if (error) kept = from;
  return "some of the folder's own files could not be moved into the new one; they are kept in " + kept.string();
}

}  // namespace vantorel
