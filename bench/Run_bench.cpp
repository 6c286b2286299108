// How long RunAll takes on synthetic schools of growing size, and how much of the week it places.
#include <benchmark/benchmark.h>

#include "model/School.h"
#include "support/SchoolGenerator.h"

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

}  // namespace
}  // namespace vantorel
