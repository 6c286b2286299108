/*
 * Each section carries its own open and closed cells. InitTimeTable picks one of three rebuilds by
 * the school's extra-period mode. Each closing rebuild first reopens every usable cell, then
 * closes the cells listed by ExtraCellsEveryDay or ExtraCellsOnLastDay until the open cells match
 * the section's weekly total taken from its grade. Remaining-period figures are summed over the
 * data set's elements that include the section.
 */
#include "model/Section.h"

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/SectionCode.h"

namespace vantorel {

tSection::tSection() : tTimeTable(tDataType::dtSection) {
  fMaxFreq.fill(1);
  const TSchoolRec& rec = SchoolData().SchoolRec();
  // With 5 days and an 8-period day, periods 1..7 get the limit 5, and then period 8 is
  // overwritten to 2.
  for (int p = 1; p <= rec.DayLen(); ++p) SetMaxCounter(p, rec.DayCount());
  SetMaxCounter(rec.DayLen(), 2);
}

tSection::~tSection() {
  // During teardown the data set is being freed as a whole, so the section's elements are not
  // removed one by one.
  if (!TDataManipulation::TearingDown()) SchoolData().DeleteElements(this);
}

void tSection::SetHomeRoom(tRoom* value) {
  if (value == fHomeRoom) return;
  fHomeRoom = value;
  SetModified(true);
}

void tSection::SetWithoutPupils(bool value) {
  if (value == fWithoutPupils) return;
  fWithoutPupils = value;
  SetModified(true);
}

void tSection::SetGrade(TGrade* value) {
  fGrade = value;
  // A null grade keeps the previous weekly total.
  if (value != nullptr) fTotalHours = value->TotalHours();
}

int tSection::grade_id() const { return fGrade != nullptr ? fGrade->ID() : 0; }

void tSection::Setgrade_id(int value) {
  TGrade* grade = SchoolData().GetGradeById(value);
  if (grade == nullptr) {
    RaiseInternal("JSON Data Error: grade_id=" + std::to_string(value) + "not found while parsing a section!");
  }
  SetGrade(grade);
}

std::string tSection::code() const {
  // An empty custom code falls back to the position-based code.
  if (SchoolData().SchoolRec().SectionCode() == scCustom && !fCode.empty()) return fCode;
  return SectionCodeAt(*this, SectionPositionInGrade(this, "p_error: section not found in TSection.getCode."));
}

void tSection::SetCode(const std::string& value) {
  if (value == fCode) return;
  fCode = value;
  SetModified(true);
}

int tSection::DayLen() const { return fGrade != nullptr ? fGrade->GradeDayLen() : tTimeTable::DayLen(); }

TTiming* tSection::Timing() const { return fGrade != nullptr ? fGrade->Timing() : nullptr; }

uint8_t tSection::x_xMaxFreq(int index) const {
  // Indexes outside 0..100 read 0, and their writes are dropped.
  return index >= 0 && index < kFreqSize ? fMaxFreq[static_cast<size_t>(index)] : 0;
}

void tSection::Setx_xMaxFreq(int index, uint8_t value) {
  if (index >= 0 && index < kFreqSize) fMaxFreq[static_cast<size_t>(index)] = value;
}

void tSection::InitTimeTable() {
  if (fGrade == nullptr) RaiseInternal("P_Error: grade=nil in TSection.init!.");
  // Values above 2 cannot reach this switch, because CloseExtraPeriods() resets them to 0.
  switch (SchoolData().SchoolRec().CloseExtraPeriods()) {
    case 0: CloseExtraOnLastDay(); break;
    case 1: CloseExtraEveryDay(); break;
    default: OpenAllPeriods(); break;
  }
}

void tSection::CloseCell(int day, int period) {
  // The booked session is deleted before the state is overwritten, so no lesson stays placed in a
  // closed cell.
  if (tHour* hour = GetSessionTbl(day, period)) hour->Delete();
  SetState(day, period, tStateValue::SectionClosed);
}

void tSection::OpenAllPeriods() {
  const int dayCount = SchoolData().SchoolRec().DayCount();
  const int dayLen = DayLen();
  for (int d = 1; d <= dayCount; ++d) {
    for (int p = 1; p <= kMaxPeriods; ++p) {
      // Periods beyond the section's day length are always closed. Cells inside the day are
      // reopened only when they show SectionClosed, and other states stay.
      if (p > dayLen) {
        CloseCell(d, p);
      } else if (GetState(d, p) == tStateValue::SectionClosed) {
        SetState(d, p, tStateValue::spc);
      }
    }
  }
}

// Closes the last period of days dayCount..2, then periods dayLen-1..5 of the last day, until the
// open cells equal the weekly periods. Periods 1 to 4 and day 1 are never closed.
std::vector<TDayPeriod> tSection::ExtraCellsEveryDay() const {
  const int dayCount = SchoolData().SchoolRec().DayCount();
  const int dayLen = DayLen();
  int open = dayLen * dayCount;
  std::vector<TDayPeriod> cells;
  // With 5 days of 7 periods and 30 weekly hours, 35 cells are open. The last periods of days 5,
  // 4, 3 and 2 are closed, leaving 31, and then period 6 of day 5, leaving 30.
  for (int d = dayCount; d >= 2 && fTotalHours < open; --d, --open) cells.push_back({d, dayLen});
  for (int p = dayLen - 1; p >= 5 && fTotalHours < open; --p, --open) cells.push_back({dayCount, p});
  return cells;
}

// Closes periods dayLen..5 of the last day, then the last period of days dayCount-1..2.
std::vector<TDayPeriod> tSection::ExtraCellsOnLastDay() const {
  const int dayCount = SchoolData().SchoolRec().DayCount();
  const int dayLen = DayLen();
  int open = dayLen * dayCount;
  std::vector<TDayPeriod> cells;
  // With the same figures, periods 7, 6 and 5 of day 5 are closed, leaving 32, and then period 7
  // of days 4 and 3, leaving 30.
  for (int p = dayLen; p >= 5 && fTotalHours < open; --p, --open) cells.push_back({dayCount, p});
  for (int d = dayCount - 1; d >= 2 && fTotalHours < open; --d, --open) cells.push_back({d, dayLen});
  return cells;
}

void tSection::CloseExtraEveryDay() {
  // Reopening first makes the list, which is counted from a fully open week, match the grid it is
  // applied to.
  OpenAllPeriods();
  for (const TDayPeriod& cell : ExtraCellsEveryDay()) CloseCell(cell.day, cell.period);
}

void tSection::CloseExtraOnLastDay() {
  OpenAllPeriods();
  for (const TDayPeriod& cell : ExtraCellsOnLastDay()) CloseCell(cell.day, cell.period);
}

int tSection::RemainPeriodCount() const {
  int remain = 0;
  // Every element of the data set is scanned, and those including this section add their unplaced
  // length.
  for (const tElement* element : SchoolData().Elements()) {
    if (element->IsSection(this)) remain += element->RemainPeriodCount();
  }
  return remain;
}

std::vector<std::string> tSection::RemainListStr() const {
  std::vector<std::string> lines;
  for (const tElement* element : SchoolData().Elements()) {
    if (element->IsSection(this) && element->RemainPeriodCount() > 0) lines.push_back(element->InfoStrSection());
  }
  return lines;
}

}  // namespace vantorel
