// The timetable workbook from the command line: the XML spreadsheet document, and the .xlsx made
// from it when asked.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "platform/XlsxConverter.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"

namespace vantorel::cli {

namespace {

// The converter writes into a file of a new name beside the workbook, which then replaces the
// previous workbook only once it is complete: a failed conversion loses nothing.
bool ConvertThroughTemporary(const std::filesystem::path& xmlPath, const std::filesystem::path& xlsxPath,
                             std::string& error) {
  const std::filesystem::path temporary = CreateTemporaryBeside(xlsxPath, &error);
  if (temporary.empty()) return false;
  if (!ConvertToXlsx(xmlPath, temporary, &error)) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return ReplaceWithTemporary(temporary, xlsxPath, &error);
}

}  // namespace

int RunWorkbook(const CliArgs& args) {
  const std::filesystem::path xmlPath = args.RequiredValue("-o");
  const std::optional<std::string> xlsxPath = args.Value("--xlsx");
  if (!LoadSchoolFile(args)) return kExitFile;

  TWorkbookOptions& options = WorkbookOptions();
  options.ShowTiming = args.Flag("--show-timing");
  options.HideBreaks = args.Flag("--hide-breaks");
  options.LeftToRight = args.Flag("--left-to-right");
  options.ShowTeacher = args.Flag("--show-teacher");

  School().CleanBackups();
  // The document is written through a temporary file: a failure leaves the previous workbook.
  if (!CreateTimetableWorkbook(xmlPath)) return kExitFile;
  std::printf("workbook: %s\n", PathText(xmlPath).c_str());
  if (!xlsxPath) return kExitDone;

  std::string error;
  if (!ConvertThroughTemporary(xmlPath, *xlsxPath, error)) {
    if (!error.empty()) std::fprintf(stderr, "vantorel-cli: %s: %s\n", xlsxPath->c_str(), error.c_str());
    return kExitFile;
  }
  std::printf("xlsx: %s\n", xlsxPath->c_str());
  return kExitDone;
}

}  // namespace vantorel::cli
