// libFuzzer target for the data file reader. Any bytes must be either read or refused with a
// message: never a crash, a hang, a leak or an out-of-bounds read (the sanitizers watch). A file
// that is read must also survive a save and a second read unchanged: what the reader accepts, the
// writer must be able to write back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SeededSave.h"
#include "model/Globals.h"
#include "school/School.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  tSchool& school = School();
  if (school.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size)) != TLoadResult::Loaded) return 0;
  const std::string first = SeededSave(school);
  if (school.LoadFromBytes(first) != TLoadResult::Loaded) std::abort();  // our own file refused
  if (SeededSave(school) != first) std::abort();                         // a second round trip changed the data
  return 0;
}
