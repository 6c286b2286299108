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

const std::array<TBenchSchool, 6> kLeftSchools{{
    {"g35-6x11", bench::LongDay(35)},
    {"g35-6x11 seed 2", Seed(bench::LongDay(35), 2)},
    {"shifts35", bench::Shifts(35, 39, 22)},
    {"shifts60", bench::Shifts(60, 33, 12)},
    {"timetable-first g35-6x11", TimetableFirst(bench::LongDay(35))},
    {"timetable-first shifts60", TimetableFirst(bench::Shifts(60, 33, 12))},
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
