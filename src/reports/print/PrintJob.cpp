/*
 * Builds a printout for a kind of report and prints it. PrintReport lays the report out for the
 * device's paper, offers the pages, and repeats both while the paper after the dialog differs from
 * the one the layout used, so the drawn pages match the chosen paper. Refusals and job failures
 * are shown to the person and answered as a TPrintResult.
 */
#include "reports/print/PrintJob.h"

#include <algorithm>
#include <string>

#include "base/ArabicText.h"
#include "base/PersonPort.h"
#include "reports/print/RoomTimetablePrintout.h"
#include "reports/print/SchoolTablePrintout.h"
#include "reports/print/TimetablePrintout.h"

namespace vantorel {

TPrintOptions& PrintOptions() {
  // A function-local static, built on first use, holds one set of options for the whole run.
  static TPrintOptions options;
  return options;
}

std::unique_ptr<TPrintout> MakePrintout(TPrintKind kind, const TPrintOptions& options) {
  using Owners = TTimetablePrintout::Owners;
  switch (kind) {
    case TPrintKind::TeacherTimetables:
      return std::make_unique<TTimetablePrintout>(Owners::Teachers, options.showSubject, options.showRooms);
    case TPrintKind::SectionTimetables:
      // Section timetables never show the subject, whatever showSubject says.
      return std::make_unique<TTimetablePrintout>(Owners::Sections, false, options.showRooms);
    case TPrintKind::SchoolTimetable: return std::make_unique<TSchoolTablePrintout>();
    case TPrintKind::RoomTimetables: return std::make_unique<TRoomTimetablePrintout>();
  }
  return nullptr;
}

TPrintResult PrintReport(TPrintout& printout, TPrintDevice& device) {
  // Portrait once, before the first measuring: setting it on every pass would undo a landscape
  // choice made in the dialog and reopen the dialog forever.
  device.SetPortrait();
  // The date is taken once per job, so every page header carries the same date.
  printout.SetDateText(DateText(device.Today()));
  TPageRange range;
  for (;;) {
    const TPaperSize paper = device.Paper();
    const std::string refusal = printout.Layout(paper, device.Measure());
    if (!refusal.empty()) {
      ShowInfo(refusal, kErrorCaption);
      return TPrintResult::Refused;
    }
    if (printout.PageCount() == 0) {
      ShowInfo("لا يوجد ما يطبع.", kErrorCaption);
      return TPrintResult::Refused;
    }
    // The range is reset to all pages on each pass because the page count can change with the
    // paper.
    range = {1, printout.PageCount()};
    if (!device.ChoosePages(printout.PageCount(), range)) return TPrintResult::Cancelled;
    // Equal paper ends the loop; a changed paper lays the report out again and reopens the dialog.
    if (device.Paper() == paper) break;
  }
  // Clamps the chosen range to 1..PageCount.
  range.from = std::max(range.from, 1);
  range.to = std::min(range.to, printout.PageCount());

  std::string error;
  TPrintCanvas* canvas = device.BeginJob(error);
  if (canvas == nullptr) {
    ShowInfo("تعذر البدء بالطباعة: " + error, kErrorCaption);
    return TPrintResult::Failed;
  }
  for (int page = range.from; page <= range.to; ++page) {
    // A new sheet is started only between pages, since the first page needs none.
    if (page > range.from) canvas->NewPage();
    printout.DrawPage(*canvas, page);
  }
  if (!device.EndJob(error)) {
    ShowInfo("تعذر إتمام الطباعة: " + error, kErrorCaption);
    return TPrintResult::Failed;
  }
  return TPrintResult::Printed;
}

TPrintResult PrintKind(TPrintKind kind, TPrintDevice& device, const TPrintOptions& options) {
  return PrintReport(*MakePrintout(kind, options), device);
}

TPrintResult PrintTeacherTimetables(TPrintDevice& device) { return PrintKind(TPrintKind::TeacherTimetables, device); }

TPrintResult PrintSectionTimetables(TPrintDevice& device) { return PrintKind(TPrintKind::SectionTimetables, device); }

TPrintResult PrintSchoolTimetable(TPrintDevice& device) { return PrintKind(TPrintKind::SchoolTimetable, device); }

}  // namespace vantorel
