#include "base/AtomicFile.h"

#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantorel {

namespace fs = std::filesystem;

namespace {

// Beside the target, so that the final rename stays within one file system.
fs::path TemporaryPathFor(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

// Asks the system to put `path` on the disk before it is renamed over the
// target; otherwise a power cut soon after the rename can leave an empty file.
// Where the platform offers no such call from here, the rename alone has to do.
void FlushToDisk([[maybe_unused]] const fs::path& path) {
#ifndef _WIN32
  const int descriptor = ::open(path.c_str(), O_RDONLY);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
#endif
}

// Renames the completed temporary file over `target`; removes it when that fails.
void ReplaceWith(const fs::path& temporary, const fs::path& target, std::error_code& failure) {
  FlushToDisk(temporary);
  fs::rename(temporary, target, failure);
  if (failure) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return;
  }
  FlushToDisk(target.parent_path().empty() ? fs::path(".") : target.parent_path());
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::string* error) {
  const fs::path temporary = TemporaryPathFor(target);
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (error != nullptr) *error = why;
    return false;
  };

  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return fail("the temporary file cannot be created");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return fail("writing the temporary file failed");
  }

  std::error_code failure;
  ReplaceWith(temporary, target, failure);
  if (failure) return fail("the file cannot be replaced: " + failure.message());
  return true;
}

void CopyFileAtomically(const fs::path& source, const fs::path& target) {
  const fs::path temporary = TemporaryPathFor(target);
  std::error_code failure;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, failure);
  if (failure) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw fs::filesystem_error("cannot copy", source, target, failure);
  }
  ReplaceWith(temporary, target, failure);
  if (failure) throw fs::filesystem_error("cannot replace", temporary, target, failure);
}

}  // namespace vantorel
