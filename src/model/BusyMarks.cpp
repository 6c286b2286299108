/*
 * Sets and clears busy marks through Replace, which changes one cell only when its state is in a
 * given set and answers 1 or 0. The wider operations add those answers up over the school's days
 * and periods, so a total of 0 means nothing changed.
 */
#include "model/BusyMarks.h"

#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

int DayCount() { return SchoolData().SchoolRec().DayCount(); }
int DayLen() { return SchoolData().SchoolRec().DayLen(); }

// Replaces `from` by `to` at the cell; the teacher's setter keeps the sections' svAllBusy marks.
int Replace(tTeacher& teacher, int day, int period, tStateValueSet from, tStateValue to) {
  // A cell in any other state, such as a booked lesson, is left alone and counts 0.
  if (!from.Contains(teacher.GetState(day, period))) return 0;
  teacher.SetState(day, period, to);
  return 1;
}

constexpr tStateValueSet kMarkable{tStateValue::spc, tStateValue::no};
constexpr tStateValueSet kBusy{tStateValue::TeacherBusy};

}  // namespace

int SetBusy(tTeacher& teacher, int day, int period) {
  return Replace(teacher, day, period, kMarkable, tStateValue::TeacherBusy);
}

int SetBusyAllDay(tTeacher& teacher, int day) {
  int changed = 0;
  // Periods run to the school's day length, read from the school record on each call.
  for (int p = 1; p <= DayLen(); ++p) changed += SetBusy(teacher, day, p);
  return changed;
}

int SetBusyAtPeriod(tTeacher& teacher, int period) {
  int changed = 0;
  for (int d = 1; d <= DayCount(); ++d) changed += SetBusy(teacher, d, period);
  return changed;
}

int ClearBusyOnDay(tTeacher& teacher, int day) {
  int changed = 0;
  for (int p = 1; p <= DayLen(); ++p) changed += Replace(teacher, day, p, kBusy, tStateValue::spc);
  return changed;
}

int ClearAllBusy(tTeacher& teacher) {
  int changed = 0;
  for (int d = 1; d <= DayCount(); ++d) changed += ClearBusyOnDay(teacher, d);
  return changed;
}

int ClearAllBusy() {
  int changed = 0;
  for (tTeacher* teacher : SchoolData().Teachers()) changed += ClearAllBusy(*teacher);
  return changed;
}

}  // namespace vantorel
