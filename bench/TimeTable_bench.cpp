// Grid reads the search makes for every candidate cell at every level: the cell state and the
// combined state of a block.
#include <benchmark/benchmark.h>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

// One teacher with a half-booked week of single and two-period sessions.
tTeacher* HalfBookedTeacher() {
  ResetSchool();
  tSchool& school = School();
  TGrade* grade = school.CreateGrade();
  tSection* section = school.CreateSection(grade);
  tTeacher* teacher = school.CreateTeacher();
  tSubject* subject = school.CreateSubject();
  subject->SetSessionLen(2);
  tElement* element = school.CreateElement(school.CreateSpecial(teacher, subject), section, 16);
  int i = 0;
  for (tHour* hour : element->MyHours()) {
    // The first five hours go to period 1 and the rest to period 4, on days cycling 1 to 5; for
    // example, i = 7 gives (3, 4).
    hour->SetHour(i % 5 + 1, i < 5 ? 1 : 4);
    ++i;
  }
  return teacher;
}

void BM_GetStateWholeWeek(benchmark::State& state) {
  const tTeacher* teacher = HalfBookedTeacher();
  const int days = School().DayCount(), periods = School().DayLen();
  for (auto _ : state) {
    int booked = 0;
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) booked += IsBooked(teacher->GetState(d, p));
    // DoNotOptimize keeps the count alive so the loop of reads is not optimised away.
    benchmark::DoNotOptimize(booked);
  }
  // One item is one cell read, so the rate is per cell and not per sweep of the week.
  state.SetItemsProcessed(state.iterations() * days * periods);
}
BENCHMARK(BM_GetStateWholeWeek);

void BM_LongStateTwoPeriodBlocks(benchmark::State& state) {
  const tTeacher* teacher = HalfBookedTeacher();
  const int days = School().DayCount(), periods = School().DayLen();
  for (auto _ : state) {
    int free = 0;
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p < periods; ++p) {
        tHour* hour = nullptr;
        free += teacher->LongState(d, p, 2, false, nullptr, hour) == tStateValue::spc;
      }
    benchmark::DoNotOptimize(free);
  }
  // Counts only the starts actually probed; for example, 5 days of 7 periods gives 5 × 6 = 30
  // blocks per iteration.
  state.SetItemsProcessed(state.iterations() * days * (periods - 1));
}
BENCHMARK(BM_LongStateTwoPeriodBlocks);

}  // namespace
}  // namespace vantorel
