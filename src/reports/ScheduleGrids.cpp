/*
 * Builds the timetable grids the schedules window draws, plus the hint texts for their cells.
 * WeekGrid lays out the heading row and column and stamps each body cell with its day and period.
 * DayPeriodGrid then fills those cells from a teacher's or section's timetable, and TeacherGrid,
 * SectionGrid and RoomGrid add their own texts on top. SchoolGrid instead puts one row per teacher
 * of a set under three heading rows, with a column for each day and period pair. Duties are read
 * from School().Backups() only after CleanBackups() has run, and teacher indices of 256 or more
 * are left out of the sets and rows.
 */
#include "reports/ScheduleGrids.h"

#include <algorithm>

#include "base/Utils.h"
#include "cover/RoomUse.h"
#include "model/BackupCounts.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/StateText.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

constexpr const char* kDutyText = "احتياط";
constexpr const char* kUnavailableText = "غير متاحة";

// Passes the school's first day so that the name follows the school's own order of weekdays.
std::string DayName(int day) { return WeekdayName(day, School().SchoolRec().FirstDay()); }

// Both sizes are capped by kMaxDays and kMaxPeriods, so no grid grows past those limits whatever
// the data hold.
int WeekDays() { return std::min(School().DayCount(), kMaxDays); }
int LongestDay() { return std::min(School().DayLen(), kMaxPeriods); }

// The day rows and period columns of a week's grid with their headings; the cells know their day
// and period and carry nothing yet.
template <class DayHeading>
TScheduleGrid WeekGrid(int periods, DayHeading dayHeading) {
  TScheduleGrid grid;
  // One extra row and one extra column hold the headings: 5 days of 7 periods give a 6 by 8 grid,
  // with cell (0,0) as the blank corner.
  grid.Resize(WeekDays() + 1, periods + 1);
  for (int p = 1; p <= periods; ++p) {
    grid.At(0, p).text = std::to_string(p);
    grid.At(0, p).heading = true;
  }
  for (int d = 1; d <= WeekDays(); ++d) {
    grid.At(d, 0).text = dayHeading(d);
    grid.At(d, 0).heading = true;
    // Only body cells get a day and period; heading cells keep 0, which is how SpokenCellText
    // tells a heading apart.
    for (int p = 1; p <= periods; ++p) {
      grid.At(d, p).day = d;
      grid.At(d, p).period = p;
    }
  }
  grid.At(0, 0).heading = true;
  return grid;
}

// A teacher's or a section's grid: each cell with the session or the state of the timetable, and
// the session's room, when it has one, as the detail.
template <class DayHeading>
TScheduleGrid DayPeriodGrid(const tTimeTable& table, int periods, DayHeading dayHeading) {
  TScheduleGrid grid = WeekGrid(periods, dayHeading);
  for (TScheduleCell& cell : grid.cells) {
    if (cell.heading) continue;
    cell.state = table.GetState(cell.day, cell.period);
    cell.session = table.GetSessionTbl(cell.day, cell.period);
    // A free cell shows its state text. A session cell keeps its text empty here for the caller to
    // fill, and gets the room's short name as its detail only when the session has a room.
    if (cell.session == nullptr) {
      cell.text = StateText(cell.state);
    } else if (const tRoom* room = cell.session->Room()) {
      cell.detail = room->ShortName();
    }
  }
  return grid;
}

// Duties outside the drawn days or periods are skipped rather than indexing past the cells;
// `periods` is the grid's period count, without the heading column.
bool InsideGrid(const TBackupHour& duty, int periods) {
  return duty.DayNo() >= 1 && duty.DayNo() <= WeekDays() && duty.PeriodNo() >= 1 && duty.PeriodNo() <= periods;
}

std::string SubjectName(const tHour& session) {
  return session.Subject() != nullptr ? session.Subject()->name() : std::string();
}

// ", القاعة: ..." when the session has a room; nothing otherwise, as in a school without rooms.
std::string RoomHint(const tHour& session) {
  return session.Room() != nullptr ? ", القاعة: " + session.Room()->name() : std::string();
}

}  // namespace

bool TScheduleCell::LinkedWith(const TScheduleCell& other) const {
  // Two sessions are linked when they share an element, and two duties when they share a day; a
  // session and a duty are never linked.
  if (session != nullptr && other.session != nullptr) return session->Element() == other.session->Element();
  if (duty != nullptr && other.duty != nullptr) return duty->DayNo() == other.duty->DayNo();
  return false;
}

void TScheduleGrid::Resize(int rowCount, int columnCount) {
  rows = rowCount;
  columns = columnCount;
  // Every cell is reset to its default, so a resize discards all earlier content.
  cells.assign(static_cast<size_t>(rows * columns), TScheduleCell{});
}

