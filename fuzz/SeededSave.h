#pragma once
// The data file bytes of the school as the fuzzers compare them: the random record size fields are
// drawn from the same seed every time, so two saves of the same data give the same bytes.
#include <string>

#include "base/Random.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {

inline std::string SeededSave(tSchool& school) {
  SeedRandom(1);
  return WriteDataFileBytes(school, school.Header);
}

}  // namespace vantorel
