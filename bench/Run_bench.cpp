// How long RunAll takes on synthetic schools of growing size, and how much of the week it places.
#include <benchmark/benchmark.h>

#include "engine/Evaluation.h"
#include "engine/Improve.h"
#include "generator/SchoolGenerator.h"
#include "model/SchoolRec.h"
#include "school/School.h"

namespace vantorel {
namespace {

void BM_RunAll(benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = static_cast<int>(state.range(0));
  double share = 0;
  bool dataOk = false;
  for (auto _ : state) {
    state.PauseTiming();
    ResetSchool();
    GenerateSchool(shape, School());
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
BENCHMARK(BM_RunAll)->Arg(10)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(1);

// One improvement pass over the timetable that RunAll made; every leaf of its searches measures the
// whole school.
void BM_ImproveTimetable(benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = static_cast<int>(state.range(0));
  bool better = false;
  for (auto _ : state) {
    state.PauseTiming();
    ResetSchool();
    GenerateSchool(shape, School());
    School().DataOk();
    School().RunAll();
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
BENCHMARK(BM_ImproveTimetable)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
