// The timetable workbook from the command line: the XML spreadsheet document, and the .xlsx made
// from it when asked.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "platform/XlsxConverter.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"

namespace vantorel::cli {

int RunWorkbook(const CliArgs& args) {
  const std::filesystem::path xmlPath = args.RequiredValue("-o");
  const std::optional<std::string> xlsxPath = args.Value("--xlsx");
  if (!LoadSchoolFile(args)) return kExitFile;

  TWorkbookOptions& options = WorkbookOptions();
  options.ShowTiming = args.Flag("--show-timing");
  options.HideBreaks = args.Flag("--hide-breaks");
  options.LeftToRight = args.Flag("--left-to-right");
  options.ShowTeacher = args.Flag("--show-teacher");
  options.ShowRooms = args.Flag("--show-rooms");

  School().CleanBackups();
  // The document is written through a temporary file: a failure leaves the previous workbook.
  if (!CreateTimetableWorkbook(xmlPath)) return kExitFile;
  std::printf("workbook: %s\n", PathText(xmlPath).c_str());
  if (!xlsxPath) return kExitDone;

  std::string error;
  // The converter replaces the previous workbook only with a complete one.
  if (!ConvertToXlsx(xmlPath, *xlsxPath, &error)) {
    if (!error.empty()) std::fprintf(stderr, "vantorel-cli: %s: %s\n", xlsxPath->c_str(), error.c_str());
    return kExitFile;
  }
  std::printf("xlsx: %s\n", xlsxPath->c_str());
  return kExitDone;
}

}  // namespace vantorel::cli
