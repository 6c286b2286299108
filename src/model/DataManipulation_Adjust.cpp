// Bringing the teachers' derived cell states into line with their limits and their sections.
#include <map>
#include <vector>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/ElementsIndex.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Takes the session booked at the cell, if any, out of the timetables and marks the cell with
// `mark` when it is free.
void BlockCell(tTeacher* teacher, int day, int period, tStateValue mark) {
  tHour* hour = teacher->GetSessionTbl(day, period);
  // Only a placed (done) session is taken out; an unplaced one at the cell is left alone.
  if (hour != nullptr && hour->done()) hour->Delete();
  // The mark is written only over the free state spc, so a cell already carrying another mark
  // keeps that one.
  if (teacher->GetState(day, period) == tStateValue::spc) teacher->SetState(day, period, mark);
}

void FreeCellMarkedWith(tTeacher* teacher, int day, int period, tStateValue mark) {
  // Only a cell carrying exactly this mark goes back to spc, so each limit pass undoes its own
  // marks and never a block set for another reason.
  if (teacher->GetState(day, period) == mark) teacher->SetState(day, period, tStateValue::spc);
}

// A period is open to the teacher when one of his subjects may be taught in it.
void AdjustSubjectPeriods(const TDataManipulation& data, tTeacher* teacher, const std::vector<const tSubject*>& subjects) {
  // A period is judged once for all days: it is open when at least one of the teacher's subjects
  // has MaxCounter(p) > 0. Example: subject A has MaxCounter(3) = 0 and subject B has 2, so period
  // 3 stays open. With an empty subject list every period is closed, so a teacher with no links
  // gets every free cell marked noSubjectAtPeriod.
  for (int p = 1; p <= data.DayLen(); ++p) {
    bool open = false;
    for (const tSubject* subject : subjects) open = open || subject->MaxCounter(p) > 0;
    for (int d = 1; d <= data.DayCount(); ++d) {
      if (open) {
        FreeCellMarkedWith(teacher, d, p, tStateValue::noSubjectAtPeriod);
      } else {
        BlockCell(teacher, d, p, tStateValue::noSubjectAtPeriod);
      }
    }
  }
}

}  // namespace

// One element index serves every cell of the first pass. The passes run in a fixed order: lock and
// section marks, then period limits, day limits and subject periods. BlockCell marks only spc
// cells, so when several limits close one cell, the mark of the earliest pass is the one that
// shows.
void TDataManipulation::AdjustTeacherSchedules() {
  const TElementsIndex elements(fElements);
  for (int d = 1; d <= DayCount(); ++d) {
    for (int p = 1; p <= DayLen(); ++p) AdjustAllLockedAndNoSection(d, p, elements);
  }
  for (tTeacher* teacher : fTeachers) AdjustTeacherPeriods(teacher);
  for (tTeacher* teacher : fTeachers) AdjustTeacherDays(teacher);
  // operator[] gives a teacher without links an empty list, so all of that teacher's periods count
  // as closed. AdjustTeacherSubjectPeriods reaches the same result for one teacher by scanning
  // every link.
  std::map<const tTeacher*, std::vector<const tSubject*>> subjects;
  for (const tSpecial* special : fSpecials)
    if (special->Subject() != nullptr) subjects[special->Teacher()].push_back(special->Subject());
  // Every teacher's subjects in one walk of the links, not one walk per teacher.
  for (tTeacher* teacher : fTeachers) AdjustSubjectPeriods(*this, teacher, subjects[teacher]);
}

void TDataManipulation::Adjust_AllLockedAndNoSection(int day, int period) {
  // A scope index is reused when there is one; otherwise a temporary index is built from fElements
  // for this one call.
  if (const TElementsIndex* index = ScopeElementsIndex()) return AdjustAllLockedAndNoSection(day, period, *index);
  AdjustAllLockedAndNoSection(day, period, TElementsIndex(fElements));
}

void TDataManipulation::AdjustAllLockedAndNoSection(int day, int period, const TElementsIndex& elements) {
  for (tTeacher* teacher : fTeachers) {
    // A teacher who already has a session at the cell is left as is, and so is one with no
    // elements.
    if (teacher->GetSessionTbl(day, period) != nullptr) continue;
    const auto teachersElements = elements.Of(teacher);
    if (teachersElements.empty()) continue;
    bool lockedSeen = false;
    bool needed = false;
    // Example: section A holds a locked session and section B is SectionClosed, so needed stays
    // false and lockedSeen is true, giving AllLocked. If B were open, needed would stop the walk.
    for (const tElement* element : teachersElements) {
      const tSection* section = element->section();
      // An element without a section neither needs the teacher nor counts as locked.
      if (section == nullptr) continue;
      const tHour* held = section->GetSessionTbl(day, period);
      if (held != nullptr && held->locked()) {
        lockedSeen = true;
      } else if (held != nullptr || section->GetState(day, period) != tStateValue::SectionClosed) {
        needed = true;
        break;
      }
    }
    if (needed) {
      const tStateValue state = teacher->GetState(day, period);
      // Only the two marks this method sets are cleared; the limit marks of the other passes stay.
      if (state == tStateValue::noSection || state == tStateValue::AllLocked) {
        teacher->SetState(day, period, tStateValue::spc, elements);
      }
    } else if (lockedSeen) {
      teacher->SetState(day, period, tStateValue::AllLocked, elements);
    } else {
      teacher->SetState(day, period, tStateValue::noSection, elements);
    }
  }
}

// A period with MaxAtPeriod(p) = 0 is closed on every day.
void TDataManipulation::AdjustTeacherPeriods(tTeacher* teacher) {
  for (int p = 1; p <= DayLen(); ++p) {
    const bool open = teacher->MaxAtPeriod(p) > 0;
    for (int d = 1; d <= DayCount(); ++d) {
      if (open) {
        FreeCellMarkedWith(teacher, d, p, tStateValue::noTeacherAtPeriod);
      } else {
        BlockCell(teacher, d, p, tStateValue::noTeacherAtPeriod);
      }
    }
  }
}

// A day with MaxOnDay(d) = 0 is closed in every period.
void TDataManipulation::AdjustTeacherDays(tTeacher* teacher) {
  for (int d = 1; d <= DayCount(); ++d) {
    const bool open = teacher->MaxOnDay(d) > 0;
    for (int p = 1; p <= DayLen(); ++p) {
      if (open) {
        FreeCellMarkedWith(teacher, d, p, tStateValue::noTeacherOnDay);
      } else {
        BlockCell(teacher, d, p, tStateValue::noTeacherOnDay);
      }
    }
  }
}

void TDataManipulation::AdjustTeacherSubjectPeriods(tTeacher* teacher) {
  // The subjects come from every link of the teacher in list order; a repeated subject changes
  // nothing in the open test.
  std::vector<const tSubject*> subjects;
  for (const tSpecial* special : fSpecials) {
    if (special->Teacher() == teacher && special->Subject() != nullptr) subjects.push_back(special->Subject());
  }
  AdjustSubjectPeriods(*this, teacher, subjects);
}

}  // namespace vantorel
