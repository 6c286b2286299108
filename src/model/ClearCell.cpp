#include "model/ClearCell.h"

#include <utility>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/DataManipulation.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

TClearCell Start(tTimeTable& grid, int day, int period) {
  TClearCell c;
  c.grid = &grid;
  c.day = day;
  c.period = period;
  return c;
}

std::string DayName(int day) { return WeekdayName(day, SchoolData().SchoolRec().FirstDay()); }

bool InWeek(int day, int period, int dayLen) {
  return day >= 1 && day <= SchoolData().SchoolRec().DayCount() && period >= 1 && period <= dayLen;
}

// Steps shared by both owners: a lesson in the cell is refused when locked, otherwise asked about.
bool DecideLesson(tTimeTable& grid, TClearCell& c) {
  tHour* hour = grid.GetSessionTbl(c.day, c.period);
  if (hour == nullptr) return false;
  c.lesson = hour;
  if (hour->locked()) {
    c.kind = TClearCellKind::LessonLocked;
    c.text = kClearLockedText;
  } else {
    const std::string sectionCode = LessonSectionCodes(*hour);
    c.kind = TClearCellKind::AskRemoveLesson;
    c.text = Format(kClearLessonQuestion, hour->Lesson(), DayName(hour->Day()), hour->TeacherName(), sectionCode);
  }
  return true;
}

TBackupHour* DutyOf(const tTeacher& teacher, int day, int period) {
  for (TBackupHour* duty : SchoolData().Backups()) {
    if (duty->Teacher() == &teacher && duty->IsAt(day, period)) return duty;
  }
  return nullptr;
}

// The text that tells which limit keeps an empty teacher's cell closed, or none.
std::string LimitText(const tTeacher& teacher, int day, int period, tStateValue state) {
  switch (state) {
    case tStateValue::noTeacherAtPeriod: return Format(kNoTeacherAtPeriodText, teacher.name(), period);
    case tStateValue::noTeacherOnDay: return Format(kNoTeacherOnDayText, teacher.name(), DayName(day));
    case tStateValue::noSubjectAtPeriod: return Format(kNoSubjectAtPeriodText, teacher.MySubjectsStr());
    case tStateValue::noSection: return kNoSectionText;
    case tStateValue::AllLocked: return kAllLockedText;
    default: return {};
  }
}

}  // namespace

TClearCell ClearCell(tTeacher& teacher, int day, int period) {
  TClearCell c = Start(teacher, day, period);
  if (!InWeek(day, period, SchoolData().SchoolRec().DayLen())) return c;
  if ((c.duty = DutyOf(teacher, day, period)) != nullptr) {
    c.kind = TClearCellKind::ClearDuty;
    return c;
  }
  if (DecideLesson(teacher, c)) return c;
  const tStateValue state = teacher.GetState(day, period);
  if (std::string text = LimitText(teacher, day, period, state); !text.empty()) {
    c.kind = TClearCellKind::Explained;
    c.text = std::move(text);
  } else if (state != tStateValue::spc) {
    c.kind = TClearCellKind::ClearMark;
  }
  return c;
}

TClearCell ClearCell(tSection& section, int day, int period) {
  TClearCell c = Start(section, day, period);
  // Cells past the grade's day stay closed: opening one would let a lesson run past the day.
  if (!InWeek(day, period, section.DayLen())) return c;
  if (DecideLesson(section, c)) return c;
  if (section.GetState(day, period) != tStateValue::spc) c.kind = TClearCellKind::ClearMark;
  return c;
}

bool ApplyClearCell(const TClearCell& c) {
  switch (c.kind) {
    case TClearCellKind::ClearDuty: c.duty->SetTeacher(nullptr); return true;
    case TClearCellKind::AskRemoveLesson:
      // The decision may be stale (the lesson moved or got locked since): then nothing happens.
      if (c.lesson->done() && !c.lesson->locked() && c.grid->GetSessionTbl(c.day, c.period) == c.lesson) {
        c.lesson->Delete();
        return true;
      }
      return false;
    case TClearCellKind::ClearMark:
      if (c.grid->GetSessionTbl(c.day, c.period) != nullptr) return false;
      c.grid->SetState(c.day, c.period, tStateValue::spc);
      // An opened section cell may make its teachers needed there again.
      SchoolData().Adjust_AllLockedAndNoSection(c.day, c.period);
      return true;
    default: return false;
  }
}

}  // namespace vantorel
