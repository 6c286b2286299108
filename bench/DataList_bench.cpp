// List operations that windows and the engine run on every refresh: sorting specials by name and
// looking records up by ID in a large school.
#include <benchmark/benchmark.h>

#include <string>

#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/VtSet.h"
#include "school/School.h"

namespace vantorel {
namespace {

// Builds a school whose teachers are named out of creation order, so sorting by name has real work
// to do: teacher t gets the number (t * 7919) % teachers, which for 50 teachers gives teacher 1
// the name ending in 19. Subjects are named in reverse order too. Each teacher gets
// subjectsPerTeacher links to consecutive subjects, wrapping at 40.
void FillSchool(int teachers, int subjectsPerTeacher) {
  ResetSchool();
  tSchool& school = School();
  for (int s = 0; s < 40; ++s) school.CreateSubject()->SetName("مادة " + std::to_string(40 - s));
  for (int t = 0; t < teachers; ++t) {
    tTeacher* teacher = school.CreateTeacher();
    teacher->SetName("معلم " + std::to_string((t * 7919) % teachers));
    for (int k = 0; k < subjectsPerTeacher; ++k) school.CreateSpecial(teacher, school.GetSubject((t + k) % 40));
  }
}

// The school is rebuilt with timing paused, so every measured sort starts from the same unsorted
// list rather than one already sorted.
void BM_SortSpecialsByTeacherName(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillSchool(static_cast<int>(state.range(0)), 2);
    state.ResumeTiming();
    School().SortSpecialsByTeacherName();
  }
}
BENCHMARK(BM_SortSpecialsByTeacherName)->Arg(50)->Arg(200);

void BM_GetTeacherById(benchmark::State& state) {
  FillSchool(static_cast<int>(state.range(0)), 0);
  const int count = School().TeacherCount();
  int id = 1;
  // The id cycles through 1 to count and wraps back to 1: with 50 teachers, 50 % 50 + 1 = 1.
  for (auto _ : state) {
    benchmark::DoNotOptimize(School().GetTeacherById(id));
    id = id % count + 1;
  }
}
BENCHMARK(BM_GetTeacherById)->Arg(50)->Arg(200);

void BM_VtSetIndexOf(benchmark::State& state) {
  // The set holds the 86 multiples of 3 below 256. Stepping v by 7 modulo 256 looks up both
  // members and non-members.
  TVtSet set;
  for (int v = 0; v < 256; v += 3) set.Add(v);
  int v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(set.IndexOf(v));
    v = (v + 7) % 256;
  }
}
BENCHMARK(BM_VtSetIndexOf);

}  // namespace
}  // namespace vantorel
