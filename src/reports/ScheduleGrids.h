#pragma once
// What the schedules window shows, composed from the grids of the data set without any toolkit:
// the cells of a teacher's, a section's, a room's and the whole school's timetable with the session
// or duty each cell carries, the remaining lessons, and the warnings. The window draws these as they
// are.
#include <string>
#include <vector>

#include "model/StateValue.h"
#include "model/VtSet.h"

namespace vantorel {

class TBackupHour;
class tElement;
class tHour;
class tRoom;
class tSection;
class tTeacher;

struct TScheduleCell {
  std::string text;
  // A second line under the text: the lesson's room on a teacher's or a section's grid (empty in a
  // school without rooms), the teachers on a room's grid.
  std::string detail;
  const tHour* session = nullptr;
  const TBackupHour* duty = nullptr;
  const tTeacher* teacher = nullptr;  // the school page's teacher columns
  tStateValue state = tStateValue::spc;
  bool heading = false;
  // A room's grid: the room cannot be used at this period.
  bool unavailable = false;
  int day = 0;     // 0 on heading cells
  int period = 0;  // 0 on heading cells

  // Drawn in red: every teacher of the period is busy.
  bool Alarm() const { return session == nullptr && duty == nullptr && text == "الكُل مشغول"; }
  // Both carry something and it is the same assignment (two sessions of one element) or duties on
  // the same day: such cells light up together when one is current.
  bool LinkedWith(const TScheduleCell& other) const;
};

struct TScheduleGrid {
  int rows = 0;
  int columns = 0;
  int fixedRows = 1;
  int fixedColumns = 1;
  std::vector<TScheduleCell> cells;  // row by row

  TScheduleCell& At(int row, int column) { return cells[static_cast<size_t>(row * columns + column)]; }
  const TScheduleCell& At(int row, int column) const { return cells[static_cast<size_t>(row * columns + column)]; }
  void Resize(int rowCount, int columnCount);
};

// Rows: a heading row and one per school day; columns: a heading column and one per period of the
// longest day. Cells: the session's section text, a duty "احتياط", or the state text.
TScheduleGrid TeacherGrid(const tTeacher& teacher);
// The same for a section over its own day length, with the sessions' subject texts.
TScheduleGrid SectionGrid(const tSection& section);
// The same rows and columns as a teacher's grid for a room: each cell with the placed lesson held in
// the room then (its sections and subject, its teachers as the detail), or "غير متاحة" where the
// room cannot be used.
TScheduleGrid RoomGrid(const tRoom& room);
// Three heading rows (day, period, duty count per period) and three heading columns (number, name,
// duty count), one row per teacher of the set in list order.
TScheduleGrid SchoolGrid(const TVtSet& teacherSet);

// The teachers shown on the school page: all when no section is selected, otherwise the teachers
// of the selected sections' assignments.
TVtSet BuildTeacherSet(const TVtSet& selectedSections);

// The assignments of the teacher (section) with lessons still to place, in list order.
std::vector<tElement*> RemainingElementsOf(const tTeacher& teacher);
std::vector<tElement*> RemainingElementsOf(const tSection& section);

// The teacher has fewer usable periods than the weekly load.
bool BusyWarningRaised(const tTeacher& teacher);
// Usable periods of the section minus its weekly periods: above 0 too many open, below 0 too few.
int SectionBalance(const tSection& section);

// The hint of a cell without a session, by its state; empty for the others.
std::string StateHint(tStateValue state);
// The hint of a cell holding a session: on the teachers page names the section, on the sections
// page the teachers; both name the lesson's room when it has one.
std::string SessionHintForTeacher(const tHour& session, int day, int period);
std::string SessionHintForSection(const tHour& session, int day, int period);
// The names of the session's teachers, separated by spaces.
std::string SessionTeacherNames(const tHour& session);

}  // namespace vantorel
