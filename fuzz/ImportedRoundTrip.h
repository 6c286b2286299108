#pragma once
// What an import leaves behind must be a data set the data file can hold: saved, read back, and
// from then on unchanged by further round trips (the first reading may add what reading always
// adds, so the first file is not compared with the second).
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "SeededSave.h"

namespace vantorel {

inline void CheckImportedRoundTrip() {
  tSchool& school = School();
  if (school.LoadFromBytes(SeededSave(school)) != TLoadResult::Loaded) std::abort();  // an unreadable file
  const std::string second = SeededSave(school);
  if (school.LoadFromBytes(second) != TLoadResult::Loaded) std::abort();
  if (SeededSave(school) != second) std::abort();  // a round trip changed the data
}

// The input cut at every zero byte: the parts of a workbook, one sheet or XML part each.
inline std::vector<std::string> ZeroSeparatedParts(const uint8_t* data, size_t size) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(data[i]);
    }
  }
  return parts;
}

}  // namespace vantorel
