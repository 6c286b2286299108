#pragma once
// The day-by-period grid shared by sections and teachers: a stored state byte and the booked session
// of every cell, the per-period limit, the block test the scheduler uses, and the grid's counts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InternalError.h"
#include "model/SerialNo.h"
#include "model/StateValue.h"

namespace vantorel {

class tHour;
class TTiming;

inline constexpr int kMaxDays = 6;
inline constexpr int kMaxPeriods = 11;

// One cell of a week grid, both numbers 1-based.
struct TDayPeriod {
  int day = 0;
  int period = 0;
  bool operator==(const TDayPeriod&) const = default;
};

// The longest run of something (booked periods, empty periods between lessons) and how many runs
// have that length. Runs of several days combine into the longest of them all.
struct TLongestRun {
  int length = 0;
  int count = 0;
  void Add(int run) {
    if (run <= 0) return;
    if (run > length) {
      length = run;
      count = 1;
    } else if (run == length) {
      ++count;
    }
  }
  void Add(const TLongestRun& other) {
    if (other.length <= 0) return;
    if (other.length > length) {
      *this = other;
    } else if (other.length == length) {
      count += other.count;
    }
  }
  bool operator==(const TLongestRun&) const = default;
};

// 32-bit counters indexed 0..11 (by period or by day; entry 0 has no meaning).
using tArrayCounter = std::array<int32_t, 12>;
// Stored states, day-major (the order of the data file): [day - 1][period - 1].
using tStateTable = std::array<std::array<uint8_t, kMaxPeriods>, kMaxDays>;
using tSessionTable = std::array<std::array<tHour*, kMaxPeriods>, kMaxDays>;

class tTimeTable : public tSerialNo {
 public:
  explicit tTimeTable(tDataType type = tDataType::dtTimeTable);
  const char* ClassName() const override { return "tTimeTable"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  // ---- Cell access (the engine's hot path: constant-time array reads) ----

  // The state the cell shows: the booked session's state, else the stored byte.
  tStateValue GetState(int theDay, int theLesson) const {
    const tHour* hour = fSessionTbl[DayIndex(theDay)][PeriodIndex(theLesson)];
    return hour != nullptr ? BookedState(*hour) : static_cast<tStateValue>(fStateTbl[theDay - 1][theLesson - 1]);
  }
  // The stored byte only, ignoring bookings.
  tStateValue GetStateTbl(int theDay, int theLesson) const {
    return static_cast<tStateValue>(fStateTbl[DayIndex(theDay)][PeriodIndex(theLesson)]);
  }
  // The user's closing and busy marks give way only to spc; see the definition.
  virtual void SetState(int theDay, int theLesson, tStateValue theState);

  tHour* GetSessionTbl(int aDay, int aPeriod) const { return fSessionTbl[DayIndex(aDay)][PeriodIndex(aPeriod)]; }
  // Refuses to store a session into a cell that holds one or does not show spc; nullptr always succeeds.
  void SetSessionTbl(int aDay, int aPeriod, tHour* value);
  void BookSession(tHour* anHour);
  void DeleteSession(tHour* anHour);

  // Entry p: how many days may have a session at period p (0..11; entry 0 is kept but unused).
  int32_t GetMaxCounter(int PeriodNdx) const { return fMaxCounter[CounterIndex(PeriodNdx)]; }
  int32_t MaxCounter(int PeriodNdx) const { return GetMaxCounter(PeriodNdx); }
  void SetMaxCounter(int PeriodNdx, int32_t value);

  // Unplaces every unlocked session booked in this grid.
  void ClearAll();
  // Periods a day of this grid has: the school's day length; a section answers its grade's.
  virtual int DayLen() const;

  // Combined state of the block of aLen periods from (aDay, aPeriod); `hour` receives the session met.
  tStateValue LongState(int aDay, int aPeriod, int aLen, bool aNoBreak, const TTiming* aTiming, tHour*& hour) const;

  // ---- Counts over the school's days and periods ----

  int NumOf(tStateValueSet states) const;
  int availPeriodsOnDay(int day) const;
  int MaxDaysOnLesson(int theLesson) const;
  int CountConsecutivePeriods() const;
  int MaxBlockLen(int& MaxBlockCount) const;
  // Also marks every session that directly follows a window (fGabBound).
  int MaxWindowLen(int& MaxGabCount) const;
  int CountWindows() const;
  // The same counts for one day; the whole week's are these added over the days.
  int DayConsecutivePeriods(int day) const;
  TLongestRun DayLongestBlock(int day) const;
  TLongestRun DayLongestWindow(int day) const;  // marks the sessions after a window, as above
  int DayWindows(int day) const;
  void CountWorkDaysAndPeriods();

  int WorkDayCount() const { return _fWorkDayCount; }
  int32_t x_AvailPeriodsOnDay(int day) const { return x_fAvailPeriodsOnDay[CounterIndex(day)]; }
  int32_t NumOfPeriodsOnDay(int day) const { return fNumOfPeriodsOnDay[CounterIndex(day)]; }
  int32_t DonePeriodsOnDay(int day) const { return fDonePeriodsOnDay[CounterIndex(day)]; }
  int32_t DoneTwinOnDay(int day) const { return fDoneTwinOnDay[CounterIndex(day)]; }
  int32_t SpacePeriodsOnDay(int day) const { return fSpacePeriodsOnDay[CounterIndex(day)]; }
  bool Changed() const { return fChanged; }

  // ---- Match repair ----

  // Empties cells whose session is not placed here, and clears stale booked codes; answers the
  // number of corrections.
  int CountErrorMatch();
  // Lines of the owner's remaining work; sections and teachers answer their own.
  virtual std::vector<std::string> RemainListStr() const;

 protected:
  // Whether the session's element includes this grid's owner (its section or one of its teachers).
  virtual bool SessionBelongsHere(const tHour& hour) const;
  // Stores the byte without the rules of SetState (used by the match repair).
  void StoreStateByte(int theDay, int theLesson, tStateValue theState);

  static int DayIndex(int theDay) {
    if (theDay < 1 || theDay > kMaxDays) RaiseBadCell(theDay, 0);
    return theDay - 1;
  }
  static int PeriodIndex(int theLesson) {
    if (theLesson < 1 || theLesson > kMaxPeriods) RaiseBadCell(0, theLesson);
    return theLesson - 1;
  }
  // The days and periods that take part in every operation: the school's, within the grid's size.
  static int UsedDays();
  static int UsedPeriods();

  static int CounterIndex(int i) {
    if (i < 0 || i > kMaxPeriods) RaiseBadCell(i, i);
    return i;
  }

 private:
  static tStateValue BookedState(const tHour& hour);
  [[noreturn]] static void RaiseBadCell(int day, int period);

  tStateTable fStateTbl{};
  tArrayCounter fMaxCounter{};
  tSessionTable fSessionTbl{};
  bool fChanged = true;
  tArrayCounter x_fAvailPeriodsOnDay{};
  tArrayCounter fNumOfPeriodsOnDay{};
  tArrayCounter fDonePeriodsOnDay{};
  tArrayCounter fDoneTwinOnDay{};
  tArrayCounter fSpacePeriodsOnDay{};
  int32_t _fWorkDayCount = 0;
};

// ---- svAllBusy marks of sections ----

class tSection;
class tTeacher;
class TElementsIndex;
// Marks the section's cell svAllBusy when no element of the section has all its teachers free there,
// and clears the mark when one has. Passes over many cells give the assignments gathered once.
void UpdateAllBusy(tSection* section, int day, int period, const TElementsIndex* elements = nullptr);
// UpdateAllBusy for every section at every day and period.
void UpdateAllBusyMarks();
// Brings the marks of the teacher's sections up to date after the teacher's cell changed.
void UpdateSectionsAllBusy(tTeacher* teacher, int day, int period, const TElementsIndex* elements = nullptr);

}  // namespace vantorel
