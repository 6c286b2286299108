// How long RunAll and the improvement pass take on the generated schools of docs/performance.md,
// and how much of the week the run places.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/Evaluation.h"
#include "engine/Improve.h"
#include "generator/SchoolGenerator.h"
#include "model/SchoolRec.h"
#include "school/School.h"

namespace vantorel {
namespace {

struct TBenchSchool {
  const char* name;
  TSchoolShape shape;
};

TSchoolShape Sections(int sections) {
  TSchoolShape shape;
  shape.sections = sections;
  return shape;
}

// The long day of 11 periods with the default catalogue (blocks of two, nearly full sections).
TSchoolShape LongDay(int sections) {
  TSchoolShape shape = Sections(sections);
  shape.dayLen = 11;
  return shape;
}

// What real secondary schools have: one-period lessons only, sections in shifts of a day of 11
// periods, many teachers with 48 periods of 66, every teacher unavailable at some periods.
TSchoolShape Shifts(int sections, int sectionPeriods, int loadCap) {
  TSchoolShape shape = LongDay(sections);
  shape.maxSessionLen = 1;
  shape.sectionPeriods = sectionPeriods;
  shape.teacherLoadCap = loadCap;
  shape.highLoadCap = 48;
  shape.unavailablePerTeacher = 4;
  return shape;
}

TSchoolShape Attached(int sections) {
  TSchoolShape shape = Sections(sections);
  shape.distribution = 1;
  return shape;
}

// The rows of the table in docs/performance.md, in its order; the benchmark argument is the row.
const std::array<TBenchSchool, 8> kSchools{{
    {"g10", Sections(10)},
    {"g30", Sections(30)},
    {"g60", Sections(60)},
    {"g120", Sections(120)},
    {"g35-6x11", LongDay(35)},
    {"shifts35", Shifts(35, 39, 22)},
    {"shifts60", Shifts(60, 33, 12)},
    {"attached30", Attached(30)},
}};

void MakeSchool(const TBenchSchool& school) {
  ResetSchool();
  GenerateSchool(school.shape, School());
}

void BM_RunAll(benchmark::State& state) {
  const TBenchSchool& school = kSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  double share = 0;
  bool dataOk = false;
  for (auto _ : state) {
    state.PauseTiming();
    MakeSchool(school);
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
BENCHMARK(BM_RunAll)->DenseRange(0, kSchools.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One improvement pass over the timetable that RunAll made.
void BM_ImproveTimetable(benchmark::State& state) {
  const TBenchSchool& school = kSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(school.name);
  bool better = false;
  for (auto _ : state) {
    state.PauseTiming();
    MakeSchool(school);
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
BENCHMARK(BM_ImproveTimetable)->DenseRange(0, kSchools.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
