/*
 * Keeps a bell schedule as an owned, ordered list of intervals and derives counts, lookups and
 * clock times from that order. IntervalCount fills an empty list from the school record, and the
 * readers call it first. Filling resets the start time, period length and transition to the
 * record's values. The setters ignore values that are out of range or unchanged, and mark the
 * record modified otherwise. Clock times come from walking the list from fStartTime and adding
 * each interval's length.
 */
#include "model/Timing.h"

#include <algorithm>

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/Grade.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/ValueRanges.h"

namespace vantorel {

TTiming::TTiming()
    : tSerialNo(tDataType::dtTiming), fTimingName(Format("%s %d", "التوقيت ", SchoolData().TimingCount() + 1)) {}

// Grades never keep a freed schedule: the window refuses to free one in use, and any other path
// moves its grades to the first remaining schedule.
TTiming::~TTiming() {
  // While the data is torn down, no grade is reassigned.
  if (TDataManipulation::TearingDown()) return;
  TDataManipulation& school = SchoolData();
  // The replacement is the first other schedule in the list. It is nullptr when this is the only
  // schedule, and the grades then receive nullptr.
  TTiming* replacement = nullptr;
  for (TTiming* timing : school.Timings()) {
    if (timing != this) {
      replacement = timing;
      break;
    }
  }
  for (TGrade* grade : school.Grades()) {
    if (grade->Timing() == this) grade->TimingFreed(replacement);
  }
}

void TTiming::SetTimingName(const std::string& value) {
  // Because unchanged values return early, SetModified marks only real changes; the other setters
  // follow the same rule.
  if (value.empty() || value == fTimingName) return;
  fTimingName = value;
  SetModified(true);
}

void TTiming::SetStartTime(int value) {
  if (!InRange(value, 0, kMinutesPerDay) || value == fStartTime) return;
  fStartTime = value;
  SetModified(true);
}

// SetStartTime ignores the -1 of a value out of range.
void TTiming::SetStartTimeHour(int value) { SetStartTime(WithClockHour(fStartTime, value)); }
void TTiming::SetStartTimeMinute(int value) { SetStartTime(WithClockMinute(fStartTime, value)); }

void TTiming::SetPeriodLength(int value) {
  if (!InRange(value, 1, kMinutesPerDay) || value == fPeriodLength) return;
  fPeriodLength = value;
  // Breaks and other intervals keep their own lengths.
  for (auto& interval : fIntervals) {
    if (interval->IsPeriod()) interval->SetLength(value);
  }
  SetModified(true);
}

void TTiming::SetTransitionLength(int value) {
  if (!InRange(value, 0, kMinutesPerDay) || value == fTransitionLength) return;
  fTransitionLength = value;
  SetModified(true);
}

int TTiming::IntervalCount() {
  if (fIntervals.empty()) PopulateIntervals();
  return static_cast<int>(fIntervals.size());
}

TInterval* TTiming::GetInterval(int theNdx) {
  const int count = IntervalCount();
  return fIntervals[static_cast<size_t>(std::clamp(theNdx, 0, count - 1))].get();
}

int TTiming::IndexOfInterval(const TInterval* interval) const {
  for (size_t i = 0; i < fIntervals.size(); ++i) {
    if (fIntervals[i].get() == interval) return static_cast<int>(i);
  }
  return -1;
}

void TTiming::PopulateIntervals() {
  const TSchoolRec& school = SchoolData().SchoolRec();
  // For each period of the school day, a break comes first when school.breaks(i) is non-zero. With
  // a day length of 3 and only breaks(3) set, the list becomes period, period, break, period.
  // Filling does not mark the record modified.
  fIntervals.clear();
  fStartTime = school.StartTime();
  fPeriodLength = school.PeriodLen();
  fTransitionLength = 0;
  for (int i = 1; i <= school.DayLen(); ++i) {
    if (school.breaks(i) != 0) fIntervals.push_back(std::make_unique<TInterval>(this, TIntervalTypes::itBreak));
    fIntervals.push_back(std::make_unique<TInterval>(this, TIntervalTypes::itPeriod));
  }
}

TInterval* TTiming::Append(TIntervalTypes kind) {
  fIntervals.push_back(std::make_unique<TInterval>(this, kind));
  SetModified(true);
  return fIntervals.back().get();
}

TInterval* TTiming::AddPeriod() { return Append(TIntervalTypes::itPeriod); }
TInterval* TTiming::AddBreak() { return Append(TIntervalTypes::itBreak); }
TInterval* TTiming::AddOther() { return Append(TIntervalTypes::itOther); }

TInterval* TTiming::InsertInterval(int index, const TInterval& interval) {
  // Clamping to the size makes an index past the end append the copy.
  const auto at = fIntervals.begin() + std::clamp(index, 0, static_cast<int>(fIntervals.size()));
  auto inserted = fIntervals.insert(at, std::make_unique<TInterval>(TInterval::CreateFrom(this, interval)));
  SetModified(true);
  return inserted->get();
}

TInterval* TTiming::AppendInterval(const TInterval& interval) {
  // Unlike InsertInterval, this leaves the modified flag alone.
  fIntervals.push_back(std::make_unique<TInterval>(TInterval::CreateFrom(this, interval)));
  return fIntervals.back().get();
}

void TTiming::FreeInterval(TInterval* interval) {
  const int i = IndexOfInterval(interval);
  // An interval that is not in this list is ignored.
  if (i < 0) return;
  fIntervals.erase(fIntervals.begin() + i);
  SetModified(true);
}

void TTiming::zeroIntervalCount() {
  if (fIntervals.empty()) return;
  fIntervals.clear();
  SetModified(true);
}

int TTiming::CountOf(TIntervalTypes kind) {
  // Called only so that an empty list is filled before counting.
  IntervalCount();
  return static_cast<int>(
      std::count_if(fIntervals.begin(), fIntervals.end(), [kind](const auto& i) { return i->IntervalType() == kind; }));
}

int TTiming::PeriodCount() { return CountOf(TIntervalTypes::itPeriod); }
int TTiming::BreakCount() { return CountOf(TIntervalTypes::itBreak); }

void TTiming::SetPeriodCount(int value) {
  if (value <= 0 || value == PeriodCount()) return;
  int periods = PeriodCount();
  while (periods < value) {
    fIntervals.push_back(std::make_unique<TInterval>(this, TIntervalTypes::itPeriod));
    ++periods;
  }
  while (periods > value) {
    if (fIntervals.back()->IsPeriod()) --periods;
    fIntervals.pop_back();
  }
  if (fIntervals.back()->IsBreak()) fIntervals.pop_back();
  SetModified(true);
}

TInterval* TTiming::NthOf(TIntervalTypes kind, int n) {
  IntervalCount();
  int seen = 0;
  for (auto& interval : fIntervals) {
    // n is 1-based, so n of 0 or less never matches and gives nullptr.
    if (interval->IntervalType() == kind && ++seen == n) return interval.get();
  }
  return nullptr;
}

TInterval* TTiming::GetPeriod(int n) {
  TInterval* period = NthOf(TIntervalTypes::itPeriod, n);
  if (period == nullptr) RaiseInternal("P_error_tm1: index out of range = " + std::to_string(n));
  return period;
}

TInterval* TTiming::GetBreak(int n) {
  TInterval* brk = NthOf(TIntervalTypes::itBreak, n);
  if (brk == nullptr) RaiseInternal("P_error_tm2: index out of range = " + std::to_string(n));
  return brk;
}

// Counts earlier intervals of the same type, so the third period answers 2. An interval not in the
// list counts every interval of its type.
int TTiming::PrevCount(const TInterval* interval) const {
  int count = 0;
  for (const auto& other : fIntervals) {
    if (other.get() == interval) break;
    if (other->IntervalType() == interval->IntervalType()) ++count;
  }
  return count;
}

bool TTiming::IsBreakBeforePeriod(int periodNo) {
  if (periodNo < 1) return false;
  // A period number past the last period asks whether the schedule ends with a break.
  if (periodNo > PeriodCount()) return fIntervals.back()->IsBreak();
  const int i = IndexOfInterval(GetPeriod(periodNo));
  return i > 0 && fIntervals[static_cast<size_t>(i - 1)]->IsBreak();
}

void TTiming::CopyTiming(TTiming& other) {
  // The self-check is needed because clearing the list would destroy the source.
  if (&other == this) return;
  // The setters skip an empty name or out-of-range values, so those fields keep this schedule's
  // values. The period intervals that SetPeriodLength rewrites are replaced by the copies below.
  SetTimingName(other.TimingName());
  SetStartTime(other.StartTime());
  SetPeriodLength(other.PeriodLength());
  SetTransitionLength(other.TransitionLength());
  const int count = other.IntervalCount();
  fIntervals.clear();
  for (int i = 0; i < count; ++i) AppendInterval(*other.fIntervals[static_cast<size_t>(i)]);
  SetModified(true);
}

int TTiming::IntervalStart(int theNdx) {
  const TInterval* target = GetInterval(theNdx);
  int start = fStartTime;
  bool previousWasPeriod = false;
  for (const auto& interval : fIntervals) {
    // The transition is added before the target test, so a period that directly follows a period
    // starts after the gap. Example: start 450, transition 5, intervals period 45, period 45,
    // break 15, period 45. Index 1 starts at 500, index 2 at 545, and index 3 at 560.
    if (previousWasPeriod && interval->IsPeriod()) start += fTransitionLength;
    if (interval.get() == target) break;
    start += interval->Length();
    previousWasPeriod = interval->IsPeriod();
  }
  return start;
}

std::string TTiming::IntervalTimeStr(int theNdx, std::string_view theSaparator) {
  const int start = IntervalStart(theNdx);
  return TimeText(start) + std::string(theSaparator) + TimeText(start + GetInterval(theNdx)->Length());
}

// Lengths are summed without the transition, so with the example above period 2 spans 495 to 540,
// while IntervalStart(1) gives 500.
void TTiming::PeriodTime(int n, int& theStartTime, int& theEndTime) {
  IntervalCount();
  int start = fStartTime;
  int count = 0;
  const TInterval* stop = fIntervals.back().get();
  for (const auto& interval : fIntervals) {
    if (interval->IsPeriod() && ++count == n) {
      stop = interval.get();
      break;
    }
    if (interval.get() == stop) break;  // n is not a period: the walk ends at the last interval
    start += interval->Length();
  }
  theStartTime = start;
  theEndTime = start + stop->Length();
}

}  // namespace vantorel
