// The printed timetables from the command line, as a PDF file. Painting text needs Qt's GUI
// library (fonts, Arabic shaping); no display is needed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "reports/print/PrintJob.h"
#include "qt/print/GuiSession.h"
#include "qt/print/PdfPrintDevice.h"

namespace vantorel::cli {

namespace {

TPrintKind ChosenKind(const CliArgs& args) {
  const int chosen =
      (args.Flag("--teachers") ? 1 : 0) + (args.Flag("--sections") ? 1 : 0) + (args.Flag("--school") ? 1 : 0);
  if (chosen != 1) throw CliUsageError("print takes one of --teachers, --sections and --school");
  if (args.Flag("--teachers")) return TPrintKind::TeacherTimetables;
  return args.Flag("--sections") ? TPrintKind::SectionTimetables : TPrintKind::SchoolTimetable;
}

}  // namespace

int RunPrint(const CliArgs& args) {
  const TPrintKind kind = ChosenKind(args);
  const std::filesystem::path pdfPath = args.RequiredValue("-o");
  const TPdfChoices choices{args.Flag("--landscape"), args.Number("--from"), args.Number("--to")};
  if (!LoadSchoolFile(args)) return kExitFile;

  // The pages go into a new file beside OUT.pdf, which replaces it only when complete: a refused or
  // failed printout leaves the previous file as it was.
  std::string error;
  const std::filesystem::path temporary = CreateTemporaryBeside(pdfPath, &error);
  if (temporary.empty()) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(pdfPath).c_str(), error.c_str());
    return kExitFile;
  }
  TGuiSession gui;
  TPrintResult result = TPrintResult::Failed;
  int pages = 0;
  {
    TPdfPrintDevice device(QString::fromStdString(PathText(temporary)), choices,
                           QString::fromStdString(PathText(pdfPath)));
    result = PrintKind(kind, device);
    pages = device.PagesPrinted();
  }  // the writer lets go of its file here
  if (result != TPrintResult::Printed) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return result == TPrintResult::Failed ? kExitFile : kExitRefused;
  }
  if (!ReplaceWithTemporary(temporary, pdfPath, &error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(pdfPath).c_str(), error.c_str());
    return kExitFile;
  }
  std::printf("pdf: %s (%d pages)\n", PathText(pdfPath).c_str(), pages);
  return kExitDone;
}

}  // namespace vantorel::cli
