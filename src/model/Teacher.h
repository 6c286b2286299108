#pragma once
// A teacher: a weekly load, daily and per-period limits, substitute-duty limits, and the teacher's own
// week grid in which the sessions they teach are booked.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/TimeTable.h"

namespace vantorel {

class tSubject;
class tSpecial;
class TTiming;

// What the automatic limit calculation found about the school's last day; it decides how many
// periods a teacher may get on a shortened last day.
struct TLastDayLimits {
  bool ExtraPeriodsExist = false;
  int Limit1 = 15;
  int limit2 = 21;
  int limit3 = 28;
};

class tTeacher : public tTimeTable {
 public:
  tTeacher();
  ~tTeacher() override;
  const char* ClassName() const override { return "tTeacher"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  // ---- Data ----
  const std::string& name() const { return fName; }
  void SetName(const std::string& value);
  int TotalHours() const { return fTotalHours; }
  void SetTotalHours(int value);
  int x_MaxDailyHours() const { return x_fMaxDailyHours; }
  void Setx_MaxDailyHours(int value);
  int MaxBackups() const { return fMaxBackups; }
  void SetMaxBackups(int value);
  int MaxDailyBackups() const { return fMaxDailyBackups; }
  void SetMaxDailyBackups(int value);
  // A stored value of 3 or more (taken unsigned) reads as 0.
  int Grouping() const { return static_cast<uint32_t>(fGrouping) >= 3 ? 0 : fGrouping; }
  void SetGrouping(int value);
  int32_t StoredValue1() const { return fStoredValue1; }
  int32_t StoredValue2() const { return fStoredValue2; }
  void SetStoredValues(int32_t value1, int32_t value2) {
    fStoredValue1 = value1;
    fStoredValue2 = value2;
  }

  int MaxOnDay(int theDay) const { return fMaxOnDay[CounterIndex(theDay)]; }
  int GetMaxOnDay(int theDay) const { return MaxOnDay(theDay); }
  void SetMaxOnDay(int theDay, int value);
  // The most days on which the teacher may teach at the period (the grid's MaxCounter).
  int MaxAtPeriod(int periodNdx) const { return GetMaxCounter(periodNdx); }
  int getMaxAtPeriod(int periodNdx) const { return MaxAtPeriod(periodNdx); }
  void SetMaxAtPeriod(int periodNdx, int value);

  bool ForceBalance() const { return false; }
  void SetForceBalance(bool value) { fForceBalance = value; }
  // Reading answers the teacher's first subject; the written value is only kept.
  tSubject* Subject() const;
  void SetSubject(tSubject* value);
  int CalcGabs() const { return fCalcGabs; }
  bool CalculationDone() const { return fCalculationDone; }
  void SetCalculationDone(bool value) { fCalculationDone = value; }
  int MinBlockSize() const { return fMinBlockSize; }
  int LongestBlock() const { return fLongestBlock; }
  int rv_LastTwoPeriodsCount() const { return fLastTwoPeriodsCount; }
  int NumOfWorkDaysAt(int period) const { return fNumOfWorkDaysAt[CounterIndex(period)]; }
  // Free usable periods beyond the load; cached until reset with SetSpaceCount(-1).
  int SpaceCount() const;
  void SetSpaceCount(int value) { fSpaceCount = value; }
  int SumInput() const { return fSumInput; }
  void SetSumInput(int value) { fSumInput = value; }

  // ---- Subjects (a subject is taught when a special of this teacher and subject exists) ----
  int MySubjectCount() const;
  tSubject* MySubjects(int i) const;
  std::string MySubjectsStr() const;
  void AddSubject(tSubject* theSubject);
  void DeleteSubject(tSubject* theSubject);
  bool IsSubject(const tSubject* subject) const;

  // ---- Limits ----
  void matchMaxOnDay(int aDay);
  void matchMaxAtPeriod(int periodNdx);
  // gNdx is one day counter shared by all teachers, so the extra periods rotate between them.
  void DoCalculation(int& globalNdx, const TLastDayLimits& lastDay = {});
  void CalcMaxOnDay(int& gNdx, const TLastDayLimits& lastDay = {});
  void calcMaxAtPeriod();

  // ---- Counts and texts ----
  int CurrDailyHours(int theDay) const;
  int DayOk(int theDay) const { return MaxOnDay(theDay) - CurrDailyHours(theDay); }
  int CurCounter(int period) const;
  int LessonOk(int theLesson, int theSessionLen) const;
  int DoneHours() const;
  int RemainHours() const;
  // Placed, locked periods; a pass over every teacher gives the assignments gathered once.
  int LockedPeriodCount(const TElementsIndex* elements = nullptr) const;
  int BlockSize(int aDay, int theLesson) const;
  uint32_t GetAvailDays() const;
  void CountNumOfWorkDaysAt();
  int TotalMaxOnDay() const;
  int TotalMaxAtPeriod() const;
  int TimingCount() const;
  TTiming* Timing() const;
  std::string InfoStr(int MaxLen) const;
  std::vector<std::string> RemainListStr() const override;

  // Keeps the sections' svAllBusy marks current after every change of a cell.
  void SetState(int theDay, int theLesson, tStateValue theState) override;
  // The same, in a pass over many cells that gathered the assignments once.
  void SetState(int theDay, int theLesson, tStateValue theState, const TElementsIndex& elements);

 private:
  // Takes an unlocked session out of the timetable because a limit no longer has room for it.
  static void RemoveForLimit(tHour* session);

  std::string fName = "...";
  int32_t fTotalHours = 0;
  int32_t x_fMaxDailyHours = 0;
  int32_t fMaxBackups = 0;
  int32_t fMaxDailyBackups = 0;
  int32_t fGrouping = 0;
  int32_t fStoredValue1 = 0;  // stored and read back only
  int32_t fStoredValue2 = 0;  // stored and read back only
  std::array<int32_t, 12> fMaxOnDay{};
  bool fForceBalance = false;
  tSubject* fSubject = nullptr;
  int32_t fCalcGabs = 0;
  bool fCalculationDone = false;
  int32_t fMinBlockSize = 0;
  int32_t fLongestBlock = 0;
  int32_t fLastTwoPeriodsCount = 0;
  std::array<int32_t, 12> fNumOfWorkDaysAt{};
  mutable int32_t fSpaceCount = -1;
  int32_t fSumInput = 0;  // working total of the data-entry window; not stored
};

}  // namespace vantorel
