// How long bringing a school in takes: the school workbook of a generated 60-section school (read
// from .xlsx and built into a new data set) and the memory it takes, a workbook of very many
// teachers, and the largest of FET's example files that imports (read, mapped and built), where
// Debian's fet-data is installed.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The school workbook of a generated school of that many sections, as an .xlsx file; empty (the
// benchmark told) when it cannot be written.
fs::path GeneratedWorkbook(int sections, benchmark::State& state) {
  TSchoolShape shape;
  shape.sections = sections;
  ResetSchool();
  GenerateSchool(shape, School());
  const fs::path file = fs::temp_directory_path() / ("vantorel-bench-school-" + std::to_string(sections) + ".xlsx");
  std::string error;
  if (WriteSheetTables(SchoolBookTables(SchoolBookOfDataSet()), file, error)) return file;
  state.SkipWithError(error.c_str());
  return {};
}

void BM_SheetImport(benchmark::State& state) {
  const fs::path file = GeneratedWorkbook(static_cast<int>(state.range(0)), state);
  if (file.empty()) return;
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

// The most the import of the 60-section workbook holds: the largest resident size of a child
// process that reads and builds it once, less what the benchmark held before it forked.
void BM_SheetImportMemory(benchmark::State& state) {
  const fs::path file = GeneratedWorkbook(60, state);
  if (file.empty()) return;
  ResetSchool();
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  long peakKiB = 0;
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      TSchoolBook book;
      TImportProblem problem;
      _exit(ReadSchoolBookFile(file, book, problem) && ApplySchoolBook(book, TBookTarget::NewDataSet).applied ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the workbook did not import");
      break;
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    peakKiB = children.ru_maxrss;
  }
  state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024;
  state.counters["held_before_MB"] = static_cast<double>(before.ru_maxrss) / 1024;
  fs::remove(file);
}
BENCHMARK(BM_SheetImportMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Many teachers, each with a subject and no load of his own: the work must grow with the rows, not
// with their square (each teacher once walked every link and every assignment).
void BM_SheetImportTeachers(benchmark::State& state) {
  TSheetTables tables = SchoolBookTemplate();
  for (TSheetTable& table : tables) {
    if (table.name != "بيانات المعلمين") continue;
    std::vector<std::string> row = table.rows.at(1);
    row.at(1).clear();  // no load: the teacher takes his assignments'
    for (long n = 1; n < state.range(0); ++n) {
      row.at(0) = "معلم " + std::to_string(n);
      table.rows.push_back(row);
    }
  }
  for (auto _ : state) {
    ResetSchool();
    if (!ApplySchoolBook(ReadSchoolBook(tables), TBookTarget::NewDataSet).applied) {
      state.SkipWithError("the workbook did not import");
      break;
    }
  }
  state.counters["teachers"] = School().TeacherCount();
}
BENCHMARK(BM_SheetImportTeachers)->Arg(8000)->Arg(16000)->Arg(32000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
