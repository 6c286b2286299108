#pragma once
// Reading a built site back in the publishing tests: a file by its name, and how often a piece of
// text stands in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "publish/SiteFolder.h"

namespace vantorel {

inline int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

inline bool HasFile(const std::vector<TSiteFile>& files, const std::string& name) {
  for (const TSiteFile& file : files)
    if (file.name == name) return true;
  return false;
}

// The file's content; a test failure when the site has no such file.
inline std::string File(const std::vector<TSiteFile>& files, const std::string& name) {
  for (const TSiteFile& file : files)
    if (file.name == name) return file.content;
  ADD_FAILURE() << "no file " << name;
  return {};
}

}  // namespace vantorel
