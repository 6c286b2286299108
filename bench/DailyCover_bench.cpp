// The morning's proposal of the daily cover for a generated school of 60 sections, fully scheduled
// and with its substitute duties assigned: 10 teachers absent for the whole of day 1 (every
// teacher in ten, so they teach across the school), with term and week counts as after some weeks
// of the term. The window rebuilds the proposal on every tick, so it must stay far below 50 ms; the
// list of choices of every line is what the window fills when the person opens them all.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSchools.h"
#include "cover/BackupsRecursion.h"
#include "cover/DailyCover.h"
#include "generator/SchoolGenerator.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

struct TMorning {
  std::vector<TAbsence> absences;
  TCoverTally tally;
};

TMorning ScheduledSchoolWithAbsences(int sections, int absent) {
  bench::MakeScheduledSchool(bench::Sections(sections));
  std::string message;
  AssignAllBackups(message);
  TMorning morning;
  const int step = std::max(1, School().TeacherCount() / absent);
  for (int i = 0; i < absent && i * step < School().TeacherCount(); ++i)
    morning.absences.push_back({School().GetTeacher(i * step), 0, 0, ""});
  for (const tTeacher* teacher : School().Teachers()) {
    morning.tally.term[teacher->name()] = teacher->ndx() % 7;
    morning.tally.week[teacher->name()] = teacher->ndx() % 3;
  }
  return morning;
}

void BM_DailyCoverProposal(benchmark::State& state) {
  const TMorning morning = ScheduledSchoolWithAbsences(static_cast<int>(state.range(0)), 10);
  size_t lines = 0;
  int uncovered = 0;
  for (auto _ : state) {
    TDailyCover cover(1, morning.absences, morning.tally, 2);
    cover.Propose();
    lines = cover.Lines().size();
    uncovered = 0;
    for (const TCoverLine& line : cover.Lines()) uncovered += line.cover == nullptr ? 1 : 0;
  }
  state.counters["teachers"] = School().TeacherCount();
  state.counters["lessons"] = static_cast<double>(lines);
  state.counters["uncovered"] = uncovered;
}
BENCHMARK(BM_DailyCoverProposal)->ArgName("sections")->Arg(60)->Unit(benchmark::kMillisecond);

void BM_DailyCoverAllChoices(benchmark::State& state) {
  const TMorning morning = ScheduledSchoolWithAbsences(static_cast<int>(state.range(0)), 10);
  TDailyCover cover(1, morning.absences, morning.tally, 2);
  cover.Propose();
  for (auto _ : state) {
    size_t offered = 0;
    for (size_t i = 0; i < cover.Lines().size(); ++i) offered += cover.Choices(i).size();
    benchmark::DoNotOptimize(offered);
  }
}
BENCHMARK(BM_DailyCoverAllChoices)->ArgName("sections")->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
