#include "engine/GridMeasures.h"

#include <algorithm>

#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {

TGridMeasures::TGridMeasures(int type) : fDistributed(type == 0) {}

void TGridMeasures::CountAll() {
  const TDataManipulation& data = SchoolData();
  fTeachers.assign(static_cast<size_t>(data.Teachers().Count()), {});
  fSections.assign(static_cast<size_t>(data.Sections().Count()), 0);
  fTeacherChanged.assign(fTeachers.size(), 0);
  fSectionChanged.assign(fSections.size(), 0);
  fChangedTeachers.clear();
  fChangedSections.clear();
  fChangedTeachers.reserve(fTeachers.size());
  fChangedSections.reserve(fSections.size());
  fConsecutivePeriods.fill(0);
  fBlocks.fill(0);
  fLongestWindow.fill(0);
  fWindows.fill(0);
  for (int i = 0; i < static_cast<int>(fSections.size()); ++i) {
    const int32_t n = data.Sections()[i]->CountConsecutivePeriods();
    fSections[static_cast<size_t>(i)] = n;
    AddToCounters(fConsecutivePeriods, n, 1);
  }
  for (int i = 0; i < static_cast<int>(fTeachers.size()); ++i) {
    fTeachers[static_cast<size_t>(i)] = Measure(*data.Teachers()[i]);
    Contribute(fTeachers[static_cast<size_t>(i)], 1);
  }
}

void TGridMeasures::Changed(const tTeacher& teacher) {
  const auto i = static_cast<size_t>(teacher.ndx());
  if (fTeacherChanged[i] != 0) return;
  fTeacherChanged[i] = 1;
  fChangedTeachers.push_back(static_cast<int>(i));
}

void TGridMeasures::Changed(const tSection& section) {
  const auto i = static_cast<size_t>(section.ndx());
  if (fSectionChanged[i] != 0) return;
  fSectionChanged[i] = 1;
  fChangedSections.push_back(static_cast<int>(i));
}

void TGridMeasures::Update() {
  for (int i : fChangedTeachers) Recount(i);
  for (int i : fChangedSections) RecountSection(i);
  fChangedTeachers.clear();
  fChangedSections.clear();
}

void TGridMeasures::Contribute(const TTeacherMeasure& m, int sign) {
  if (fDistributed) {
    AddToCounters(fBlocks, m.blockLen, sign * m.blockCount);
    AddToCounters(fLongestWindow, m.windowLen, sign * m.windowCount);
  } else {
    AddToCounters(fWindows, m.windows, sign);
  }
}

TGridMeasures::TTeacherMeasure TGridMeasures::Measure(const tTeacher& teacher) const {
  TTeacherMeasure m;
  if (fDistributed) {
    m.blockLen = teacher.MaxBlockLen(m.blockCount);
    m.windowLen = teacher.MaxWindowLen(m.windowCount);
  } else {
    m.windows = teacher.CountWindows();
  }
  return m;
}

void TGridMeasures::Recount(int teacher) {
  const auto i = static_cast<size_t>(teacher);
  fTeacherChanged[i] = 0;
  Contribute(fTeachers[i], -1);
  fTeachers[i] = Measure(*SchoolData().Teachers()[teacher]);
  Contribute(fTeachers[i], 1);
}

void TGridMeasures::RecountSection(int section) {
  const auto i = static_cast<size_t>(section);
  fSectionChanged[i] = 0;
  AddToCounters(fConsecutivePeriods, fSections[i], -1);
  fSections[i] = SchoolData().Sections()[section]->CountConsecutivePeriods();
  AddToCounters(fConsecutivePeriods, fSections[i], 1);
}

}  // namespace vantorel
