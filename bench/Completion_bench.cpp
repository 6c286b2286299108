// The completion pass on the generated schools where the run leaves lessons: its time, and what it
// placed (within the daily share and past it).
#include <benchmark/benchmark.h>

#include <array>

#include "BenchSchools.h"
#include "engine/Completion.h"
#include "school/School.h"

namespace vantorel {
namespace {

using bench::TBenchSchool;

TSchoolShape Seed(TSchoolShape shape, uint64_t seed) {
  shape.seed = seed;
  return shape;
}

TSchoolShape TimetableFirst(TSchoolShape shape) {
  shape.timetableFirst = true;
  return shape;
}

// Most teachers at 90 to 95 % of their open periods, many blocks of two: `generate --sections 60
// --load-cap 40 --unavailable 6`, every lesson has a place; with a cap of 42 not every one has.
TSchoolShape TightTeachers(int loadCap, uint64_t seed) {
  TSchoolShape shape = bench::Sections(60);
  shape.teacherLoadCap = loadCap;
  shape.unavailablePerTeacher = 6;
  shape.seed = seed;
  return shape;
}

const std::array<TBenchSchool, 16> kLeftSchools{{
    {"g35-6x11", bench::LongDay(35)},
    {"g35-6x11 seed 2", Seed(bench::LongDay(35), 2)},
    {"shifts35", bench::Shifts(35, 39, 22)},
    {"shifts60", bench::Shifts(60, 33, 12)},
    {"timetable-first g35-6x11", TimetableFirst(bench::LongDay(35))},
    {"timetable-first shifts60", TimetableFirst(bench::Shifts(60, 33, 12))},
    {"T40 seed 1", TightTeachers(40, 1)},
    {"T40 seed 2", TightTeachers(40, 2)},
    {"T40 seed 3", TightTeachers(40, 3)},
    {"T40 seed 4", TightTeachers(40, 4)},
    {"T40 seed 5", TightTeachers(40, 5)},
    {"T42 seed 1", TightTeachers(42, 1)},
    {"T42 seed 2", TightTeachers(42, 2)},
    {"T42 seed 3", TightTeachers(42, 3)},
    {"T42 seed 4", TightTeachers(42, 4)},
    {"T42 seed 5", TightTeachers(42, 5)},
}};

// One completion pass over the timetable that RunAll left.
void BM_CompleteTimetable(benchmark::State& state) {
  const TBenchSchool& school = kLeftSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  for (auto _ : state) {
    state.PauseTiming();
    bench::MakeScheduledSchool(school.shape);
    state.ResumeTiming();
    const TCompletionResult r = CompleteTimetable();
    state.PauseTiming();
    state.counters["left_by_run"] = r.remainingBefore;
    state.counters["remaining"] = r.remainingAfter;
    state.counters["within_share"] = r.placedWithinShare;
    state.counters["past_share"] = r.placedPastShare;
    state.counters["listed_past_share"] = static_cast<double>(r.pastDailyShare.size());
    state.counters["tests"] = static_cast<double>(r.tests);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompleteTimetable)
    ->DenseRange(0, kLeftSchools.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace vantorel
