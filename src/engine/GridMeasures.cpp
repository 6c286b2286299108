/*
 * Keeps each teacher's and section's per-day measures, their weekly sums, and four histograms
 * built from those sums. CountAll measures every day of every grid and fills the histograms. After
 * that, Changed marks days and lists a grid once, and Update remeasures only the marked days. For
 * each listed grid, Update takes its old weekly sum out of the histograms before adding the new
 * one. Days are bits 1..fDayCount of changedDays; bit 0 is never set.
 */
#include "engine/GridMeasures.h"

#include <algorithm>

#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// The days a change marks: the day named, or every day when none is.
uint32_t DayBits(int day, int dayCount) {
  if (day >= 1 && day <= dayCount) return 1u << day;
  // Any day outside 1..dayCount, 0 included, marks every day: for dayCount 5, (1<<6)-1 is 63, and
  // clearing bit 0 leaves 62, which is bits 1 to 5.
  return ((1u << (dayCount + 1)) - 1) & ~1u;
}

}  // namespace

TGridMeasures::TGridMeasures(int type) : fDistributed(type == 0) {}

void TGridMeasures::CountAll() {
  const TDataManipulation& data = SchoolData();
  fDayCount = std::clamp(data.DayCount(), 0, kMaxDays);
  // The grids start zeroed, one per record. Changed indexes them by ndx(), and RecountDays looks
  // the record up at that same number in the school's list, so ndx() must match the list position.
  fTeachers.assign(static_cast<size_t>(data.Teachers().Count()), {});
  fSections.assign(static_cast<size_t>(data.Sections().Count()), {});
  fChangedTeachers.clear();
  fChangedSections.clear();
  fChangedTeachers.reserve(fTeachers.size());
  fChangedSections.reserve(fSections.size());
  fConsecutivePeriods.fill(0);
  fBlocks.fill(0);
  fLongestWindow.fill(0);
  fWindows.fill(0);
  // Nothing was counted before: every day of every grid is, and added without taking anything away.
  const uint32_t everyDay = DayBits(0, fDayCount);
  for (int i = 0; i < static_cast<int>(fSections.size()); ++i) {
    TSectionGrid& grid = fSections[static_cast<size_t>(i)];
    grid.changedDays = everyDay;
    RecountDays(grid, i);
    grid.week = Week(grid);
    AddToCounters(fConsecutivePeriods, grid.week, 1);
  }
  for (int i = 0; i < static_cast<int>(fTeachers.size()); ++i) {
    TTeacherGrid& grid = fTeachers[static_cast<size_t>(i)];
    grid.changedDays = everyDay;
    RecountDays(grid, i);
    grid.week = Week(grid);
    Contribute(grid.week, 1);
  }
}

void TGridMeasures::Changed(const tTeacher& teacher, int day) {
  TTeacherGrid& grid = fTeachers[static_cast<size_t>(teacher.ndx())];
  // A zero mark means the grid has not been listed since its last recount, so each grid enters the
  // list once however many moves touch it. RecountDays sets the mark back to zero.
  if (grid.changedDays == 0) fChangedTeachers.push_back(teacher.ndx());
  grid.changedDays |= DayBits(day, fDayCount);
}

void TGridMeasures::Changed(const tSection& section, int day) {
  TSectionGrid& grid = fSections[static_cast<size_t>(section.ndx())];
  if (grid.changedDays == 0) fChangedSections.push_back(section.ndx());
  grid.changedDays |= DayBits(day, fDayCount);
}

void TGridMeasures::Update() {
  for (int i : fChangedTeachers) Recount(i);
  for (int i : fChangedSections) RecountSection(i);
  fChangedTeachers.clear();
  fChangedSections.clear();
}

void TGridMeasures::Contribute(const TTeacherMeasure& m, int sign) {
  // Distributed mode records the week's longest block and window lengths with their counts, scaled
  // by sign. Attached mode records the week's total window count with weight sign.
  if (fDistributed) {
    AddToCounters(fBlocks, m.block.length, sign * m.block.count);
    AddToCounters(fLongestWindow, m.window.length, sign * m.window.count);
  } else {
    AddToCounters(fWindows, m.windows, sign);
  }
}

TGridMeasures::TDay TGridMeasures::MeasureDay(const tTeacher& teacher, int day) const {
  TDay measure;
  if (fDistributed) {
    measure.block = teacher.DayLongestBlock(day);
    measure.window = teacher.DayLongestWindow(day);
  } else {
    measure.windows = teacher.DayWindows(day);
  }
  return measure;
}

TGridMeasures::TTeacherMeasure TGridMeasures::Week(const TTeacherGrid& grid) const {
  TTeacherMeasure week;
  for (int day = 1; day <= fDayCount; ++day) {
    const TDay& measure = grid.days[static_cast<size_t>(day)];
    week.block.Add(measure.block);
    week.window.Add(measure.window);
    week.windows += measure.windows;
  }
  return week;
}

void TGridMeasures::RecountDays(TTeacherGrid& grid, int teacher) const {
  const tTeacher& record = *SchoolData().Teachers()[teacher];
  // Only the marked days are measured again; the other days keep their stored measures, so Update
  // does less work than CountAll.
  for (int day = 1; day <= fDayCount; ++day)
    if ((grid.changedDays & (1u << day)) != 0) grid.days[static_cast<size_t>(day)] = MeasureDay(record, day);
  grid.changedDays = 0;
}

void TGridMeasures::RecountDays(TSectionGrid& grid, int section) const {
  const tSection& record = *SchoolData().Sections()[section];
  for (int day = 1; day <= fDayCount; ++day)
    if ((grid.changedDays & (1u << day)) != 0)
      grid.days[static_cast<size_t>(day)] = record.DayConsecutivePeriods(day);
  grid.changedDays = 0;
}

int32_t TGridMeasures::Week(const TSectionGrid& grid) const {
  int32_t week = 0;
  for (int day = 1; day <= fDayCount; ++day) week += grid.days[static_cast<size_t>(day)];
  return week;
}

void TGridMeasures::Recount(int teacher) {
  TTeacherGrid& grid = fTeachers[static_cast<size_t>(teacher)];
  RecountDays(grid, teacher);
  // grid.week still holds the sum added last time, so it must come out before it is replaced.
  // Reversing these steps would leave the old sum in the histograms for good.
  Contribute(grid.week, -1);
  grid.week = Week(grid);
  Contribute(grid.week, 1);
}

void TGridMeasures::RecountSection(int section) {
  TSectionGrid& grid = fSections[static_cast<size_t>(section)];
  RecountDays(grid, section);
  // Same order as Recount: the stored week comes out before the new one goes in.
  AddToCounters(fConsecutivePeriods, grid.week, -1);
  grid.week = Week(grid);
  AddToCounters(fConsecutivePeriods, grid.week, 1);
}

}  // namespace vantorel
