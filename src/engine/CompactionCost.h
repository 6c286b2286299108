#pragma once
// The compaction pass's measure, kept per grid and day, so that a move recounts only the days of the
// grids it touched: one or two days of a handful of sections and teachers.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantorel {

class TCompactionMove;
class tSection;
class tTeacher;
struct TQuality;

// The weights of the measure, in its order of importance. A period pupils wait before their first
// lesson is as bad as one between lessons; a day a teacher need not come in is worth two of his
// gaps, and a repeat of a subject on a day more than a teacher's day.
inline constexpr int64_t kSectionGapWeight = 1000;
inline constexpr int64_t kLateStartWeight = kSectionGapWeight;
inline constexpr int64_t kRepeatWeight = 100;
inline constexpr int64_t kTeacherDayWeight = 20;
inline constexpr int64_t kTeacherGapWeight = 10;
// Less for each teacher day by the square of its lessons: the pass's own lead toward emptying a
// teacher's lightest days, not a figure it shows.
inline constexpr int64_t kTeacherDayShaping = 1;

// The measure of a whole timetable from its figures: what the pass minimises.
int64_t CompactionMeasure(const TQuality& q);

int64_t SectionDayCost(const tSection& section, int day);
int64_t TeacherDayCost(const tTeacher& teacher, int day);

class TCompactionCost {
 public:
  void CountAll();
  int64_t Total() const { return fTotal; }

  // The change of the measure that the applied move made; Commit keeps it.
  int64_t Stage(const TCompactionMove& move);
  void Commit(int64_t delta);

 private:
  struct TStaged {
    bool teacher;
    size_t slot;
    int64_t cost;
  };

  template <class Count>
  int64_t StageGrid(bool teacher, int index, int day, Count count);

  std::vector<int64_t> fSection;
  std::vector<int64_t> fTeacher;
  std::vector<TStaged> fStaged;
  int64_t fTotal = 0;
};

}  // namespace vantorel
