#pragma once
// A bell schedule: the day's periods, breaks and other intervals in order, from a start time.
// All times are minutes since midnight and all lengths minutes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ClockTime.h"
#include "model/Interval.h"
#include "model/SerialNo.h"

namespace vantorel {

class TTiming : public tSerialNo {
 public:
  // Named "التوقيت " and the number of bell schedules in the data set plus one.
  TTiming();
  ~TTiming() override;
  const char* ClassName() const override { return "TTiming"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;
  int32_t DataSize() const override { return 0; }

  const std::string& TimingName() const { return fTimingName; }
  // Empty names are ignored.
  void SetTimingName(const std::string& value);

  int StartTime() const { return fStartTime; }
  int StartTimeHour() const { return ClockHour(fStartTime); }
  int StartTimeMinute() const { return ClockMinute(fStartTime); }
  void SetStartTime(int value);
  void SetStartTimeHour(int value);
  void SetStartTimeMinute(int value);
  int PeriodLength() const { return fPeriodLength; }
  // Also sets the length of every period interval.
  void SetPeriodLength(int value);
  int TransitionLength() const { return fTransitionLength; }
  void SetTransitionLength(int value);

  // An empty schedule is filled from the school record first, so no reader sees it empty.
  int IntervalCount();
  // An index at or beyond the count answers the last interval.
  TInterval* GetInterval(int theNdx);
  int IndexOfInterval(const TInterval* interval) const;
  // Fills the schedule from the school record: its start time, period length and default breaks.
  void PopulateIntervals();

  TInterval* AddPeriod();
  TInterval* AddBreak();
  TInterval* AddOther();
  // Inserts a copy of `interval` at `index` (clamped to the list) and answers the inserted one.
  TInterval* InsertInterval(int index, const TInterval& interval);
  void FreeInterval(TInterval* interval);
  void zeroIntervalCount();
  // The reader appends the intervals of the file in order.
  TInterval* AppendInterval(const TInterval& interval);

  int PeriodCount();
  // Adds periods at the end, or removes intervals from the end, until the count is reached; a
  // break left last is removed too. 0 and the current count are ignored.
  void SetPeriodCount(int value);
  int BreakCount();
  // The n-th (1-based) period or break.
  TInterval* GetPeriod(int n);
  TInterval* GetBreak(int n);
  int PrevCount(const TInterval* interval) const;
  bool IsBreakBeforePeriod(int periodNo);

  void CopyTiming(TTiming& other);

  // Minute of the day an interval starts; transition gaps lie between directly consecutive periods.
  int IntervalStart(int theNdx);
  // "hh:mm<sep>hh:mm" of an interval, from IntervalStart.
  std::string IntervalTimeStr(int theNdx, std::string_view theSaparator);
  // Start and end minute of the n-th period, without transition gaps.
  void PeriodTime(int n, int& theStartTime, int& theEndTime);

 private:
  TInterval* Append(TIntervalTypes kind);
  int CountOf(TIntervalTypes kind);
  TInterval* NthOf(TIntervalTypes kind, int n);

  std::string fTimingName;
  std::vector<std::unique_ptr<TInterval>> fIntervals;
  int32_t fStartTime = 450;
  int32_t fPeriodLength = 45;
  int32_t fTransitionLength = 0;
};

}  // namespace vantorel
