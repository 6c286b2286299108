// The printed timetables from the command line, as a PDF file. Painting text needs Qt's GUI
// library (fonts, Arabic shaping); no display is needed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "qt/print/GuiSession.h"
#include "qt/print/PdfPrintDevice.h"
#include "reports/print/PrintJob.h"

namespace vantorel::cli {

namespace {

TPrintKind ChosenKind(const CliArgs& args) {
  const struct {
    const char* flag;
    TPrintKind kind;
  } kinds[] = {{"--teachers", TPrintKind::TeacherTimetables},
               {"--sections", TPrintKind::SectionTimetables},
               {"--school", TPrintKind::SchoolTimetable},
               {"--rooms", TPrintKind::RoomTimetables}};
  int chosen = 0;
  TPrintKind kind = TPrintKind::TeacherTimetables;
  for (const auto& k : kinds) {
    if (!args.Flag(k.flag)) continue;
    ++chosen;
    kind = k.kind;
  }
  if (chosen != 1) throw CliUsageError("print takes one of --teachers, --sections, --school and --rooms");
  return kind;
}

}  // namespace

int RunPrint(const CliArgs& args) {
  const TPrintKind kind = ChosenKind(args);
  const std::filesystem::path pdfPath = args.RequiredValue("-o");
  const TPdfChoices choices{args.Flag("--landscape"), args.Number("--from"), args.Number("--to")};
  const TPrintOptions options{.showSubject = false, .showRooms = args.Flag("--show-rooms")};
  if (!LoadSchoolFile(args)) return kExitFile;
  return PrintToPdf(pdfPath, choices,
                    [kind, options](TPrintDevice& device) { return PrintKind(kind, device, options); });
}

int PrintToPdf(const std::filesystem::path& pdfPath, const TPdfChoices& choices,
               const std::function<TPrintResult(TPrintDevice&)>& print) {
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
    result = print(device);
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
