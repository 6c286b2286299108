// Why not here: the whole week's verdicts for one remaining lesson, on the generated 60-section
// school of docs/performance.md after its run, with one section's timetable cleared so that its
// lessons are to place among everyone else's.
#include <benchmark/benchmark.h>

#include "engine/WhyNotHere.h"
#include "generator/SchoolGenerator.h"
#include "model/Element.h"
#include "model/Section.h"
#include "school/School.h"

namespace vantorel {
namespace {

void BM_WhyNotHere(benchmark::State& state) {
  ResetSchool();
  TSchoolShape shape;
  shape.sections = 60;
  GenerateSchool(shape, School());
  School().DataOk();
  School().RunAll();
  tSection* section = School().GetSection(0);
  section->ClearAll();
  School().CleanBackups();
  School().AdjustTeacherSchedules();
  School().InitAllCounters();
  std::vector<const tElement*> remaining;
  for (const tElement* element : School().Elements())
    if (element->IsSection(section) && element->RemainPeriodCount() > 0) remaining.push_back(element);
  size_t next = 0;
  int placeable = 0;
  for (auto _ : state) {
    const TWhyNotHere week = WhyNotHere(*remaining[next]);
    next = (next + 1) % remaining.size();
    placeable = 0;
    for (const TCellVerdict& cell : week.cells) placeable += cell.placeable ? 1 : 0;
    benchmark::DoNotOptimize(placeable);
  }
  state.counters["lessons"] = static_cast<double>(remaining.size());
  state.counters["cells"] = School().DayCount() * School().DayLen();
}
BENCHMARK(BM_WhyNotHere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel
