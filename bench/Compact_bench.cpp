// The compaction pass on the generated schools of docs/performance.md: its time, and the figures it
// works on after the run, after the improvement pass and after compaction.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSchools.h"
#include "engine/Compaction.h"
#include "engine/Improve.h"
#include "engine/Quality.h"
#include "school/School.h"

namespace vantorel {
namespace {

using bench::kSchools;
using bench::MakeScheduledSchool;
using bench::TBenchSchool;

void Report(benchmark::State& state, const std::string& stage, const TQuality& q) {
  state.counters[stage + "_late_starts"] = q.lateStarts;
  state.counters[stage + "_section_gaps"] = q.sectionGaps;
  state.counters[stage + "_repeats"] = q.repeats;
  state.counters[stage + "_teacher_gaps"] = q.teacherGaps;
  state.counters[stage + "_teacher_days"] = q.teacherDays;
}

// One compaction pass over the timetable that RunAll and the improvement pass made.
void BM_CompactTimetable(benchmark::State& state) {
  const TBenchSchool& school = kSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  for (auto _ : state) {
    state.PauseTiming();
    MakeScheduledSchool(school.shape);
    Report(state, "run", MeasureQuality());
    ImproveTimetable();
    Report(state, "improved", MeasureQuality());
    state.ResumeTiming();
    // Ended by its own rules, not by the wall clock of a loaded machine.
    TCompactionOptions options;
    options.seconds = 300;
    const TCompactionResult r = CompactTimetable(options);
    state.PauseTiming();
    Report(state, "compact", r.after);
    state.counters["least_repeats"] = r.after.leastRepeats;
    state.counters["least_teacher_days"] = r.after.leastTeacherDays;
    state.counters["tries"] = static_cast<double>(r.tries);
    state.counters["timed_out"] = r.timedOut ? 1 : 0;
    state.counters["tries_bound"] = r.triesBound ? 1 : 0;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompactTimetable)->DenseRange(0, kSchools.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
