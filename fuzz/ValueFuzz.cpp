// libFuzzer target that changes the VALUES of schools that read (counts, limits, links between
// records, places of lessons and duties, locks, busy marks), not their bytes: it starts from a
// seed file, the sample school or a generated school, changes values as the input says, writes
// the school with the real writer and reads it back with the real reader. Whatever reads, and
// whatever the data check then passes, every job of the program must take without a crash, a
// sanitizer report or an internal error: check, run, improve, compact, substitute duties, the
// workbook and its .xlsx, the three printouts and the exchange export.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzBytes.h"
#include "NullPrintDevice.h"
#include "SeededSave.h"
#include "ValueMutations.h"
#include "base/FileBytes.h"
#include "base/InternalError.h"
#include "cover/BackupsRecursion.h"
#include "engine/Compaction.h"
#include "engine/Improve.h"
#include "exchange/ExchangeExport.h"
#include "generator/SchoolGenerator.h"
#include "model/Element.h"
#include "platform/XlsxConverter.h"
#include "reports/Statistics.h"
#include "reports/TimetableWorkbook.h"
#include "reports/print/PrintJob.h"
#include "school/School.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// A whole run (and the improvement pass) is a search; beyond this many sessions one element is
// run instead, so that one input stays within the fuzzer's time.
constexpr int kMostSessionsToRunAll = 60;
constexpr int kMostMutations = 24;


[[noreturn]] void Finding(const char* job, const std::exception& error) {
  std::fprintf(stderr, "value fuzz: %s stopped: %s\n", job, error.what());
  std::abort();
}

// The schools the changes start from: the seed files, the sample school and generated schools.
struct TBases {
  std::vector<std::string> files;
  fs::path scratch;
};

TBases& Bases() {
  static TBases bases = [] {
    TBases b;
    const fs::path source = VANTOREL_SOURCE_DIR;
    std::vector<fs::path> paths{source / "data" / "sample-school.vtr"};
    for (const auto& entry : fs::directory_iterator(source / "fuzz" / "seeds")) paths.push_back(entry.path());
    for (const fs::path& path : paths) {
      TFileBytes file = ReadWholeFile(path, 1 << 20);
      if (file.ok()) b.files.push_back(std::move(file.bytes));
    }
    b.scratch = fs::temp_directory_path() / ("vantorel-value-fuzz-" + std::to_string(getpid()));
    fs::create_directories(b.scratch);
    // Removed at the end of the run; the path outlives the bases, which are destroyed first.
    static const fs::path* scratch = new fs::path(b.scratch);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(*scratch, ignored);
    });
    return b;
  }();
  return bases;
}

bool LoadBase(TFuzzBytes& in) {
  tSchool& school = School();
  const uint8_t choice = in.Byte();
  const auto& files = Bases().files;
  if (choice % 2 == 0 && !files.empty()) {
    return school.LoadFromBytes(files[(choice / 2) % files.size()]) == TLoadResult::Loaded;
  }
  // A small generated school of the input's shape.
  TSchoolShape shape;
  shape.sections = 1 + in.Index(6);
  shape.sectionsPerGrade = 1 + in.Index(3);
  shape.dayCount = 1 + in.Index(6);
  shape.dayLen = 1 + in.Index(11);
  shape.maxSessionLen = in.Index(4);
  shape.distribution = in.Index(2);
  shape.unavailablePerTeacher = in.Index(3);
  shape.seed = in.Byte();
  school.Empty();
  GenerateSchool(shape, school);
  return true;
}

void Schedule(TFuzzBytes& in) {
  tSchool& school = School();
  const bool passed = school.DataOk();
  try {
    if (passed) {
      if (school.HourCount() <= kMostSessionsToRunAll) {
        school.RunAll();
      } else if (school.ElementCount() > 0) {
        school.RunElement(school.GetElement(in.Index(school.ElementCount())));
      }
      school.CheckMatch();
    }
  } catch (const std::exception& error) {
    Finding("run", error);
  }
  try {
    if (school.HourCount() <= kMostSessionsToRunAll) ImproveTimetable();
  } catch (const std::exception& error) {
    Finding("improve", error);
  }
  try {
    TCompactionOptions options;
    options.seconds = 30;  // the patience ends it long before
    options.patience = 200;
    (void)CompactTimetable(options);
  } catch (const std::exception& error) {
    Finding("compact", error);
  }
  try {
    std::string message;
    AssignAllBackups(message);
  } catch (const std::exception& error) {
    Finding("backups", error);
  }
}

void Report(TFuzzBytes& in) {
  tSchool& school = School();
  const uint8_t choices = in.Byte();
  try {
    TWorkbookOptions options;
    options.ShowTiming = (choices & 1) != 0;
    options.HideBreaks = (choices & 2) != 0;
    options.LeftToRight = (choices & 4) != 0;
    options.ShowTeacher = (choices & 8) != 0;
    school.CleanBackups();
    TTimetableWorkbook workbook(options);
    workbook.Build();
    const fs::path xml = Bases().scratch / "workbook.xml";
    workbook.Book().save(xml);
    std::string error;
    if (!ConvertToXlsx(xml, Bases().scratch / "workbook.xlsx", &error)) {
      std::fprintf(stderr, "value fuzz: the .xlsx refused the workbook: %s\n", error.c_str());
      std::abort();
    }
  } catch (const TInternalError& error) {
    // A bell schedule with intervals other than periods and breaks has no columns in the workbook:
    // the workbook's own refusal, which the person is shown.
    const std::string_view text = error.what();
    if (text != "P_error: unaccepted interval type." && text != "P_error: not accepted interval type.")
      Finding("workbook", error);
  } catch (const std::exception& error) {
    Finding("workbook", error);
  }
  for (const TPrintKind kind :
       {TPrintKind::TeacherTimetables, TPrintKind::SectionTimetables, TPrintKind::SchoolTimetable}) {
    try {
      TNullPrintDevice device((choices & 16) != 0);
      (void)PrintKind(kind, device);
    } catch (const std::exception& error) {
      Finding("print", error);
    }
  }
  try {
    (void)ExchangeExportText();
  } catch (const TInternalError& error) {
    // A placed lesson of several teachers has no one teacher for the document: the export's own
    // refusal, which the person is shown.
    if (std::string_view(error.what()) != "P_error: THour.getTeacher.") Finding("export", error);
  } catch (const std::exception& error) {
    Finding("export", error);
  }
  try {
    TStatisticsTree tree;
    BuildStatisticsTree(tree);
    (void)RenderStatisticsTree(tree);
  } catch (const std::exception& error) {
    Finding("statistics", error);
  }
}

}  // namespace
}  // namespace vantorel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  // No port is installed: the core's own stand-in answers every box as nobody would (OK, Cancel,
  // No, Stop) and shows nothing.
  TFuzzBytes in(data, size);
  tSchool& school = School();
  if (!LoadBase(in)) return 0;
  MutateValues(in, school, kMostMutations);
  // Written and read as a file is: from here on only what the reader accepts goes on.
  if (school.LoadFromBytes(SeededSave(school)) != TLoadResult::Loaded) return 0;
  TFuzzBytes jobs(data, size);  // the jobs' own choices come from the same input
  Schedule(jobs);
  Report(jobs);
  // What the jobs left must be written and read back.
  if (school.LoadFromBytes(SeededSave(school)) != TLoadResult::Loaded) std::abort();
  return 0;
}
