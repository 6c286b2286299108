#pragma once
// One interval of a bell schedule: a teaching period, a break or another interval of the day.
// Intervals are not records of their own; their schedule owns and stores them.
#include <cstdint>
#include <string>

namespace vantorel {

class TTiming;

enum class TIntervalTypes : uint8_t { itPeriod = 0, itBreak = 1, itTransition = 2, itOther = 3 };

class TInterval {
 public:
  // An interval with no data, filled by the reader.
  explicit TInterval(TTiming* theParentTiming) : fParentTiming(theParentTiming) {}
  static TInterval CreateEmpty(TTiming* theParentTiming) { return TInterval(theParentTiming); }
  // A new interval of the kind: a period takes the schedule's period length, a break 20 minutes.
  TInterval(TTiming* theParentTiming, TIntervalTypes kind);
  // A copy of `other` that belongs to `theParentTiming`.
  static TInterval CreateFrom(TTiming* theParentTiming, const TInterval& other);
  void CopyInterval(const TInterval& other);

  TTiming* ParentTiming() const { return fParentTiming; }
  TIntervalTypes IntervalType() const { return fIntervalType; }
  void SetIntervalType(TIntervalTypes value);
  bool IsPeriod() const { return fIntervalType == TIntervalTypes::itPeriod; }
  bool IsBreak() const { return fIntervalType == TIntervalTypes::itBreak; }

  // Periods and breaks are named by their rank in the schedule; other kinds by their stored text.
  std::string Description() const;
  void SetDescription(const std::string& value);
  const std::string& StoredDescription() const { return fDescription; }

  int Length() const { return fLength; }
  // Negative lengths are ignored.
  void SetLength(int value);

 private:
  void MarkParent();

  TTiming* fParentTiming;
  TIntervalTypes fIntervalType = TIntervalTypes::itPeriod;
  std::string fDescription;
  int32_t fLength = 0;
};

}  // namespace vantorel
