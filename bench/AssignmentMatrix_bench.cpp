// What the assignment window pays on a large school: composing its matrix (opening the window and
// after every change), and one undoable Add or Delete on a cell with the two images of the data
// set that make it undoable and the matrix composed again.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Assignment.h"
#include "generator/SchoolGenerator.h"
#include "model/AssignmentMatrix.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {
namespace {

// 150 sections; a load cap of 46 periods gives about as many teachers as sections.
void GenerateLargeSchool() {
  TSchoolShape shape;
  shape.sections = 150;
  shape.teacherLoadCap = 46;
  ResetSchool();
  GenerateSchool(shape, School());
}

void Count(benchmark::State& state) {
  state.counters["teachers"] = School().TeacherCount();
  state.counters["links"] = School().SpecialCount();
  state.counters["sections"] = School().SectionCount();
  state.counters["elements"] = School().ElementCount();
}

void BM_ComposeAssignmentMatrix(benchmark::State& state) {
  GenerateLargeSchool();
  for (auto _ : state) benchmark::DoNotOptimize(ComposeAssignmentMatrix());
  Count(state);
}
BENCHMARK(BM_ComposeAssignmentMatrix)->Unit(benchmark::kMillisecond);

// An assignment of one teacher without locked lessons, which Delete takes away and Add brings back.
tElement* FreeAssignment() {
  for (tElement* element : School().Elements()) {
    if (element->MultiTeachers()) continue;
    bool locked = false;
    for (const tHour* hour : element->MyHours()) locked = locked || hour->locked();
    if (!locked) return element;
  }
  return nullptr;
}

// One step as the window takes it: the image before, the change, the image after, the matrix.
template <class Change>
void Step(Change change) {
  benchmark::DoNotOptimize(WriteDataFileBytes(School(), School().Header));
  change();
  benchmark::DoNotOptimize(WriteDataFileBytes(School(), School().Header));
  benchmark::DoNotOptimize(ComposeAssignmentMatrix());
}

// Two steps per iteration: Delete on a cell, then Add on the same cell.
void BM_DeleteThenAddOneCell(benchmark::State& state) {
  GenerateLargeSchool();
  tElement* element = FreeAssignment();
  if (element == nullptr) {
    state.SkipWithError("no assignment without locked lessons");
    return;
  }
  tSpecial* link = element->special();
  tSection* section = element->section();
  for (auto _ : state) {
    Step([&] { DeleteCells({{link, element}}); });
    Step([&] { element = ApplyAddCell(AddCell(*link, *section)); });
  }
  Count(state);
  state.counters["image_bytes"] = static_cast<double>(WriteDataFileBytes(School(), School().Header).size());
}
BENCHMARK(BM_DeleteThenAddOneCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
