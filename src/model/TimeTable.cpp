#include "model/TimeTable.h"

#include <string>

#include "model/School.h"
#include "model/SchoolRec.h"

namespace vantorel {

tTimeTable::tTimeTable(tDataType type) : tSerialNo(type) {
  for (int p = 1; p <= kMaxPeriods; ++p) fMaxCounter[p] = School().DayCount();
}

void tTimeTable::RaiseBadCell(int day, int period) {
  RaiseInternal("P_error: timetable cell out of range. day=" + std::to_string(day) +
                " period=" + std::to_string(period));
}

tStateValue tTimeTable::BookedState(const tHour& /*hour*/) { RaiseNotReady("tTimeTable.BookedState"); }

void tTimeTable::SetState(int theDay, int theLesson, tStateValue theState) {
  uint8_t& stored = fStateTbl[DayIndex(theDay)][PeriodIndex(theLesson)];
  if (stored == StateByte(theState)) return;
  const bool userMark = stored == StateByte(tStateValue::SectionClosed) || stored == StateByte(tStateValue::TeacherBusy);
  if (!userMark || theState == tStateValue::spc) stored = StateByte(theState);
  SetModified(true);
}

void tTimeTable::StoreStateByte(int theDay, int theLesson, tStateValue theState) {
  fStateTbl[DayIndex(theDay)][PeriodIndex(theLesson)] = StateByte(theState);
}

void tTimeTable::SetSessionTbl(int, int, tHour*) { RaiseNotReady("tTimeTable.SetSessionTbl"); }
void tTimeTable::BookSession(tHour*) { RaiseNotReady("tTimeTable.BookSession"); }
void tTimeTable::DeleteSession(tHour*) { RaiseNotReady("tTimeTable.DeleteSession"); }

void tTimeTable::SetMaxCounter(int PeriodNdx, int32_t value) {
  if (value < 0) return;
  fMaxCounter[CounterIndex(PeriodNdx)] = value;
  SetModified(true);
}

void tTimeTable::ClearAll() { RaiseNotReady("tTimeTable.ClearAll"); }
int tTimeTable::DayLen() const { return School().DayLen(); }

tStateValue tTimeTable::LongState(int, int, int, bool, const TTiming*, tHour*&) const {
  RaiseNotReady("tTimeTable.LongState");
}

int tTimeTable::NumOf(tStateValueSet) const { RaiseNotReady("tTimeTable.NumOf"); }
int tTimeTable::availPeriodsOnDay(int) const { RaiseNotReady("tTimeTable.availPeriodsOnDay"); }
int tTimeTable::MaxDaysOnLesson(int) const { RaiseNotReady("tTimeTable.MaxDaysOnLesson"); }
int tTimeTable::CountConsecutivePeriods() const { RaiseNotReady("tTimeTable.CountConsecutivePeriods"); }
int tTimeTable::MaxBlockLen(int&) const { RaiseNotReady("tTimeTable.MaxBlockLen"); }
int tTimeTable::MaxWindowLen(int&) const { RaiseNotReady("tTimeTable.MaxWindowLen"); }
int tTimeTable::CountWindows() const { RaiseNotReady("tTimeTable.CountWindows"); }
void tTimeTable::CountWorkDaysAndPeriods() { RaiseNotReady("tTimeTable.CountWorkDaysAndPeriods"); }
int tTimeTable::CountErrorMatch() { RaiseNotReady("tTimeTable.CountErrorMatch"); }
std::vector<std::string> tTimeTable::RemainListStr() const { RaiseInternal("p- Do Not Call."); }
bool tTimeTable::SessionBelongsHere(const tHour&) const { RaiseNotReady("tTimeTable.SessionBelongsHere"); }

void UpdateAllBusy(tSection*, int, int) { RaiseNotReady("UpdateAllBusy"); }
void UpdateAllBusyMarks() { RaiseNotReady("UpdateAllBusyMarks"); }
void UpdateSectionsAllBusy(tTeacher*, int, int) { RaiseNotReady("UpdateSectionsAllBusy"); }

std::string DayCountText(int n) {
  if (n == 1) return "يوم واحد";
  if (n == 2) return "يومين";
  return std::to_string(n) + " أيام";
}

}  // namespace vantorel
