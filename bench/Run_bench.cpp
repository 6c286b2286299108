// How long RunAll and the improvement pass take on the generated schools of docs/performance.md,
// and how much of the week the run places.
#include <benchmark/benchmark.h>

#include "BenchSchools.h"
#include "engine/Evaluation.h"
#include "engine/Improve.h"
#include "model/SchoolRec.h"
#include "school/School.h"

namespace vantorel {
namespace {

using bench::kSchools;
using bench::MakeScheduledSchool;
using bench::MakeSchool;
using bench::TBenchSchool;

void BM_RunAll(benchmark::State& state) {
  const TBenchSchool& school = kSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  double share = 0;
  bool dataOk = false;
  for (auto _ : state) {
    state.PauseTiming();
    MakeSchool(school);
    dataOk = School().DataOk();  // the silent person port stops at any question
    state.ResumeTiming();
    School().RunAll();
    state.PauseTiming();
    const int total = School().TotalPeriodCount();
    share = total > 0 ? 100.0 * School().DonePeriodCount() / total : 0;
    state.ResumeTiming();
  }
  state.counters["placed_%"] = share;
  state.counters["data_ok"] = dataOk ? 1 : 0;
  state.counters["periods"] = School().TotalPeriodCount();
  state.counters["teachers"] = School().TeacherCount();
}
BENCHMARK(BM_RunAll)->DenseRange(0, kSchools.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One improvement pass over the timetable that RunAll made.
void BM_ImproveTimetable(benchmark::State& state) {
  const TBenchSchool& school = kSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  bool better = false;
  for (auto _ : state) {
    state.PauseTiming();
    MakeScheduledSchool(school.shape);
    auto before = CreateEvaluation(School().SchoolRec().Destribution());
    before->Count();
    state.ResumeTiming();
    ImproveTimetable();
    state.PauseTiming();
    auto after = CreateEvaluation(School().SchoolRec().Destribution());
    after->Count();
    better = after->LessThan(*before);
    state.ResumeTiming();
  }
  state.counters["improved"] = better ? 1 : 0;
}
BENCHMARK(BM_ImproveTimetable)->DenseRange(0, kSchools.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
