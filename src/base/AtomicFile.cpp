#include "base/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantorel {

namespace fs = std::filesystem;

namespace {

// A name no earlier save used: the process, a counter and the clock. The file is
// created exclusively, so a name taken after all only costs another try.
fs::path CandidateName(const fs::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  const auto clock = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
#ifndef _WIN32
  const long process = static_cast<long>(::getpid());
#else
  const long process = 0;
#endif
  // A long target name is left out, so that the temporary name stays within the system's limit.
  constexpr size_t kLongestNamePart = 100;
  std::string part = target.filename().string();
  if (part.size() > kLongestNamePart) part = "vantorel-save";
  fs::path name = target.parent_path();
  name /= "." + part + "." + std::to_string(process) + "-" + std::to_string(counter++) + "-" +
          std::to_string((clock + static_cast<unsigned>(attempt) * 7919u) % 1000000007u) + ".tmp";
  return name;
}

// Asks the system to put `path` on the disk before it is renamed over the
// target; otherwise a power cut soon after the rename can leave an empty file.
// Where the platform offers no such call from here, the rename alone has to do.
void FlushToDisk([[maybe_unused]] const fs::path& path) {
#ifndef _WIN32
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
#endif
}

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

#ifndef _WIN32
// Writes all of `bytes` to the descriptor, resuming after interruptions.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}
#endif

// Creates the temporary file exclusively and writes `bytes` into it.
fs::path WriteTemporary(const fs::path& target, std::string_view bytes, std::string& why) {
#ifndef _WIN32
  // Where a file is replaced, the new content is readable by its owner alone until it has taken
  // over the replaced file's permissions; a new file gets the usual ones.
  struct stat existing {};
  const mode_t createMode = ::lstat(target.c_str(), &existing) == 0 ? 0600 : 0666;
#endif
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path temporary = CandidateName(target, attempt);
#ifndef _WIN32
    // O_EXCL refuses an existing name, a symbolic link included.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      why = std::string("the temporary file cannot be created: ") + std::strerror(errno);
      return {};
    }
    const bool written = WriteAll(descriptor, bytes);
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
      RemoveQuietly(temporary);
      why = std::string("writing the temporary file failed: ") + std::strerror(written ? errno : savedErrno);
      return {};
    }
    return temporary;
#else
    std::error_code exists;
    if (fs::exists(fs::symlink_status(temporary, exists))) continue;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      why = "the temporary file cannot be created";
      return {};
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      RemoveQuietly(temporary);
      why = "writing the temporary file failed";
      return {};
    }
    return temporary;
#endif
  }
  why = "no free name for the temporary file";
  return {};
}

// Where the bytes of `target` really live. A symbolic link is followed to the file it names, so
// that a save changes that file and the link stays a link. Empty (and the reason) for a loop.
fs::path WrittenPath(const fs::path& target, std::string& why) {
  constexpr int kMostLinks = 40;
  fs::path path = target;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code failure;
    if (fs::symlink_status(path, failure).type() != fs::file_type::symlink || failure) return path;
    const fs::path named = fs::read_symlink(path, failure);
    if (failure) return path;
    path = named.is_absolute() ? named : path.parent_path() / named;
  }
  why = "the path is a loop of symbolic links";
  return {};
}

#ifndef _WIN32
// The new file takes over the owner, group and permissions of the file it replaces, so that a
// file readable by its owner alone stays so. Where the owner cannot be kept (only the system's
// administrator may give a file away), set-id bits are dropped, and where the group cannot be kept
// either, the group gets no more than everybody else.
void TakeOverOwnerAndMode(const fs::path& temporary, const struct stat& replaced) {
  const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return;
  mode_t mode = replaced.st_mode & 07777;
  if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
      mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | ((mode & S_IRWXO) << 3);
    }
  }
  [[maybe_unused]] const int ignored = ::fchmod(descriptor, mode);
  ::close(descriptor);
}

// A file with other names (hard links) cannot be renamed over without parting it from them, so
// its own bytes are overwritten with the complete temporary file's. Should that fail midway, the
// new content is still whole in the temporary file, and the reason names it.
bool CopyIntoPlace(const fs::path& temporary, const fs::path& target, std::string* error) {
  const int in = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = in < 0 ? -1 : ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  bool done = out >= 0;
  off_t total = 0;
  char buffer[64 * 1024];
  while (done) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      done = got == 0;
      break;
    }
    done = WriteAll(out, std::string_view(buffer, static_cast<size_t>(got)));
    total += got;
  }
  done = done && ::ftruncate(out, total) == 0 && ::fsync(out) == 0;
  const int why = errno;
  if (out >= 0 && ::close(out) != 0) done = false;
  if (in >= 0) ::close(in);
  if (!done) {
    if (error != nullptr) {
      *error = std::string("the file, which has other names (hard links), cannot be written in place: ") +
               std::strerror(why) + "; the new content is kept in " + temporary.string();
    }
    return false;
  }
  RemoveQuietly(temporary);
  return true;
}
#endif

}  // namespace

