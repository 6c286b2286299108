/*
 * Implements the cell writes and checks of the week grid. Each cell holds a stored state byte and
 * a session pointer, and GetState prefers the booked session's state. BookSession tests every cell
 * of a block before writing any of them, and DeleteSession clears only the cells that hold that
 * session. SetState protects the user's closing and busy marks, while StoreStateByte skips that
 * rule for the repair in CountErrorMatch. LongState merges the cells of a block into one state for
 * the scheduler.
 */
#include "model/TimeTable.h"

#include <algorithm>
#include <string>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"

namespace vantorel {

// Each period's limit starts at the school's day count, which allows a session at that period on
// every day.
tTimeTable::tTimeTable(tDataType type) : tSerialNo(type) {
  for (int p = 1; p <= kMaxPeriods; ++p) fMaxCounter[p] = SchoolData().DayCount();
}

void tTimeTable::RaiseBadCell(int day, int period) {
  RaiseInternal("P_error: timetable cell out of range. day=" + std::to_string(day) +
                " period=" + std::to_string(period));
}

tStateValue tTimeTable::BookedState(const tHour& hour) { return hour.StateValue(); }

// Clamped, so a school with more days or periods than the arrays hold never indexes past them, and
// a negative count gives 0.
int tTimeTable::UsedDays() { return std::clamp(SchoolData().DayCount(), 0, kMaxDays); }
int tTimeTable::UsedPeriods() { return std::clamp(SchoolData().DayLen(), 0, kMaxPeriods); }

void tTimeTable::SetState(int theDay, int theLesson, tStateValue theState) {
  uint8_t& stored = fStateTbl[DayIndex(theDay)][PeriodIndex(theLesson)];
  // Writing the code the cell already holds changes nothing and does not mark the grid modified.
  if (stored == StateByte(theState)) return;
  // The user's closing and busy marks are removed only explicitly; derived codes never overwrite them.
  const bool userMark =
      stored == StateByte(tStateValue::SectionClosed) || stored == StateByte(tStateValue::TeacherBusy);
  // A refused write over a user mark still marks the grid modified.
  if (!userMark || theState == tStateValue::spc) stored = StateByte(theState);
  SetModified(true);
}

void tTimeTable::StoreStateByte(int theDay, int theLesson, tStateValue theState) {
  fStateTbl[DayIndex(theDay)][PeriodIndex(theLesson)] = StateByte(theState);
}

void tTimeTable::SetSessionTbl(int aDay, int aPeriod, tHour* value) {
  tHour*& cell = fSessionTbl[DayIndex(aDay)][PeriodIndex(aPeriod)];
  // A session can be stored only into a cell that is empty and shows spc; clearing with nullptr is
  // never refused.
  if (value != nullptr && (cell != nullptr || GetState(aDay, aPeriod) != tStateValue::spc))
    RaiseInternal("P_error: double booking in timetable.setSessionTbl");
  cell = value;
  SetModified(true);
}

void tTimeTable::BookSession(tHour* anHour) {
  const int day = anHour->Day();
  // Every cell is tested before any is written, so a refused booking leaves no half-booked block.
  for (int p = anHour->Lesson(); p <= anHour->LastPeriod(); ++p)
    if (GetSessionTbl(day, p) != nullptr || GetState(day, p) != tStateValue::spc)
      RaiseInternal("P_error: double booking in timetable.setSessionTbl");
  // Every cell of the block holds the same pointer, which is how CurrDailyHours and DeleteSession
  // recognise the block.
  for (int p = anHour->Lesson(); p <= anHour->LastPeriod(); ++p) SetSessionTbl(day, p, anHour);
}

void tTimeTable::DeleteSession(tHour* anHour) {
  const int day = anHour->Day();
  // All cells are checked before any is cleared, so finding another session there raises with
  // nothing changed. Empty cells are tolerated, so a partly booked session loses whatever cells it
  // has.
  for (int p = anHour->Lesson(); p <= anHour->LastPeriod(); ++p) {
    const tHour* held = GetSessionTbl(day, p);
    if (held != nullptr && held != anHour) RaiseInternal("P_error: timetable.DeleteSession");
  }
  for (int p = anHour->Lesson(); p <= anHour->LastPeriod(); ++p)
    if (GetSessionTbl(day, p) == anHour) SetSessionTbl(day, p, nullptr);
}

void tTimeTable::SetMaxCounter(int PeriodNdx, int32_t value) {
  // A value outside 0..kMaxCount is ignored silently, leaving the limit and the modified flag as
  // they were.
  if (!InRange(value, 0, kMaxCount)) return;
  int32_t& entry = fMaxCounter[CounterIndex(PeriodNdx)];
  entry = value;
  SetModified(true);
}

void tTimeTable::ClearAll() {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  for (int d = 1; d <= usedDays; ++d)
    for (int p = 1; p <= usedPeriods; ++p) {
      tHour* hour = GetSessionTbl(d, p);
      // Locked sessions and sessions not placed are left alone.
      if (hour != nullptr && hour->done() && !hour->locked()) hour->Delete();
    }
}

int tTimeTable::DayLen() const { return SchoolData().DayLen(); }

tStateValue tTimeTable::LongState(int aDay, int aPeriod, int aLen, bool aNoBreak, const TTiming* aTiming,
                                  tHour*& hour) const {
  // A one-period block is the cell itself, with no range or break test.
  if (aLen == 1) {
    hour = GetSessionTbl(aDay, aPeriod);
    return GetState(aDay, aPeriod);
  }
  hour = nullptr;
  const int last = aPeriod + aLen - 1;
  if (last > SchoolData().DayLen()) return tStateValue::noSection;
  // Only breaks inside the block count, that is before its second period onward; a break before
  // the first period does not split it.
  if (aNoBreak && aTiming != nullptr)
    for (int q = aPeriod + 1; q <= last; ++q)
      // The bell schedule's break test is a query that is not declared const.
      if (const_cast<TTiming*>(aTiming)->IsBreakBeforePeriod(q)) return tStateValue::svSessionBroken;

  // Every booked cell must hold one and the same session, otherwise the block answers
  // svDifferentHours. A blocking cell is returned at once, and any other code is an internal
  // error.
  int freeCount = 0;
  for (int p = aPeriod; p <= last; ++p) {
    const tStateValue s = GetState(aDay, p);
    if (s == tStateValue::spc) {
      ++freeCount;
    } else if (IsBooked(s)) {
      tHour* there = GetSessionTbl(aDay, p);
      if (hour == nullptr)
        hour = there;
      else if (there != hour)
        return tStateValue::svDifferentHours;
    } else if (BlockingStates.Contains(s) || s == tStateValue::svAllBusy) {
      // A section cell without any free teacher cannot take a lesson, in a block as in one period.
      return s;
    } else {
      RaiseInternal("P_error: unknown state value in TTimetable.LongState. sv=" + std::to_string(StateByte(s)));
    }
  }
  // All cells free gives spc. Otherwise the session met is answered, for example free, free, then
  // booked by H gives H's state, with hour set to H.
  if (freeCount == last - aPeriod + 1) return tStateValue::spc;
  if (hour != nullptr) return hour->StateValue();
  RaiseInternal("P_error#2 in TTimeTAble.LongState.");
}

bool tTimeTable::SessionBelongsHere(const tHour& hour) const {
  const tElement* element = hour.Element();
  if (element == nullptr) return false;
  // The static casts rely on DataType matching the object's real class.
  if (DataType() == tDataType::dtSection) return element->IsSection(static_cast<const tSection*>(this));
  if (DataType() == tDataType::dtTeacher) return element->IsTeacher(static_cast<const tTeacher*>(this));
  return false;
}

int tTimeTable::CountErrorMatch() {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  // Reads the cells directly: a cell may still refer to a session that the session repair has just
  // marked not placed, whose state can no longer be asked for.
  int corrections = 0;
  for (int d = 1; d <= usedDays; ++d)
    for (int p = 1; p <= usedPeriods; ++p) {
      tHour*& cell = fSessionTbl[d - 1][p - 1];
      if (cell != nullptr) {
        const tHour& hour = *cell;
        // A cell is kept only when its session is placed, belongs to this grid's owner, and covers
        // this day and period. A session placed on day 2 at periods 3–4 but found at (2, 5) is
        // removed.
        const bool kept =
            hour.done() && SessionBelongsHere(hour) && hour.Day() == d && hour.Lesson() <= p && p <= hour.LastPeriod();
        if (kept) continue;
        cell = nullptr;
        StoreStateByte(d, p, tStateValue::spc);
        ++corrections;
      } else if (BookedStates.ContainsByte(fStateTbl[d - 1][p - 1])) {
        StoreStateByte(d, p, tStateValue::spc);
        ++corrections;
      }
    }
  // The grid is marked modified only when something changed.
  if (corrections > 0) SetModified(true);
  return corrections;
}

// The base grid has no owner whose work could be listed, so calling this raises.
std::vector<std::string> tTimeTable::RemainListStr() const { RaiseInternal("p- Do Not Call."); }

}  // namespace vantorel
