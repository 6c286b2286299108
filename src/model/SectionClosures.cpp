/*
 * Changes single section cells and whole periods. After each change the teachers' marks at the
 * affected cells are brought up to date through the data set. The counting functions gather the
 * locked sessions in a set, so a block spanning several cells counts once; they serve as a preview
 * before a closing takes lessons out.
 */
#include "model/SectionClosures.h"

#include <set>

#include "model/DataManipulation.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"

namespace vantorel {
namespace {

int DayCount() { return SchoolData().SchoolRec().DayCount(); }

// A block of several periods over several closed cells is one lesson, counted once.
void AddLocked(const tSection& section, int day, int period, std::set<const tHour*>& locked) {
  const tHour* hour = section.GetSessionTbl(day, period);
  if (hour != nullptr && hour->locked()) locked.insert(hour);
}

}  // namespace

bool CloseSectionCell(tSection& section, int day, int period) {
  // Cells holding a lesson or another state are refused, so a closure never removes a session.
  if (section.GetState(day, period) != tStateValue::spc) return false;
  section.SetState(day, period, tStateValue::SectionClosed);
  SchoolData().Adjust_AllLockedAndNoSection(day, period);
  return true;
}

bool MoveSectionClosure(tSection& section, int fromDay, int fromPeriod, int toDay, int toPeriod) {
  if (section.GetState(fromDay, fromPeriod) != tStateValue::SectionClosed) return false;
  // The target is closed first. If it is not free, the source stays closed and nothing changes.
  if (!CloseSectionCell(section, toDay, toPeriod)) return false;
  section.SetState(fromDay, fromPeriod, tStateValue::spc);
  SchoolData().Adjust_AllLockedAndNoSection(fromDay, fromPeriod);
  return true;
}

int CloseSectionAtPeriod(tSection& section, int period) {
  int takenOut = 0;
  for (int d = 1; d <= DayCount(); ++d) {
    if (tHour* hour = section.GetSessionTbl(d, period)) {
      // A block reaching into the period leaves whole, so its other cells change too.
      const int first = hour->Lesson(), last = hour->LastPeriod();
      hour->Delete();
      ++takenOut;
      for (int p = first; p <= last; ++p) SchoolData().Adjust_AllLockedAndNoSection(d, p);
    }
    // Closed on every school day, including days with no lesson at that period.
    section.SetState(d, period, tStateValue::SectionClosed);
    SchoolData().Adjust_AllLockedAndNoSection(d, period);
  }
  return takenOut;
}

int LockedLessonsAtPeriod(const tSection& section, int period) {
  std::set<const tHour*> locked;
  for (int d = 1; d <= DayCount(); ++d) AddLocked(section, d, period, locked);
  // A two-period block touching the period on one day counts as one lesson.
  return static_cast<int>(locked.size());
}

int LockedLessonsAtSchoolCell(int day, int period) {
  std::set<const tHour*> locked;
  // Sections sharing one locked session count it once, because the set holds session pointers.
  for (const tSection* section : SchoolData().Sections()) AddLocked(*section, day, period, locked);
  return static_cast<int>(locked.size());
}

int LockedLessonsOnExtraCells(bool everyDay) {
  std::set<const tHour*> locked;
  for (const tSection* section : SchoolData().Sections()) {
    for (const TDayPeriod& cell : everyDay ? section->ExtraCellsEveryDay() : section->ExtraCellsOnLastDay())
      AddLocked(*section, cell.day, cell.period, locked);
  }
  return static_cast<int>(locked.size());
}

}  // namespace vantorel
