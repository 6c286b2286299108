/*
 * Keeps the compaction measure as one cost per section day and one per teacher day, so that a move
 * is priced by recounting only the days it touched. CountAll fills both tables and their total.
 * After a move is applied (or undone), Stage recounts once each section and teacher day on its
 * lessons' from and to days and returns the change. Commit then writes the staged costs and adds
 * that change, so it must follow the Stage whose result it receives.
 */
#include "engine/CompactionCost.h"

#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Each grid owns kMaxDays slots and days count from 1, so index 2 on day 3 is slot 2 * kMaxDays +
// 2.
size_t Slot(int index, int day) { return static_cast<size_t>(index) * kMaxDays + static_cast<size_t>(day - 1); }

}  // namespace

int64_t CompactionMeasure(const TQuality& q) {
  return kSectionGapWeight * q.sectionGaps + kLateStartWeight * q.lateStarts + kRepeatWeight * q.repeats +
         kTeacherGapWeight * q.teacherGaps + kTeacherDayWeight * q.teacherDays;
}

int64_t SectionDayCost(const tSection& section, int day) {
  return kSectionGapWeight * SectionGapsOnDay(section, day) + kLateStartWeight * LateStartsOnDay(section, day) +
         kRepeatWeight * RepeatsOnDay(section, day);
}

int64_t TeacherDayCost(const tTeacher& teacher, int day) {
  const int dayLen = SchoolData().DayLen();
  int lessons = 0;
  for (int p = 1; p <= dayLen; ++p) lessons += teacher.GetSessionTbl(day, p) != nullptr ? 1 : 0;
  // An empty day costs nothing. With no gaps, a one-lesson day costs 20 - 1 = 19 and a
  // three-lesson day 20 - 9 = 11; moving the lone lesson over gives 0 and 20 - 16 = 4, which is 26
  // less.
  if (lessons == 0) return 0;
  // A day is saved only when its last lesson leaves, which no single move of the others gains; the
  // square makes every lesson moved from a lighter day to a fuller one a gain on the way there.
  return kTeacherGapWeight * TeacherGapsOnDay(teacher, day) + kTeacherDayWeight -
         kTeacherDayShaping * static_cast<int64_t>(lessons) * lessons;
}

void TCompactionCost::CountAll() {
  const int dayCount = SchoolData().DayCount();
  fSection.assign(static_cast<size_t>(SchoolData().Sections().Count()) * kMaxDays, 0);
  fTeacher.assign(static_cast<size_t>(SchoolData().Teachers().Count()) * kMaxDays, 0);
  fTotal = 0;
  for (const tSection* section : SchoolData().Sections()) {
    // The assignment's value is the day's cost, so the slot and the total receive the same figure;
    // days past DayCount stay 0.
    for (int d = 1; d <= dayCount; ++d) fTotal += fSection[Slot(section->ndx(), d)] = SectionDayCost(*section, d);
  }
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    for (int d = 1; d <= dayCount; ++d) fTotal += fTeacher[Slot(teacher->ndx(), d)] = TeacherDayCost(*teacher, d);
  }
}

int64_t TCompactionCost::Stage(const TCompactionMove& move) {
  fStaged.clear();
  int64_t delta = 0;
  for (const TMovedLesson& m : move.Lessons()) {
    const tElement& element = *m.hour->Element();
    const tSection& section = *m.hour->Section();
    for (int day : {m.fromDay, m.toDay}) {
      // The count is passed as a lambda, so a grid day that another lesson of the move, or the
      // same lesson when fromDay equals toDay, has staged already is neither recounted nor added
      // twice.
      delta += StageGrid(false, section.ndx(), day, [&] { return SectionDayCost(section, day); });
      for (int t = 0; t < element.UpTeacherCount(); ++t) {
        const tTeacher& teacher = *element.GetUpTeacher(t);
        delta += StageGrid(true, teacher.ndx(), day, [&] { return TeacherDayCost(teacher, day); });
      }
    }
  }
  return delta;
}

void TCompactionCost::Commit(int64_t delta) {
  // Only Commit writes the tables; until then they hold the costs from before the move.
  for (const TStaged& s : fStaged) (s.teacher ? fTeacher : fSection)[s.slot] = s.cost;
  fTotal += delta;
}

template <class Count>
int64_t TCompactionCost::StageGrid(bool teacher, int index, int day, Count count) {
  const size_t slot = Slot(index, day);
  for (const TStaged& s : fStaged) {
    if (s.teacher == teacher && s.slot == slot) return 0;
  }
  const int64_t cost = count();
  fStaged.push_back({teacher, slot, cost});
  // The change is taken against the stored cost, which still describes the day as it was when last
  // committed.
  return cost - (teacher ? fTeacher : fSection)[slot];
}

}  // namespace vantorel