TScheduleGrid TeacherGrid(const tTeacher& teacher) {
  TScheduleGrid grid = DayPeriodGrid(teacher, LongestDay(),
                                     [&](int d) { return DayName(d) + " " + std::to_string(teacher.MaxOnDay(d)); });
  for (TScheduleCell& cell : grid.cells)
    if (cell.session != nullptr) cell.text = cell.session->InfoSection();
  School().CleanBackups();
  const auto& duties = School().Backups();
  // The list is walked from last to first, and a cell already holding a session or a duty is
  // skipped, so when two duties fall on one cell the later one in the list is the one shown.
  for (int i = duties.Count() - 1; i >= 0; --i) {
    const TBackupHour* duty = duties[i];
    if (duty->Teacher() != &teacher || !InsideGrid(*duty, LongestDay())) continue;
    TScheduleCell& cell = grid.At(duty->DayNo(), duty->PeriodNo());
    if (cell.session != nullptr || cell.duty != nullptr) continue;
    cell.duty = duty;
    cell.text = kDutyText;
  }
  return grid;
}

TScheduleGrid SectionGrid(const tSection& section) {
  // The clamp keeps a negative day length from giving a negative size and caps it at kMaxPeriods.
  const int periods = std::clamp(section.DayLen(), 0, kMaxPeriods);
  TScheduleGrid grid = DayPeriodGrid(section, periods, [](int d) { return DayName(d); });
  for (TScheduleCell& cell : grid.cells)
    if (cell.session != nullptr) cell.text = cell.session->InfoSubject();
  return grid;
}

TScheduleGrid RoomGrid(const tRoom& room) {
  // A room has no state table, so the grid takes only the layout and is filled from the room's
  // placed lessons.
  TScheduleGrid grid = WeekGrid(LongestDay(), [](int d) { return DayName(d); });
  const TRoomLessons week = RoomLessons(room);
  for (TScheduleCell& cell : grid.cells) {
    if (cell.heading) continue;
    // If a lesson is placed at an unavailable period, its text below replaces the unavailable text
    // while the flag stays set.
    if (room.Unavailable(cell.day, cell.period)) {
      cell.unavailable = true;
      cell.text = kUnavailableText;
    }
    const tHour* hour = LessonInRoomAt(week, cell.day, cell.period);
    if (hour == nullptr) continue;
    cell.session = hour;
    cell.text = hour->Info(LessonSectionCodes(*hour) + " " + SubjectName(*hour));
    cell.detail = SessionTeacherNames(*hour);
  }
  return grid;
}

TVtSet BuildTeacherSet(const TVtSet& selectedSections) {
  TVtSet set;
  const tSchool& school = School();
  if (selectedSections.Count() == 0) {
    // Only teachers that exist: a set of every index would show rows for no one.
    for (int t = 0; t < std::min(school.TeacherCount(), 256); ++t) set.Add(t);
    return set;
  }
  for (const tElement* element : school.Elements()) {
    bool selected = false;
    // An element is taken when any one of its sections is selected.
    for (int s = 0; s < element->UpSectionCount(); ++s)
      selected = selected || selectedSections.Contains(element->getUpSections(s)->ndx());
    if (!selected) continue;
    for (int t = 0; t < element->UpTeacherCount(); ++t) {
      const int index = element->GetUpTeacher(t)->ndx();
      // Indices of 256 or more are left out, matching the cap applied to the unselected case.
      if (index < 256) set.Add(index);
    }
  }
  return set;
}

