#pragma once

// Replacing a file in place risks leaving it half written when the disk fills up
// or the program stops midway. These helpers write the new content to a temporary
// file beside the target and rename it over the target only once it is complete,
// so the target holds either its old or its new content, never a mix.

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

}  // namespace vantorel
