/*
 * Keeps a subject's rules and pushes their changes outward. Each setter ignores out-of-range or
 * unchanged values, stores the new one and marks the subject modified, and some also cascade. A
 * new block length re-splits the subject's elements through the school data, and turning sharing
 * off frees the shared elements. A changed per-period limit makes MatchMaxCounter unplace surplus
 * sessions and offer them to the search. The destructor removes grade subjects, specials and room
 * links unless the whole data set is being freed.
 */
#include "model/Subject.h"

#include <algorithm>

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/TimeTable.h"
#include "model/ValueRanges.h"

namespace vantorel {
namespace {

// Bounds of fMaxCounter. The getter raises outside them, while the setters just ignore the call.
bool ValidPeriodIndex(int index) { return index >= 0 && index < tSubject::kCounterSize; }

}  // namespace

tSubject::tSubject() : tSerialNo(tDataType::dtSubject) {
  const TSchoolRec& rec = SchoolData().SchoolRec();
  fMaxCounter.fill(rec.DayCount());
  // Only the period at index DayLen is limited to one day, so DayLen must stay below kCounterSize.
  fMaxCounter[static_cast<size_t>(rec.DayLen())] = 1;
}

tSubject::~tSubject() {
  if (TDataManipulation::TearingDown()) return;
  SchoolData().DeleteGradeSubjects(this);
  SchoolData().DeleteSpecials(this);
  for (tRoom* room : SchoolData().Rooms()) room->RemoveSubject(this);
}

void tSubject::SetName(const std::string& value) {
  if (value == fName) return;
  fName = value;
  SetModified(true);
}

void tSubject::SetSessionLen(int value) {
  // A block of no period would leave the subject's elements without sessions.
  if (!InRange(value, 1, kMaxPeriods) || value == fSessionLen) return;
  fSessionLen = value;
  // A one-period block leaves nothing to split, so the keep bit is set. A longer block clears it,
  // which makes AskToReduceSessionLen true again.
  SetFlag(kKeepSessionLenBit, value <= 1);
  SchoolData().Subject_AfterSessionLenChanged(this);
  SetModified(true);
}

void tSubject::SetMaxHalls(int value) {
  if (!InRange(value, 0, kMaxRooms) || value == fMaxHalls) return;
  const int named = NamedRoomCount();
  // With named rooms only their count is accepted: if 2 rooms serve the subject, 3 is refused.
  if (named > 0 && value != named) return;
  fMaxHalls = value;
  SetModified(true);
}

int tSubject::NamedRoomCount() const {
  int count = 0;
  for (const tRoom* room : SchoolData().Rooms()) count += room->Serves(this) ? 1 : 0;
  return count;
}

void tSubject::SyncRoomCount() {
  const int named = NamedRoomCount();
  if (named == 0 || named == fMaxHalls) return;
  // Capped at kMaxRooms so the count stays in the setter's range even when more rooms name the
  // subject.
  fMaxHalls = std::min(named, kMaxRooms);
  SetModified(true);
}

void tSubject::SetGroupNo(int value) {
  if (!InRange(value, 0, kMaxGroupNo) || value == fGroupNo) return;
  fGroupNo = value;
  SetModified(true);
}

void tSubject::SetFlag(int32_t bit, bool value) {
  const int32_t flags = value ? (fFlags | bit) : (fFlags & ~bit);
  if (flags == fFlags) return;
  fFlags = flags;
  SetModified(true);
}

void tSubject::Setshared(bool value) {
  if (value == shared()) return;
  // The shared elements are freed before the bit clears.
  if (!value) SchoolData().DeleteSharedElements(this);
  SetFlag(kSharedBit, value);
}

void tSubject::SetNoBreak(bool value) { SetFlag(kNoBreakBit, value); }

// The stored bit is the inverse of the question: a set bit means do not ask.
void tSubject::SetAskToReduceSessionLen(bool value) { SetFlag(kKeepSessionLenBit, !value); }

int tSubject::MaxCounter(int PeriodNdx) const {
  if (!ValidPeriodIndex(PeriodNdx))
    RaiseInternal("P_error: subject period index out of range = " + std::to_string(PeriodNdx));
  return fMaxCounter[static_cast<size_t>(PeriodNdx)];
}

void tSubject::setMaxCounter(int PeriodNdx, int Value) {
  if (!ValidPeriodIndex(PeriodNdx)) return;
  // A value is refused when it is negative, above the day count, or unchanged.
  if (Value < 0 || Value > SchoolData().SchoolRec().DayCount() || Value == fMaxCounter[static_cast<size_t>(PeriodNdx)])
    return;
  fMaxCounter[static_cast<size_t>(PeriodNdx)] = Value;
  // Runs after the new limit is stored, because MatchMaxCounter reads fMaxCounter.
  MatchMaxCounter();
  SetModified(true);
}

void tSubject::LoadMaxCounter(int PeriodNdx, int32_t Value) {
  // Stores without any check or MatchMaxCounter, so loading a file never unplaces sessions.
  if (ValidPeriodIndex(PeriodNdx)) fMaxCounter[static_cast<size_t>(PeriodNdx)] = Value;
}

void tSubject::MatchMaxCounter() {
  const TDataManipulation& school = SchoolData();
  const int dayCount = school.DayCount();
  const int dayLen = school.DayLen();
  for (tSection* section : school.Sections()) {
    for (int p = 1; p <= dayLen; ++p) {
      // Periods where the section's own limit reaches the day count are skipped.
      if (section->MaxCounter(p) >= dayCount) continue;
      const int limit = fMaxCounter[static_cast<size_t>(p)];
      // Locked sessions are counted first; they always stay and use up the limit.
      int kept = 0;
      for (int d = 1; d <= dayCount; ++d) {
        const tHour* hour = section->GetSessionTbl(d, p);
        if (hour != nullptr && hour->locked() && hour->Subject() == this) ++kept;
      }
      // Unlocked sessions keep their place in day order until the limit is full. With limit 2, a
      // locked session on day 3 and unlocked ones on days 1, 4 and 5, day 1 stays and days 4 and 5
      // go.
      for (int d = 1; d <= dayCount; ++d) {
        tHour* hour = section->GetSessionTbl(d, p);
        if (hour == nullptr || hour->locked() || hour->Subject() != this) continue;
        if (kept < limit) {
          ++kept;
        } else {
          hour->Delete();
          // The session is unplaced before it is offered, so the search handles it as a free
          // session.
          OfferRemovedSession(hour);
        }
      }
    }
  }
}

}  // namespace vantorel