TScheduleGrid SchoolGrid(const TVtSet& teacherSet) {
  const tSchool& school = School();
  const int periods = LongestDay();
  const int days = WeekDays();
  std::vector<const tTeacher*> shown;
  // The shown teachers keep the school's list order, and the rows follow it.
  for (int t = 0; t < std::min(school.TeacherCount(), 256); ++t)
    if (teacherSet.Contains(t)) shown.push_back(school.GetTeacher(t));

  TScheduleGrid grid;
  grid.fixedRows = 3;
  grid.fixedColumns = 3;
  // For example, 5 days of 7 periods and 10 teachers give a grid of 13 rows by 38 columns.
  grid.Resize(3 + static_cast<int>(shown.size()), 3 + days * periods);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < grid.columns; ++c) grid.At(r, c).heading = true;
  grid.At(2, 0).text = "الرقم";
  grid.At(2, 1).text = "المعلم";
  grid.At(2, 2).text = kDutyText;
  grid.At(1, 2).text = "الحصة ";
  grid.At(0, 2).text = "يوم";
  // Maps day d and period p to 3 + (d−1)·periods + (p−1); with 7 periods, day 2 period 3 lands in
  // column 12.
  const auto column = [periods](int d, int p) { return 3 + (d - 1) * periods + (p - 1); };
  for (int d = 1; d <= days; ++d) {
    for (int p = 1; p <= periods; ++p) {
      grid.At(0, column(d, p)).text = DayName(d);
      grid.At(1, column(d, p)).text = std::to_string(p);
      // Shows, for each day and period, the duties assigned against the count the school requires.
      grid.At(2, column(d, p)).text = BackupCountText(AssignedBackupsAt(d, p), school.SchoolRec().RequiredBackups());
    }
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const tTeacher& teacher = *shown[i];
    const int row = 3 + static_cast<int>(i);
    // The three leading cells of a teacher row are headings that carry the teacher, as his body
    // cells do.
    for (int c = 0; c < 3; ++c) {
      grid.At(row, c).heading = true;
      grid.At(row, c).teacher = &teacher;
    }
    grid.At(row, 0).text = std::to_string(teacher.ndx() + 1);
    grid.At(row, 1).text = teacher.name();
    grid.At(row, 2).text = BackupCountText(TeacherBackupCount(&teacher), teacher.MaxBackups());
    for (int d = 1; d <= days; ++d) {
      // Only the teacher's own day length is filled; later periods keep their defaults, with day 0
      // and empty text.
      for (int p = 1; p <= std::min(teacher.DayLen(), periods); ++p) {
        TScheduleCell& cell = grid.At(row, column(d, p));
        cell.day = d;
        cell.period = p;
        cell.teacher = &teacher;
        cell.state = teacher.GetState(d, p);
        cell.session = teacher.GetSessionTbl(d, p);
        cell.text = cell.session != nullptr ? cell.session->InfoSection() : StateText(cell.state);
      }
    }
  }
  School().CleanBackups();
  for (const TBackupHour* duty : school.Backups()) {
    const tTeacher* teacher = duty->Teacher();
    if (teacher == nullptr || teacher->ndx() >= 256 || !teacherSet.Contains(teacher->ndx())) continue;
    if (!InsideGrid(*duty, periods)) continue;
    const auto at = std::find(shown.begin(), shown.end(), teacher);
    TScheduleCell& cell = grid.At(3 + static_cast<int>(at - shown.begin()), column(duty->DayNo(), duty->PeriodNo()));
    // Unlike TeacherGrid, a duty here replaces any session in the cell, and a later duty replaces
    // an earlier one.
    cell.session = nullptr;
    cell.duty = duty;
    cell.text = kDutyText;
  }
  return grid;
}

std::vector<tElement*> RemainingElementsOf(const tTeacher& teacher) {
  std::vector<tElement*> remaining;
  for (tElement* element : School().Elements())
    if (element->IsTeacher(&teacher) && element->RemainPeriodCount() > 0) remaining.push_back(element);
  return remaining;
}

std::vector<tElement*> RemainingElementsOf(const tSection& section) {
  std::vector<tElement*> remaining;
  for (tElement* element : School().Elements())
    if (element->IsSection(&section) && element->RemainPeriodCount() > 0) remaining.push_back(element);
  return remaining;
}

// For example, 20 usable periods against a weekly load of 22 raises the warning.
bool BusyWarningRaised(const tTeacher& teacher) { return teacher.NumOf(AvailableStates) < teacher.TotalHours(); }

// For example, 30 usable periods against 28 weekly periods gives 2.
int SectionBalance(const tSection& section) { return section.NumOf(AvailableStates) - section.TotalHours(); }

std::string StateHint(tStateValue state) {
  switch (state) {
    case tStateValue::SectionClosed: return "الشُعبة مغلقة في هذه الحصة";
    case tStateValue::noTeacherAtPeriod: return "في شروط المعلم: أن لا يعمل في هذه الحصة";
    case tStateValue::noTeacherOnDay: return "في شروط المعلم: أن لا يعمل في هذا اليوم";
    case tStateValue::noSubjectAtPeriod: return "تكرار المادة \"صفر\" في شروط المواد، أي المادة مُغلة في هذه الحصة";
    case tStateValue::noSection: return "كل شُعب المعلم مغلقة في هذه الحصة";
    case tStateValue::AllLocked: return "مع الشُعب تحوي حصة مقفولة في هذا الوقت";
    // Every other state, the usable ones included, has no hint.
    default: return {};
  }
}

std::string SessionHintForTeacher(const tHour& session, int day, int period) {
  const std::string code = LessonSectionCodes(session);
  return DayName(day) + std::to_string(period) + ", " + "الشعبة" + code + ", " + "المادة" + ":" + SubjectName(session) +
         RoomHint(session);
}

std::string SessionTeacherNames(const tHour& session) {
  std::string teachers;
  const tElement* element = session.Element();
  // A session without an element gives an empty string.
  for (int t = 0; element != nullptr && t < element->UpTeacherCount(); ++t) {
    if (t > 0) teachers += " ";
    teachers += element->GetUpTeacher(t)->name();
  }
  return teachers;
}

std::string SessionHintForSection(const tHour& session, int day, int period) {
  return DayName(day) + std::to_string(period) + ", " + SessionTeacherNames(session) + ", " + "المادة" + ":" +
         SubjectName(session) + RoomHint(session);
}

}  // namespace vantorel
