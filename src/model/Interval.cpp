/*
 * Implements one bell-schedule interval. The constructor by kind picks a default length, and
 * copying takes the kind, text and length but keeps the new owner. Each setter that really changes
 * a value marks the owning schedule modified through MarkParent. Period and break labels are
 * computed on each call from the schedule's PrevCount, so they follow the interval's current rank
 * rather than being stored.
 */
#include "model/Interval.h"

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"

namespace vantorel {

TInterval::TInterval(TTiming* theParentTiming, TIntervalTypes kind)
    : fParentTiming(theParentTiming), fIntervalType(kind), fDescription("undefined") {
  switch (kind) {
    // With no schedule a period starts at length 0, since the schedule's period length is its only
    // source.
    case TIntervalTypes::itPeriod: fLength = theParentTiming != nullptr ? theParentTiming->PeriodLength() : 0; break;
    case TIntervalTypes::itBreak: fLength = 20; break;
    default: fLength = 0; break;
  }
}

TInterval TInterval::CreateFrom(TTiming* theParentTiming, const TInterval& other) {
  // CopyInterval never touches fParentTiming, so the copy keeps theParentTiming rather than the
  // schedule of `other`.
  TInterval interval(theParentTiming);
  interval.CopyInterval(other);
  return interval;
}

void TInterval::CopyInterval(const TInterval& other) {
  fIntervalType = other.fIntervalType;
  fDescription = other.fDescription;
  fLength = other.fLength;
}

void TInterval::SetIntervalType(TIntervalTypes value) {
  if (value == fIntervalType) return;
  fIntervalType = value;
  MarkParent();
}

std::string TInterval::Description() const {
  // The rank is 1-based: when PrevCount answers 2 the label uses the ordinal of 3. Without a
  // schedule, every interval is ranked 1.
  const int rank = 1 + (fParentTiming != nullptr ? fParentTiming->PrevCount(this) : 0);
  switch (fIntervalType) {
    case TIntervalTypes::itPeriod: return Format("%s %s", "الحصة ", OrdinalText(rank));
    case TIntervalTypes::itBreak: return Format("%s %s", "الفسحة", OrdinalText(rank));
    // itTransition and itOther show the stored text, which is "undefined" for an interval made by
    // kind until it is set.
    default: return fDescription;
  }
}

void TInterval::SetDescription(const std::string& value) {
  if (value == fDescription) return;
  fDescription = value;
  MarkParent();
}

void TInterval::SetLength(int value) {
  // Lengths that InRange rejects for 0..kMinutesPerDay are dropped silently, as are unchanged
  // ones, so only a real change marks the schedule.
  if (!InRange(value, 0, kMinutesPerDay) || value == fLength) return;
  fLength = value;
  MarkParent();
}

void TInterval::MarkParent() {
  // An interval without a schedule changes without marking anything.
  if (fParentTiming != nullptr) fParentTiming->SetModified(true);
}

}  // namespace vantorel
