// Why not here: the whole week's verdicts for one remaining lesson, on the generated 60-section
// schools of docs/performance.md (g60, and shifts60 with its week of 6 × 11 periods) after their
// run, with one section's timetable cleared so that its lessons are to place among everyone else's.
#include <benchmark/benchmark.h>

#include "BenchSchools.h"
#include "engine/WhyNotHere.h"
#include "generator/SchoolGenerator.h"
#include "model/Element.h"
#include "model/Section.h"
#include "school/School.h"

namespace vantorel {
namespace {

TSchoolShape Shape(bool shifts) {
  TSchoolShape shape;
  shape.sections = 60;
  if (shifts) {
    shape.dayLen = 11;
    shape.maxSessionLen = 1;
    shape.sectionPeriods = 33;
    shape.teacherLoadCap = 12;
    shape.highLoadCap = 48;
    shape.unavailablePerTeacher = 4;
  }
  return shape;
}

void BM_WhyNotHere(benchmark::State& state) {
  const bool shifts = state.range(0) == 1;
  state.SetLabel(shifts ? "shifts60" : "g60");
  bench::MakeScheduledSchool(Shape(shifts));
  tSection* section = School().GetSection(0);
  section->ClearAll();
  School().CleanBackups();
  School().AdjustTeacherSchedules();
  School().InitAllCounters();
  std::vector<const tElement*> remaining;
  for (const tElement* element : School().Elements())
    if (element->IsSection(section) && element->RemainPeriodCount() > 0) remaining.push_back(element);
  size_t next = 0;
  int placeable = 0, total = 0, weeks = 0;
  for (auto _ : state) {
    const TWhyNotHere week = WhyNotHere(*remaining[next]);
    next = (next + 1) % remaining.size();
    placeable = 0;
    for (const TCellVerdict& cell : week.cells) placeable += cell.placeable ? 1 : 0;
    benchmark::DoNotOptimize(placeable);
    total += placeable;
    ++weeks;
  }
  state.counters["placeable"] = weeks > 0 ? static_cast<double>(total) / weeks : 0;
  state.counters["lessons"] = static_cast<double>(remaining.size());
  state.counters["cells"] = School().DayCount() * School().DayLen();
}
BENCHMARK(BM_WhyNotHere)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel
