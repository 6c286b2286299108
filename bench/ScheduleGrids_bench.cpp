// What the schedules window pays after each command: composing the grids it shows, and the
// before/after images of the data set that make a run undoable.
#include <benchmark/benchmark.h>

#include "BenchSchools.h"
#include "generator/SchoolGenerator.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {
namespace {

void RunGeneratedSchool(int sections) { bench::MakeScheduledSchool(bench::Sections(sections)); }

// The whole-school page: every teacher's row over the week.
void BM_SchoolGrid(benchmark::State& state) {
  RunGeneratedSchool(static_cast<int>(state.range(0)));
  const TVtSet everyone = BuildTeacherSet(TVtSet());
  for (auto _ : state) benchmark::DoNotOptimize(SchoolGrid(everyone));
  state.counters["teachers"] = School().TeacherCount();
}
BENCHMARK(BM_SchoolGrid)->Arg(60)->Unit(benchmark::kMillisecond);

// The teachers' and the sections' pages, one grid each, as choosing them one after the other does.
void BM_EveryTeacherAndSectionGrid(benchmark::State& state) {
  RunGeneratedSchool(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const tTeacher* teacher : School().Teachers()) benchmark::DoNotOptimize(TeacherGrid(*teacher));
    for (const tSection* section : School().Sections()) benchmark::DoNotOptimize(SectionGrid(*section));
  }
  state.counters["grids"] = School().TeacherCount() + School().SectionCount();
}
BENCHMARK(BM_EveryTeacherAndSectionGrid)->Arg(60)->Unit(benchmark::kMillisecond);

// One undoable step keeps two images of the data set; undo and redo read one back.
void BM_DataSetImage(benchmark::State& state) {
  RunGeneratedSchool(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string image = WriteDataFileBytes(School(), School().Header);
    bytes = image.size();
    benchmark::DoNotOptimize(School().LoadFromBytes(image));
  }
  state.counters["image_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DataSetImage)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
