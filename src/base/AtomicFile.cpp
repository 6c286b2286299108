#include "base/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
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
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path temporary = CandidateName(target, attempt);
#ifndef _WIN32
    // O_EXCL refuses an existing name, a symbolic link included.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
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

}  // namespace

fs::path CreateTemporaryBeside(const fs::path& target, std::string* error) {
  std::string why;
  fs::path temporary = WriteTemporary(target, {}, why);
  if (temporary.empty() && error != nullptr) *error = why;
  return temporary;
}

bool ReplaceWithTemporary(const fs::path& temporary, const fs::path& target, std::string* error) {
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

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::string* error) {
  std::string why;
  const fs::path temporary = WriteTemporary(target, bytes, why);
  if (temporary.empty()) {
    if (error != nullptr) *error = why;
    return false;
  }
  return ReplaceWithTemporary(temporary, target, error);
}

void CopyFileAtomically(const fs::path& source, const fs::path& target) {
  std::string why;
  const fs::path temporary = WriteTemporary(target, {}, why);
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

}  // namespace vantorel
