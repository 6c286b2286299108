// How long the printed timetables take to lay out and draw into a PDF file (Qt's painter, Arabic
// shaping included) on a scheduled synthetic school of 66 sections and 154 teachers.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSchools.h"
#include "generator/SchoolGenerator.h"
#include "model/Subject.h"
#include "reports/print/PrintJob.h"
#include "school/School.h"
#include "qt/print/GuiSession.h"
#include "qt/print/PdfPrintDevice.h"

namespace vantorel {
namespace {

void BM_PrintPdf(benchmark::State& state) {
  const auto kind = static_cast<TPrintKind>(state.range(0));
  TSchoolShape shape;
  shape.sections = 66;
  bench::MakeScheduledSchool(shape);
  TGuiSession gui;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-print-bench.pdf";
  int pages = 0;
  for (auto _ : state) {
    TPdfPrintDevice device(QString::fromStdString(file.string()), {});
    if (PrintKind(kind, device) != TPrintResult::Printed) state.SkipWithError("not printed");
    pages = device.PagesPrinted();
  }
  state.counters["teachers"] = School().TeacherCount();
  state.counters["pages"] = pages;
  state.counters["pdf_KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e3;
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrintPdf)
    ->ArgName("kind")
    ->Arg(static_cast<int>(TPrintKind::TeacherTimetables))
    ->Arg(static_cast<int>(TPrintKind::SectionTimetables))
    ->Arg(static_cast<int>(TPrintKind::SchoolTimetable))
    ->Unit(benchmark::kMillisecond);

// The sections' timetables when one subject's name runs to thousands of characters: every cell
// of that subject cuts the name to its width.
void BM_PrintLongSubjectName(benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = 66;
  ResetSchool();
  GenerateSchool(shape, School());
  std::string name;
  while (static_cast<int64_t>(name.size()) < 2 * state.range(0)) name += "ع";
  School().subjects()[0]->SetName(name);
  School().DataOk();
  School().RunAll();
  TGuiSession gui;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-print-long-bench.pdf";
  for (auto _ : state) {
    TPdfPrintDevice device(QString::fromStdString(file.string()), {});
    if (PrintKind(TPrintKind::SectionTimetables, device) != TPrintResult::Printed) state.SkipWithError("not printed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrintLongSubjectName)->ArgName("characters")->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
