#include "base/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantorel {

namespace fs = std::filesystem;

namespace {

TFileBytes Failed(TFileReadFailure failure, std::string error) {
  TFileBytes result;
  result.failure = failure;
  result.error = std::move(error);
  return result;
}

// What a failed look at the path means, in words.
TFileBytes PathFailed(const std::error_code& code) {
  if (code == std::errc::no_such_file_or_directory) return Failed(TFileReadFailure::Missing, "no such file");
  if (code == std::errc::filename_too_long) return Failed(TFileReadFailure::Unreadable, "the file name is too long");
  if (code == std::errc::too_many_symbolic_link_levels)
    return Failed(TFileReadFailure::Unreadable, "the path is a loop of symbolic links");
  if (code == std::errc::permission_denied)
    return Failed(TFileReadFailure::Unreadable, "a folder on the path cannot be entered (permission denied)");
  if (code == std::errc::not_a_directory)
    return Failed(TFileReadFailure::Missing, "no such file (a part of the path is not a folder)");
  return Failed(TFileReadFailure::Unreadable, "the file cannot be reached: " + code.message());
}

struct TCloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

TFileBytes ReadWholeFile(const fs::path& file, std::uintmax_t maxBytes) {
  std::error_code code;
  const fs::file_status status = fs::status(file, code);
  if (code || status.type() == fs::file_type::not_found) {
    return PathFailed(code ? code : std::make_error_code(std::errc::no_such_file_or_directory));
  }
  if (status.type() == fs::file_type::directory)
    return Failed(TFileReadFailure::NotAFile, "it is a folder, not a file");
  if (status.type() != fs::file_type::regular) {
    return Failed(TFileReadFailure::NotAFile, "it is not a regular file (a device, a pipe or a socket)");
  }

  errno = 0;
#ifdef _WIN32
  const std::unique_ptr<std::FILE, TCloseFile> in(_wfopen(file.c_str(), L"rb"));
#else
  // What stands at the path may change between the look above and the open: a pipe put there
  // would block the open and every read for ever, so the file is opened without waiting and
  // looked at again through the descriptor, which names what is read.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat opened {};
  if (descriptor >= 0 && (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))) {
    ::close(descriptor);
    return Failed(TFileReadFailure::NotAFile, "it is not a regular file (a device, a pipe or a socket)");
  }
  if (descriptor >= 0 && static_cast<std::uintmax_t>(opened.st_size) > maxBytes) {
    ::close(descriptor);
    return Failed(TFileReadFailure::TooLarge, "it is too large");
  }
  const std::unique_ptr<std::FILE, TCloseFile> in(descriptor >= 0 ? ::fdopen(descriptor, "rb") : nullptr);
  if (descriptor >= 0 && !in) ::close(descriptor);
#endif
  if (!in) {
    if (errno == EACCES || errno == EPERM)
      return Failed(TFileReadFailure::Unreadable, "there is no permission to read it");
    return Failed(TFileReadFailure::Unreadable, std::string("it cannot be opened: ") + std::strerror(errno));
  }
  TFileBytes result;
  char buffer[64 * 1024];
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
    if (got > 0) {
      // The size looked at above may grow while the file is read.
      if (result.bytes.size() + got > maxBytes) return Failed(TFileReadFailure::TooLarge, "it is too large");
      result.bytes.append(buffer, got);
    }
    if (got < sizeof buffer) break;
  }
  if (std::ferror(in.get()) != 0) {
    const int why = errno;
    return Failed(TFileReadFailure::Unreadable,
                  std::string("reading it failed midway") + (why != 0 ? std::string(": ") + std::strerror(why) : ""));
  }
  return result;
}

}  // namespace vantorel
