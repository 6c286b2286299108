#pragma once
// Printing a report: its pages for the chosen paper, the page-range dialog, and the job.
#include <memory>

#include "reports/print/PrintDevice.h"
#include "reports/print/Printout.h"

namespace vantorel {

// The print window's choices, in its order; the rooms' timetables only for a school with rooms.
enum class TPrintKind { TeacherTimetables = 0, SectionTimetables = 1, SchoolTimetable = 2, RoomTimetables = 3 };

// The print window's choices beside the kind.
struct TPrintOptions {
  bool showSubject = false;  // teachers' timetables name the subject beside the section
  bool showRooms = false;    // teachers' and sections' timetables name each lesson's room
};

// The options the person chose last in the print window; they last for the whole run of the program.
TPrintOptions& PrintOptions();

std::unique_ptr<TPrintout> MakePrintout(TPrintKind kind, const TPrintOptions& options = {});

enum class TPrintResult {
  Printed,
  Cancelled,  // the person cancelled the page dialog
  Refused,    // the paper cannot take the report, or there is nothing to print; the person was told
  Failed,     // the printer or file could not be opened or finished; the person was told
};

// Lays the report out for the device's paper (portrait at first), offers its pages, and lays it
// out and offers them again for as long as the person changes the paper in the dialog; then prints
// the chosen pages. Problems go to the person port.
TPrintResult PrintReport(TPrintout& printout, TPrintDevice& device);

TPrintResult PrintTeacherTimetables(TPrintDevice& device);
TPrintResult PrintSectionTimetables(TPrintDevice& device);
TPrintResult PrintSchoolTimetable(TPrintDevice& device);
TPrintResult PrintKind(TPrintKind kind, TPrintDevice& device, const TPrintOptions& options = {});

}  // namespace vantorel
