#pragma once

// Replacing a file in place risks leaving it half written when the disk fills up
// or the program stops midway. These helpers write the new content to a temporary
// file beside the target and rename it over the target only once it is complete,
// so the target holds either its old or its new content, never a mix.
//
// The temporary file gets a new name each time and is created only where no file
// of that name exists, so a file or a symbolic link placed beside the target is
// never written through or consumed, and two saves to one target do not meet.
//
// A save keeps what the file is: the new content takes over the replaced file's permissions (and
// owner and group, where the system allows), a symbolic link is followed and the file it names is
// replaced while the link stays, and a file with other names (hard links) is overwritten in place
// from the complete temporary file, so that every name sees the new content.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantorel {

// Writes `bytes` as the whole content of `target`. On failure answers false,
// leaves `target` as it was, and (when `error` is given) says why in English.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Copies `source` to `target`, replacing it. On failure leaves `target` as it was
// and throws std::filesystem::filesystem_error.
void CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies `source` to `target` only where nothing of that name exists, whatever else happens in the
// folder meanwhile: answers false (and writes nothing) when a file, a folder or a link stands at
// `target`. Other failures throw std::filesystem::filesystem_error and leave no file behind.
bool CopyFileAsNew(const std::filesystem::path& source, const std::filesystem::path& target);

// For writers that make the file themselves: a new, empty file beside `target`
// with a name no other file has, or an empty path (and the reason in `error`).
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& target, std::string* error = nullptr);
// Renames the completed temporary file over `target`; on failure removes it and
// answers false with the reason.
bool ReplaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target,
                          std::string* error = nullptr);

}  // namespace vantorel