fs::path CreateTemporaryBeside(const fs::path& target, std::string* error) {
  std::string why;
  const fs::path written = WrittenPath(target, why);
  fs::path temporary = written.empty() ? fs::path() : WriteTemporary(written, {}, why);
  if (temporary.empty() && error != nullptr) *error = why;
  return temporary;
}

bool ReplaceWithTemporary(const fs::path& temporary, const fs::path& linkedTarget, std::string* error) {
  std::string why;
  const fs::path target = WrittenPath(linkedTarget, why);
  if (target.empty()) {
    RemoveQuietly(temporary);
    if (error != nullptr) *error = why;
    return false;
  }
#ifndef _WIN32
  struct stat replaced {};
  if (::lstat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    TakeOverOwnerAndMode(temporary, replaced);
    if (replaced.st_nlink > 1) return CopyIntoPlace(temporary, target, error);
  }
#endif
  FlushToDisk(temporary);
  std::error_code failure;
  fs::rename(temporary, target, failure);
  if (failure) {
    RemoveQuietly(temporary);
    if (error != nullptr) *error = "the file cannot be replaced: " + failure.message();
    return false;
  }
  FlushToDisk(target.parent_path().empty() ? fs::path(".") : target.parent_path());
  return true;
}

bool WriteFileAtomically(const fs::path& linkedTarget, std::string_view bytes, std::string* error) {
  std::string why;
  const fs::path target = WrittenPath(linkedTarget, why);
  const fs::path temporary = target.empty() ? fs::path() : WriteTemporary(target, bytes, why);
  if (temporary.empty()) {
    if (error != nullptr) *error = why;
    return false;
  }
  return ReplaceWithTemporary(temporary, target, error);
}

void CopyFileAtomically(const fs::path& source, const fs::path& target) {
  std::string why;
  const fs::path temporary = CreateTemporaryBeside(target, &why);
  if (temporary.empty()) {
    throw fs::filesystem_error("cannot create a temporary file: " + why, source, target,
                               std::make_error_code(std::errc::io_error));
  }
  std::error_code failure;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, failure);
  if (failure) {
    RemoveQuietly(temporary);
    throw fs::filesystem_error("cannot copy", source, target, failure);
  }
  std::string replaceWhy;
  if (!ReplaceWithTemporary(temporary, target, &replaceWhy)) {
    throw fs::filesystem_error("cannot replace: " + replaceWhy, temporary, target,
                               std::make_error_code(std::errc::io_error));
  }
}

namespace {

// Gives the complete temporary file the name `target` unless something has that name: answers
// false then, with the temporary file still there; any other failure is set in `failure`.
bool NameWithoutReplacing(const fs::path& temporary, const fs::path& target, std::error_code& failure) {
#ifdef _WIN32
  if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0) return true;
  const DWORD why = ::GetLastError();
  if (why == ERROR_ALREADY_EXISTS || why == ERROR_FILE_EXISTS) return false;
  failure = std::error_code(static_cast<int>(why), std::system_category());
  return false;
#else
  // A second name made by link() never replaces one that exists, unlike a rename.
  if (::link(temporary.c_str(), target.c_str()) == 0) {
    RemoveQuietly(temporary);
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) {
    failure = std::error_code(errno, std::generic_category());
    return false;
  }
  // A file system without second names (FAT on a stick): a look before the rename has to do.
  std::error_code ignored;
  if (fs::symlink_status(target, ignored).type() != fs::file_type::not_found) return false;
  fs::rename(temporary, target, failure);
  return !failure;
#endif
}

}  // namespace

bool CopyFileAsNew(const fs::path& source, const fs::path& target) {
  std::string why;
  const fs::path temporary = WriteTemporary(target, {}, why);
  if (temporary.empty()) {
    throw fs::filesystem_error("cannot create a temporary file: " + why, source, target,
                               std::make_error_code(std::errc::io_error));
  }
  std::error_code failure;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, failure);
  FlushToDisk(temporary);
  const bool named = !failure && NameWithoutReplacing(temporary, target, failure);
  if (!named) RemoveQuietly(temporary);
  if (failure) throw fs::filesystem_error("cannot copy", source, target, failure);
  if (named) FlushToDisk(target.parent_path().empty() ? fs::path(".") : target.parent_path());
  return named;
}

}  // namespace vantorel
