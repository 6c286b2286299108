// Automatic substitute assignment for a school of 60 teachers, 6 days of 8 periods and 3 substitutes
// per period (144 duties). Teachers teach about half of their periods. With a weekly limit of 3 there
// is room to spare; with 2 the teachers can cover only 120 duties, so duties are left over.
// A run that starts from empty duties never completes a chain (every duty it fills carries the mark
// 1); a second run over the first one's result starts with fresh marks, so there the chain pass
// searches in earnest.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "cover/BackupsRecursion.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

void FillSchool(int weeklyLimit) {
  ResetSchool();
  tSchool& school = School();
  school.SetDayCount(6);
  school.SetDayLen(8);
  school.SchoolRec().SetRequiredBackups(3);
  uint32_t random = 2026;
  for (int t = 0; t < 60; ++t) {
    tTeacher* teacher = school.CreateTeacher();
    teacher->SetName("معلم " + std::to_string(t + 1));
    teacher->SetMaxBackups(weeklyLimit);
    for (int day = 1; day <= 6; ++day) {
      for (int period = 1; period <= 8; ++period) {
        random = random * 1664525u + 1013904223u;
        if ((random >> 8) % 100 < 50) teacher->SetState(day, period, tStateValue::TeacherBusy);
      }
    }
  }
}

int FilledDuties() {
  int filled = 0;
  for (int day = 1; day <= 6; ++day) {
    for (int period = 1; period <= 8; ++period) filled += AssignedBackupsAt(day, period);
  }
  return filled;
}

void BM_AssignAllBackups(benchmark::State& state) {
  FillSchool(static_cast<int>(state.range(0)));
  std::string message;
  for (auto _ : state) {
    state.PauseTiming();
    School().ClearBackups();
    state.ResumeTiming();
    AssignAllBackups(message);
  }
  state.counters["filled"] = FilledDuties();
}
BENCHMARK(BM_AssignAllBackups)->ArgName("weeklyLimit")->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_AssignAllBackupsAgain(benchmark::State& state) {
  FillSchool(static_cast<int>(state.range(0)));
  std::string message;
  for (auto _ : state) {
    state.PauseTiming();
    School().ClearBackups();
    AssignAllBackups(message);
    state.ResumeTiming();
    AssignAllBackups(message);
  }
  state.counters["filled"] = FilledDuties();
}
BENCHMARK(BM_AssignAllBackupsAgain)->ArgName("weeklyLimit")->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
