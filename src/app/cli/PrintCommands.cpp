// The printed timetables from the command line, as a PDF file. Painting text needs Qt's GUI
// library (fonts, Arabic shaping); no display is needed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "reports/print/PrintJob.h"
#include "ui/print/GuiSession.h"
#include "ui/print/PdfPrintDevice.h"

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
  if (!RemoveOld(pdfPath)) return kExitFile;

  TGuiSession gui;
  TPdfPrintDevice device(QString::fromStdString(PathText(pdfPath)), choices);
  switch (PrintKind(kind, device)) {
    case TPrintResult::Printed:
      std::printf("pdf: %s (%d pages)\n", PathText(pdfPath).c_str(), device.PagesPrinted());
      return kExitDone;
    case TPrintResult::Cancelled:
    case TPrintResult::Refused: return kExitRefused;
    case TPrintResult::Failed: return kExitFile;
  }
  return kExitInternal;
}

}  // namespace vantorel::cli
