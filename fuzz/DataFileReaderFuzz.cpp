// libFuzzer target for the data file reader. Any bytes must be either read or refused with a
// message: never a crash, a hang, a leak or an out-of-bounds read (the sanitizers watch). A file
// that is read must also survive a save and a second read unchanged: what the reader accepts, the
// writer must be able to write back. And what the reader accepts is data like any other: the data
// check, a run, the improvement pass and the statistics must take it without overflow or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SeededSave.h"
#include "base/InternalError.h"
#include "engine/Improve.h"
#include "model/Globals.h"
#include "reports/Statistics.h"
#include "school/School.h"

namespace {

// A run is a search; beyond this many sessions one input could take longer than the fuzzer waits.
constexpr int kMostSessionsToRun = 40;

void UseTheData(vantorel::tSchool& school) {
  using namespace vantorel;
  try {
    // As the command line does: a run only after the check passed, the improvement pass in any case.
    if (school.HourCount() <= kMostSessionsToRun) {
      if (school.DataOk()) school.RunAll();
      ImproveTimetable();
    } else {
      school.DataOk();
    }
    TStatisticsTree tree;
    BuildStatisticsTree(tree);
    (void)RenderStatisticsTree(tree);
  } catch (const TInternalError&) {
    // A broken invariant stops the operation with its text, which the front ends show; the
    // sanitizers still catch any undefined behaviour on the way there.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  tSchool& school = School();
  if (school.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size)) != TLoadResult::Loaded) return 0;
  const std::string first = SeededSave(school);
  if (school.LoadFromBytes(first) != TLoadResult::Loaded) std::abort();  // our own file refused
  if (SeededSave(school) != first) std::abort();                         // a second round trip changed the data
  UseTheData(school);
  // What the run and the improvement made must be written and read back too.
  if (school.LoadFromBytes(SeededSave(school)) != TLoadResult::Loaded) std::abort();
  return 0;
}
