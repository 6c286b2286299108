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
    if (!ReadSchoolBookFile(file, TBookTarget::NewDataSet, book, problem) || !ApplySchoolBook(book, TBookTarget::NewDataSet).applied) {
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
      _exit(ReadSchoolBookFile(file, TBookTarget::NewDataSet, book, problem) && ApplySchoolBook(book, TBookTarget::NewDataSet).applied ? 0 : 1);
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
    TProblemList problems;
    const TSchoolBook book = ReadSchoolBook(tables, problems);
    if (!ApplySchoolBook(book, TBookTarget::NewDataSet, problems).applied) {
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

// A FET file of `copies` times one school of 40 classes (4 years of 10 groups, each split into two
// subgroups for one subject side by side) with 30 periods each: every kind the reader maps.
std::string GeneratedFet(int copies) {
  std::string xml = "<fet><Days_List>";
  for (int d = 1; d <= 5; ++d) xml += "<Day><Name>D" + std::to_string(d) + "</Name></Day>";
  xml += "</Days_List><Hours_List>";
  for (int h = 1; h <= 7; ++h) xml += "<Hour><Name>H" + std::to_string(h) + "</Name></Hour>";
  xml += "</Hours_List><Subjects_List>";
  for (int s = 1; s <= 8; ++s) xml += "<Subject><Name>S" + std::to_string(s) + "</Name></Subject>";
  std::string teachers, students, activities;
  int id = 0;
  const auto activity = [&](const std::string& teacher, int subject, const std::string& set, int duration) {
    activities += "<Activity><Teacher>" + teacher + "</Teacher><Subject>S" + std::to_string(subject) +
                  "</Subject><Students>" + set + "</Students><Duration>" + std::to_string(duration) +
                  "</Duration><Id>" + std::to_string(++id) + "</Id><Active>true</Active></Activity>";
  };
  for (int c = 0; c < copies; ++c) {
    const std::string school = "C" + std::to_string(c) + "-";
    for (int t = 1; t <= 45; ++t) teachers += "<Teacher><Name>" + school + "T" + std::to_string(t) + "</Name></Teacher>";
    for (int y = 1; y <= 4; ++y) {
      const std::string year = school + "Y" + std::to_string(y);
      students += "<Year><Name>" + year + "</Name>";
      for (int g = 1; g <= 10; ++g) {
        const std::string group = year + "G" + std::to_string(g);
        students += "<Group><Name>" + group + "</Name><Subgroup><Name>" + group + "a</Name></Subgroup><Subgroup><Name>" +
                    group + "b</Name></Subgroup></Group>";
        const auto teacher = [&](int n) { return school + "T" + std::to_string((y * 7 + g * 3 + n) % 45 + 1); };
        for (int s = 1; s <= 7; ++s)
          for (int k = 0; k < 2; ++k) activity(teacher(s), s, group, 2);
        activity(teacher(8), 8, group + "a", 2);
        activity(teacher(9), 8, group + "b", 2);
      }
      students += "</Year>";
    }
  }
  return xml + "</Subjects_List><Teachers_List>" + teachers + "</Teachers_List><Students_List>" + students +
         "</Students_List><Activities_List>" + activities + "</Activities_List></fet>";
}

// Reading grows with the file: 1, 4 and 16 times the school.
void BM_FetReadGrowth(benchmark::State& state) {
  const std::string xml = GeneratedFet(static_cast<int>(state.range(0)));
  int assignments = 0;
  for (auto _ : state) assignments = static_cast<int>(ReadFetBook(xml).book.assignments.size());
  state.counters["file_MB"] = static_cast<double>(xml.size()) / 1e6;
  state.counters["assignments"] = assignments;
}
BENCHMARK(BM_FetReadGrowth)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The whole import, the data set built too.
void BM_FetImportGrowth(benchmark::State& state) {
  ResetSchool();
  const std::string xml = GeneratedFet(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!ImportFetText(xml).imported) {
      state.SkipWithError("the file did not import");
      break;
    }
  }
  state.counters["periods"] = School().TotalPeriodCount();
}
BENCHMARK(BM_FetImportGrowth)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
// The same at fixed counts of imports, for counting instructions under callgrind, which the load of
// the machine does not disturb: two counts' difference is the cost of the extra imports alone
// (docs/performance.md).
BENCHMARK(BM_FetImportGrowth)->Name("FetImportCount")->Arg(1)->Iterations(32);
BENCHMARK(BM_FetImportGrowth)->Name("FetImportCount")->Arg(1)->Iterations(64);
BENCHMARK(BM_FetImportGrowth)->Name("FetImportCount")->Arg(16)->Iterations(2);
BENCHMARK(BM_FetImportGrowth)->Name("FetImportCount")->Arg(16)->Iterations(4);

}  // namespace
}  // namespace vantorel
