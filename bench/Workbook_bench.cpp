// How long the timetable workbook takes to build and to write as an XML spreadsheet document, and how
// large that document is, on scheduled synthetic schools of growing size.
#include <benchmark/benchmark.h>

#include <chrono>

#include "generator/SchoolGenerator.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"

namespace vantorel {
namespace {

void BM_TimetableWorkbook(benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = static_cast<int>(state.range(0));
  ResetSchool();
  GenerateSchool(shape, School());
  School().DataOk();
  School().RunAll();
  TWorkbookOptions options;
  options.ShowTeacher = true;
  options.ShowTiming = true;
  size_t bytes = 0;
  for (auto _ : state) {
    TTimetableWorkbook workbook(options);
    workbook.Build();
    bytes = workbook.Book().Document(std::chrono::system_clock::now()).size();
  }
  state.counters["document_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_TimetableWorkbook)->Arg(10)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
