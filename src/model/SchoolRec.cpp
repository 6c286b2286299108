/*
 * Holds the school-wide settings. Most setters go through Store, which ignores an unchanged value
 * and otherwise marks the record modified. Day count, day length, extra-period mode and required
 * backups also call a data-set handler so that the timetables follow. Contact fields and Empty
 * change values without marking the record or cascading.
 */
#include "model/SchoolRec.h"

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/SchoolData.h"
#include "model/TimeTable.h"
#include "model/ValueRanges.h"

namespace vantorel {
namespace {

// Index into the breaks; -1 for an index outside the array.
int BreakIndex(int index) { return index >= 0 && index < TSchoolRec::kBreakCount ? index : -1; }

}  // namespace

TSchoolRec::TSchoolRec()
    : tSerialNo(tDataType::dtSchool),
      fEmail("school@example.com"),
      fCountry("CA"),
      fSchoolPhone("4034034034"),
      fMobile("5875875875") {
  // The default bell schedule has breaks before periods 4 and 6.
  fBreaks[4] = 1;
  fBreaks[6] = 1;
}

template <class T>
void TSchoolRec::Store(T& field, const T& value) {
  // An equal value leaves the modified flag untouched, so re-entering the same setting does not
  // mark the file changed.
  if (field == value) return;
  field = value;
  SetModified(true);
}

void TSchoolRec::SetName(const std::string& value) { Store(fSchoolName, value); }
void TSchoolRec::SetNote(const std::string& value) { Store(fNote, value); }
void TSchoolRec::SetCity(const std::string& value) { Store(fCity, value); }
void TSchoolRec::SetFileName(const std::string& value) { Store(fFileName, value); }

void TSchoolRec::SetFirstDay(int value) {
  // Out-of-range values are dropped silently rather than clamped.
  if (value >= 1 && value <= 7) Store(fFirstDay, value);
}

void TSchoolRec::SetDayCount(int value) {
  // The grids hold at most kMaxDays days; a larger count could only come from a foreign document.
  if (value <= 0 || value > kMaxDays || value == fDayCount) return;
  // Only a decrease cascades, and it runs before fDayCount changes, so the handler still sees the
  // old count next to the new one.
  if (value < fDayCount) SchoolData().SchoolRec_DayCountDecreased(value);
  fDayCount = value;
  SetModified(true);
}

void TSchoolRec::SetDayLen(int value) {
  if (value < 1 || value > kMaxPeriods || value == fDayLen) return;
  // Unlike the day count, both a longer and a shorter day notify the data set, and again before
  // the field is stored.
  SchoolData().SchoolRec_DayLenChanged(value);
  fDayLen = value;
  SetModified(true);
}

int TSchoolRec::CloseExtraPeriods() const {
  // The unsigned cast also catches negative values: -1 becomes a large number, which is at least
  // 3, so it reads as 0.
  if (static_cast<uint32_t>(fCloseExtraPeriods) >= 3) fCloseExtraPeriods = 0;
  return fCloseExtraPeriods;
}

void TSchoolRec::SetCloseExtraPeriods(int value) {
  // Compared with the normalized value, so a stored 5 followed by a call with 0 still counts as a
  // change.
  if (value == CloseExtraPeriods()) return;
  fCloseExtraPeriods = value;
  SetModified(true);
  switch (value) {
    case 0: SchoolData().CloseExtraOnLastDay(); break;
    case 1: SchoolData().CloseExtraEveryDay(); break;
    // Leaving extra periods open needs no cascade; cells that are already closed stay as they are.
    case 2: break;
    default: RaiseInternal("p_error: in set Close extra");
  }
}

std::string TSchoolRec::LastDayName() const { return WeekdayName(fDayCount, fFirstDay); }

std::string TSchoolRec::CloseExtraPeriodsText(int value) const {
  return CloseExtraPeriodsText(value, fFirstDay, fDayCount);
}

// Static, so the window can word a choice for a week that is not stored yet.
std::string TSchoolRec::CloseExtraPeriodsText(int value, int firstDay, int dayCount) {
  switch (value) {
    // The weekday in this wording comes from the given first day and day count, not from the
    // stored ones.
    case 0: return Format("أغلق الحصص الأخيرة يوم %s", WeekdayName(dayCount, firstDay));
    case 1: return "أغلق الحصة الأخيرة كل يوم";
    case 2: return "لا تُغلق الحصص الزائدة إن وُجِدت";
    default: return "";
  }
}

void TSchoolRec::SetSectionCode(int value) {
  if (value >= 0 && value <= 3) Store(fSectionCode, value);
}

void TSchoolRec::SetDestribution(int value) {
  if (InRange(value, 0, kMaxDistribution)) Store(fDestribution, value);
}
void TSchoolRec::SetxSharedExists(bool value) { Store(fSharedExists, value); }
void TSchoolRec::SetSeveralTimings(bool value) { Store(fSeveralTimings, value); }
void TSchoolRec::SetSameDayLen(bool value) { Store(fSameDayLen, value); }
void TSchoolRec::SetSameTiming(bool value) { Store(fSameTiming, value); }

uint8_t TSchoolRec::breaks(int index) const {
  const int i = BreakIndex(index);
  // Indexes outside 0..11 read as 0, for example index 12 or -1.
  return i < 0 ? 0 : fBreaks[static_cast<size_t>(i)];
}

void TSchoolRec::SetBreaks(int index, uint8_t value) {
  const int i = BreakIndex(index);
  if (i >= 0) Store(fBreaks[static_cast<size_t>(i)], value);
}

void TSchoolRec::SetRequiredBackups(int value) {
  // Every period of every day gets that many duty slots.
  if (!InRange(value, 0, kMaxCount) || value == fRequiredBackups) return;
  // The field is stored before the handler runs, so the handler sees the new count.
  fRequiredBackups = value;
  SchoolData().SchoolRec_RequiredBackupsChanged();
  SetModified(true);
}

void TSchoolRec::SetPeriodLen(int value) {
  if (InRange(value, 1, kMinutesPerDay)) Store(fPeriodLen, value);
}

void TSchoolRec::SetBreakLen(int value) {
  if (InRange(value, 0, kMinutesPerDay)) Store(fBreakLen, value);
}

void TSchoolRec::SetStartTimeHour(int value) {
  // A negative result means the hour was rejected, and the start time stays as it was.
  const int time = WithClockHour(fStartTime, value);
  if (time >= 0) Store(fStartTime, time);
}

void TSchoolRec::SetStartTimeMinute(int value) {
  const int time = WithClockMinute(fStartTime, value);
  if (time >= 0) Store(fStartTime, time);
}

// SetModified and the data-set handlers are not called, and the contact fields, breaks and times
// keep their values.
void TSchoolRec::Empty() {
  fSchoolName.clear();
  fDestribution = 0;
  fCity.clear();
  fNote.clear();
  fFirstDay = 1;
  fDayCount = 5;
  fDayLen = 7;
  fFileName = "SCOL0003.VTR";
}

}  // namespace vantorel
