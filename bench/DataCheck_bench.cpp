// The data check on very large generated schools: grades of 99 sections each (the most a grade's
// section codes allow), 5 to 40 grades. The check's first pass over a freshly read file is measured:
// it marks every teacher's cells that no open section needs, so every iteration reads the file anew.
#include <benchmark/benchmark.h>

#include <string>

#include "base/Random.h"
#include "generator/SchoolGenerator.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {
namespace {

void BM_DataCheck(benchmark::State& state) {
  TSchoolShape shape;
  shape.sectionsPerGrade = 99;
  shape.sections = 99 * static_cast<int>(state.range(0));
  ResetSchool();
  GenerateSchool(shape, School());
  SeedRandom(1);
  const std::string bytes = WriteDataFileBytes(School(), School().Header);
  bool passed = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (School().LoadFromBytes(bytes) != TLoadResult::Loaded) state.SkipWithError("not read");
    state.ResumeTiming();
    passed = School().DataOk();
  }
  state.counters["sections"] = School().SectionCount();
  state.counters["teachers"] = School().TeacherCount();
  state.counters["assignments"] = School().ElementCount();
  state.counters["passed"] = passed ? 1 : 0;
}
BENCHMARK(BM_DataCheck)->ArgName("grades")->Arg(5)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
