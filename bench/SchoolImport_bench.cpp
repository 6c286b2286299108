// How long bringing a school in takes: the school workbook of a generated 60-section school (read
// from .xlsx and built into a new data set), and the largest of FET's example files that imports
// (read, mapped and built), where Debian's fet-data is installed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "base/FileBytes.h"
#include "generator/SchoolGenerator.h"
#include "importers/FetImport.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "school/School.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

void BM_SheetImport(benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = static_cast<int>(state.range(0));
  ResetSchool();
  GenerateSchool(shape, School());
  const fs::path file = fs::temp_directory_path() / "vantorel-bench-school.xlsx";
  std::string error;
  if (!WriteSheetTables(SchoolBookTables(SchoolBookOfDataSet()), file, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    TSchoolBook book;
    TImportProblem problem;
    if (!ReadSchoolBookFile(file, book, problem) || !ApplySchoolBook(book, TBookTarget::NewDataSet).applied) {
      state.SkipWithError("the workbook did not import");
      break;
    }
  }
  state.counters["xlsx_kB"] = static_cast<double>(fs::file_size(file)) / 1e3;
  state.counters["periods"] = School().TotalPeriodCount();
  fs::remove(file);
}
BENCHMARK(BM_SheetImport)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

// The largest example file that imports (larger ones are refused for their week at once).
std::string LargestImportingFetExample() {
  const fs::path examples = "/usr/share/doc/fet-data/examples";
  std::error_code ec;
  if (!fs::is_directory(examples, ec)) return {};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(examples))
    if (entry.path().extension() == ".fet") files.push_back(entry.path());
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return fs::file_size(a) > fs::file_size(b); });
  for (const fs::path& file : files) {
    const TFileBytes read = ReadWholeFile(file, 64u << 20);
    if (read.ok() && ImportFetText(read.bytes).imported) return read.bytes;
  }
  return {};
}

void BM_FetImportLargest(benchmark::State& state) {
  ResetSchool();
  const std::string xml = LargestImportingFetExample();
  if (xml.empty()) {
    state.SkipWithError("fet-data is not installed");
    return;
  }
  for (auto _ : state) {
    if (!ImportFetText(xml).imported) {
      state.SkipWithError("the file did not import");
      break;
    }
  }
  state.counters["file_MB"] = static_cast<double>(xml.size()) / 1e6;
  state.counters["periods"] = School().TotalPeriodCount();
}
BENCHMARK(BM_FetImportLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel
