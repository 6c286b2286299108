#include "model/Grade.h"

#include <algorithm>

#include "base/Utils.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/TimeTable.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"

namespace vantorel {
namespace {

template <size_t N>
bool ValidIndex(const std::array<uint8_t, N>&, int index) {
  return index >= 0 && static_cast<size_t>(index) < N;
}

}  // namespace

TGrade::TGrade() : tSerialNo(tDataType::dtGrade) {
  TDataManipulation& school = SchoolData();
  const TSchoolRec& rec = school.SchoolRec();
  fCode = "g" + std::to_string(school.GradeCount() + 1);
  fName = ".....";
  fTotalHours = rec.DayCount() * rec.DayLen();
  fTiming = school.GetTiming(0);
  // The reader fills these from the file; a new grade starts from the school's defaults.
  fStartTime = rec.StartTime();
  FPeriodLen = rec.PeriodLen();
  FBreakLen = rec.BreakLen();
  SetGradeDayLen(rec.DayLen());
}

TGrade::~TGrade() {
  if (TDataManipulation::TearingDown()) return;
  SchoolData().DeleteGradeSubjects(this);
  SetMySectionCount(0);
}

void TGrade::SetCode(const std::string& value) {
  if (value == fCode) return;
  fCode = value;
  SetModified(true);
}

void TGrade::SetName(const std::string& value) {
  if (value == fName) return;
  fName = value;
  SetModified(true);
}

void TGrade::SetTotalHours(int value) {
  if (!InRange(value, 0, kMaxCount) || value == fTotalHours) return;
  fTotalHours = value;
  SchoolData().GradeAfterTotalHourChanged(this);
  SetModified(true);
}

void TGrade::SetGradeDayLen(int value) {
  const TSchoolRec& rec = SchoolData().SchoolRec();
  int a = std::min(value, rec.DayLen());
  a = std::max(a, CeilDiv(fTotalHours, rec.DayCount()));
  // More weekly periods than the school's week holds would ask for a day longer than the grid.
  a = std::min(a, kMaxPeriods);
  if (a == fGradeDayLen) return;
  fGradeDayLen = a;
  for (tSection* section : SchoolData().Sections()) {
    if (section->Grade() == this) section->InitTimeTable();
  }
  SetModified(true);
}

int TGrade::MySectionCount() const {
  int count = 0;
  for (const tSection* section : SchoolData().Sections()) {
    if (section->Grade() == this) ++count;
  }
  return count;
}

void TGrade::SetMySectionCount(int value) {
  // More sections than a grade can have would only come from a slip; each is a record with a grid.
  if (value > kMaxSectionsPerGrade) return;
  value = std::max(value, 0);
  int count = MySectionCount();
  if (value == count) return;
  SetModified(true);
  TDataManipulation& school = SchoolData();
  if (value > count) {
    // Each new section comes last in the list, after the grade's `count` others: it is the next one.
    for (; count < value; ++count) school.CreateSection(this, count + 1);
    school.SortSections();
    return;
  }
  for (int i = school.SectionCount() - 1; i >= 0 && count > value; --i) {
    tSection* section = school.GetSection(i);
    if (section->Grade() != this) continue;
    delete section;
    --count;
  }
}

TTiming* TGrade::Timing() const {
  if (fTiming == nullptr) fTiming = SchoolData().GetTiming(0);
  return fTiming;
}

void TGrade::SetTiming(TTiming* value) {
  if (value == nullptr || value == fTiming) return;
  fTiming = value;
  SetModified(true);
}

void TGrade::SetStartTime(int value) {
  if (!InRange(value, 0, kMinutesPerDay) || value == fStartTime) return;
  fStartTime = value;
  SetModified(true);
}

// SetStartTime ignores the -1 of a value out of range.
void TGrade::SetStartTimeHour(int value) { SetStartTime(WithClockHour(fStartTime, value)); }
void TGrade::SetStartTimeMinute(int value) { SetStartTime(WithClockMinute(fStartTime, value)); }

void TGrade::SetPeriodLen(int value) {
  if (!InRange(value, 0, kMinutesPerDay) || value == FPeriodLen) return;
  FPeriodLen = value;
  SetModified(true);
}

void TGrade::SetBreakLen(int value) {
  if (!InRange(value, 0, kMinutesPerDay) || value == FBreakLen) return;
  FBreakLen = value;
  SetModified(true);
}

uint8_t TGrade::x_Breaks(int index) const {
  return ValidIndex(x_fBreaks, index) ? x_fBreaks[static_cast<size_t>(index)] : 0;
}

void TGrade::Setx_Breaks(int index, uint8_t value) {
  if (!ValidIndex(x_fBreaks, index) || x_fBreaks[static_cast<size_t>(index)] == value) return;
  x_fBreaks[static_cast<size_t>(index)] = value;
  SetModified(true);
}

uint8_t TGrade::MaxFreq(int index) const {
  return ValidIndex(fMaxFreq, index) ? fMaxFreq[static_cast<size_t>(index)] : 0;
}

void TGrade::SetMaxFreq(int index, uint8_t value) {
  if (ValidIndex(fMaxFreq, index)) fMaxFreq[static_cast<size_t>(index)] = value;
}

}  // namespace vantorel
