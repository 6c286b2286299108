#include "app/cli/SheetCommands.h"

#include <cstdio>
#include <filesystem>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "importers/FetImport.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "model/Globals.h"
#include "school/School.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

namespace {

int Refused(const fs::path& source, const TImportProblem& problem) {
  std::fprintf(stderr, "vantorel-cli: %s: not imported: %s\n", PathText(source).c_str(), problem.english.c_str());
  return kExitFile;
}

void PrintCounts() {
  tSchool& school = School();
  std::printf("subjects: %d\ngrades: %d\nsections: %d\nteachers: %d\nassignments: %d\nperiods: %d\nplaced: %d\n",
              school.SubjectCount(), school.GradeCount(), school.SectionCount(), school.TeacherCount(),
              school.ElementCount(), school.TotalPeriodCount(), school.DonePeriodCount());
}

}  // namespace

int RunSheetExport(const CliArgs& args) {
  const fs::path out = args.RequiredValue("-o");
  const bool empty = args.Flag("--empty");
  if (empty && !args.Positional().empty()) throw CliUsageError("--empty writes the template: give no FILE");
  if (!empty && !LoadSchoolFile(args)) return kExitFile;
  std::string error;
  const TSheetTables tables = empty ? SchoolBookTemplate() : SchoolBookTables(SchoolBookOfDataSet());
  if (!WriteSheetTables(tables, out, error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(out).c_str(), error.c_str());
    return kExitFile;
  }
  return kExitDone;
}

int RunSheetImport(const CliArgs& args) {
  const fs::path source = args.Required(0, "SCHOOL.xlsx|DIR");
  args.RequiredValue("-o");
  TBookTarget target = TBookTarget::NewDataSet;
  // The data file it goes into first: the workbook's names may point to its records, and every
  // problem of the workbook is told at once, against it.
  if (const auto into = args.Value("--into")) {
    if (!LoadDataFile(*into)) return kExitFile;
    target = TBookTarget::CurrentDataSet;
  }
  TSchoolBook book;
  TImportProblem problem;
  if (!ReadSchoolBookFile(source, target, book, problem)) return Refused(source, problem);
  const TBookApplyResult result = ApplySchoolBook(book, target);
  if (!result.applied) return Refused(source, result.problem);
  PrintCounts();
  return WriteOutputIfAsked(args);
}

int RunImportFet(const CliArgs& args) {
  const fs::path source = args.Required(0, "FILE.fet");
  args.RequiredValue("-o");
  const TFetImportResult result = ImportFetFile(source);
  if (!result.imported) return Refused(source, result.problem);
  if (2 * result.takenPeriods < result.activityPeriods)
    std::fprintf(stderr, "vantorel-cli: only %d of the file's %d activity periods are taken over\n",
                 result.takenPeriods, result.activityPeriods);
  PrintCounts();
  // FET's periods: those of its activities, those taken over, and of those the ones that parts of a
  // class have side by side (one lesson here).
  std::printf("fet periods: %d\ntaken periods: %d\nparallel periods: %d\n", result.activityPeriods, result.takenPeriods,
              result.parallelPeriods);
  // Nothing is left out silently: every kind, with the periods of activities among it.
  for (const TFetDropped& dropped : result.dropped) {
    std::fprintf(stderr, "vantorel-cli: not imported: %d x %s", dropped.count, dropped.english.c_str());
    if (dropped.periods > 0) std::fprintf(stderr, " (%d periods)", dropped.periods);
    if (!dropped.example.empty()) std::fprintf(stderr, ", e.g. %s", dropped.example.c_str());
    std::fprintf(stderr, "\n");
  }
  for (const TFetDropped& kept : result.kept)
    std::fprintf(stderr, "vantorel-cli: kept: %d x %s\n", kept.count, kept.english.c_str());
  return WriteOutputIfAsked(args);
}

}  // namespace vantorel::cli
