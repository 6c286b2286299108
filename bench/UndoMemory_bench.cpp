// What the undo stack keeps on a large school: 500 steps, each a busy mark on another teacher's
// cell (the smallest change, so the images dominate), through the desktop document as the
// schedules window makes them. Counters: the bytes the kept states take, and what two whole images
// per step (before and after, uncompressed) would take.
#include <benchmark/benchmark.h>

#include "BenchSchools.h"
#include "model/BusyMarks.h"
#include "model/Teacher.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {
namespace {

void BM_UndoMemoryOf500Steps(benchmark::State& state) {
  const bench::TBenchSchool& school = bench::kSchools[static_cast<size_t>(state.range(0))];
  constexpr int kSteps = 500;
  size_t kept = 0;
  size_t imageBytes = 0;
  int stepsKept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::MakeSchool(school);
    DesktopDocument document;
    document.DataSetReplaced();
    state.ResumeTiming();
    const int cells = School().DayCount() * School().DayLen();
    for (int step = 0; step < kSteps; ++step) {
      tTeacher& teacher = *School().GetTeacher(step % School().TeacherCount());
      const int cell = (step / School().TeacherCount()) % cells;
      document.Edit(QStringLiteral("ضع مشغول"), [&] { SetBusy(teacher, cell / School().DayLen() + 1, cell % School().DayLen() + 1); });
    }
    kept = document.KeptBytes();
    stepsKept = document.UndoStack().count();
    imageBytes = DataSetImage().size();
  }
  state.SetLabel(school.name);
  state.counters["steps_kept"] = stepsKept;
  state.counters["kept_MB"] = static_cast<double>(kept) / (1 << 20);
  state.counters["two_images_per_step_MB"] = 2.0 * kSteps * static_cast<double>(imageBytes) / (1 << 20);
  state.counters["image_KB"] = static_cast<double>(imageBytes) / 1024;
}
BENCHMARK(BM_UndoMemoryOf500Steps)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vantorel
