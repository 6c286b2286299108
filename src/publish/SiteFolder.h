#pragma once
// Writing the site so that a reader never sees half of it: every file goes into a new folder beside
// the target, which then takes the target's place in one step (base/FolderSwap.h). A target that
// publish did not write (no marker file) and that is not empty is refused, never overwritten. The
// marker lists the files the site wrote; anything else in the folder (a note, a logo, photos) is
// the person's and stays in the new site.
#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {

struct TSiteFile {
  std::string name;  // a plain file name made by the site itself, never from a record's name
  std::string content;
};

// Empty on success; otherwise what went wrong, for the person, and the target is as it was.
std::string WriteSiteFolder(const std::filesystem::path& target, const std::vector<TSiteFile>& files);

}  // namespace vantorel
