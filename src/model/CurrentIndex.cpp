/*
 * Implements the shared selection. Each getter clamps its stored index to the lists in
 * SchoolData() as they are at the moment of the call, and each setter stores only a value that is
 * inside the list, so an index outlives a list that shrinks and grows again. The next-with-work
 * searches walk the sections or teachers in a circle starting from the clamped current position.
 * One function-local static holds the selection, and resetting it replaces the whole object.
 */
#include "model/CurrentIndex.h"

#include <algorithm>

#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// A stored index read against a list of `count` records: negative reads as 0, beyond the list as
// its last record (-1 for an empty list).
int ClampIndex(int stored, int count) { return std::min(std::max(stored, 0), count - 1); }

// A value outside 0..count-1 leaves the stored index as it was, so with an empty list nothing is
// ever written.
void SetIndex(int& stored, int value, int count) {
  if (value >= 0 && value < count) stored = value;
}

// The first position after `current`, wrapping round, whose record has work left; `current` when
// none has.
template <class HasWork>
int NextWithWork(int current, int count, HasWork hasWork) {
  // Step `count` lands back on `current`, so the current record is tested last. Example: current 2
  // and count 4 test 3, 0, 1, 2. With count 0 the loop never runs, so the modulo never divides by
  // zero.
  for (int step = 1; step <= count; ++step) {
    // From -1 the first candidate is 0.
    const int candidate = (std::max(current, -1) + step) % count;
    if (hasWork(candidate)) return candidate;
  }
  return current;
}

}  // namespace

int TCurrentIndex::Subject() const { return ClampIndex(fSubject, SchoolData().SubjectCount()); }
void TCurrentIndex::SetSubject(int value) { SetIndex(fSubject, value, SchoolData().SubjectCount()); }

// Not const because the reset writes the stored index. A SetTiming made while the school keeps one
// schedule is undone by the next read.
int TCurrentIndex::Timing() {
  if (!SchoolData().SchoolRec().SeveralTimings()) fTiming = 0;
  return ClampIndex(fTiming, SchoolData().TimingCount());
}
void TCurrentIndex::SetTiming(int value) { SetIndex(fTiming, value, SchoolData().TimingCount()); }

int TCurrentIndex::Grade() const { return ClampIndex(fGrade, SchoolData().GradeCount()); }
void TCurrentIndex::SetGrade(int value) { SetIndex(fGrade, value, SchoolData().GradeCount()); }

int TCurrentIndex::Section() const { return ClampIndex(fSection, SchoolData().SectionCount()); }
void TCurrentIndex::SetSection(int value) { SetIndex(fSection, value, SchoolData().SectionCount()); }

int TCurrentIndex::Teacher() const { return ClampIndex(fTeacher, SchoolData().TeacherCount()); }
void TCurrentIndex::SetTeacher(int value) { SetIndex(fTeacher, value, SchoolData().TeacherCount()); }

// With DayCount() 0 the result is 0. There is no setter, so fDay is written directly and read
// through this clamp.
int TCurrentIndex::Day() const { return std::min(std::max(fDay, 1), SchoolData().DayCount()); }

int TCurrentIndex::Period() const { return std::min(std::max(fPeriod, 1), SchoolData().DayLen()); }
void TCurrentIndex::SetPeriod(int value) {
  if (value >= 1 && value <= SchoolData().DayLen()) fPeriod = value;
}

int TCurrentIndex::NextRemainSection() const {
  const TDataManipulation& data = SchoolData();
  return NextWithWork(Section(), data.SectionCount(),
                      [&](int i) { return data.GetSection(i)->RemainPeriodCount() > 0; });
}

int TCurrentIndex::NextRemainTeacher() const {
  const TDataManipulation& data = SchoolData();
  return NextWithWork(Teacher(), data.TeacherCount(), [&](int i) { return data.GetTeacher(i)->RemainHours() > 0; });
}

TCurrentIndex& CurrentIndex() {
  static TCurrentIndex index;
  return index;
}

// Assigning a default-constructed object also clears the selected section set and restores the
// remembered pages.
void ResetCurrentIndex() { CurrentIndex() = TCurrentIndex(); }

}  // namespace vantorel
