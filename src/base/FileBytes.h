#pragma once
// Reads a whole file that a person or another program may have put anywhere or replaced: the data
// file, the settings file, the exchange document, the school source, the desktop's folder names. Never
// throws: every failure (no such file, a folder, a device or pipe, no permission, a name too long, a
// loop of symbolic links, a read error midway) comes back as a sentence for the person.
#include <cstdint>
#include <filesystem>
#include <string>

namespace vantorel {

enum class TFileReadFailure {
  None,
  Missing,     // nothing of that name
  NotAFile,    // a folder, a device, a pipe or a socket
  Unreadable,  // no permission, a bad path, or a read error
  TooLarge,
};

struct TFileBytes {
  TFileReadFailure failure = TFileReadFailure::None;
  std::string bytes;
  std::string error;  // why, in English, without the file's name

  bool ok() const { return failure == TFileReadFailure::None; }
};

// The whole content of a regular file of at most maxBytes bytes.
TFileBytes ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace vantorel
