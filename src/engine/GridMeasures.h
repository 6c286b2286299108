#pragma once
// What every teacher's and section's grid adds to the evaluation's histograms, kept as last counted,
// so that a leaf of the improvement pass's searches recounts only the grids that its moves changed,
// and in them only the days that changed, instead of the whole school.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Evaluation.h"
#include "model/TimeTable.h"

namespace vantorel {

class tSection;
class tTeacher;

class TGridMeasures {
 public:
  // Which teacher measures to keep: distributed lessons (0) need the longest blocks and windows,
  // attached lessons (1) the number of windows. Sections always give their back-to-back lessons.
  explicit TGridMeasures(int type);

  // Counts every grid of the data set afresh.
  void CountAll();
  // The grid has changed on `day` since it was counted.
  void Changed(const tTeacher& teacher, int day);
  void Changed(const tSection& section, int day);
  // Counts again the days of the grids that changed.
  void Update();

  // Histograms over all grids as they were last counted, no entry cleared.
  const TCounters& ConsecutivePeriods() const { return fConsecutivePeriods; }
  const TCounters& Blocks() const { return fBlocks; }
  const TCounters& LongestWindow() const { return fLongestWindow; }
  const TCounters& Windows() const { return fWindows; }

 private:
  // A teacher's day; the week's measure adds up the days.
  struct TDay {
    TLongestRun block;
    TLongestRun window;
    int windows = 0;
  };
  struct TTeacherMeasure {
    int windows = 0;
    TLongestRun block;
    TLongestRun window;
  };
  struct TTeacherGrid {
    std::array<TDay, kMaxDays + 1> days{};
    TTeacherMeasure week;
    uint32_t changedDays = 0;  // a bit per day
  };
  struct TSectionGrid {
    std::array<int32_t, kMaxDays + 1> days{};  // back-to-back lessons on each day
    int32_t week = 0;
    uint32_t changedDays = 0;
  };

  // Adds (sign 1) or takes away (sign -1) what the grid adds to the histograms.
  void Contribute(const TTeacherMeasure& m, int sign);
  TDay MeasureDay(const tTeacher& teacher, int day) const;
  // Measures again the days marked changed, and clears the marks.
  void RecountDays(TTeacherGrid& grid, int teacher) const;
  void RecountDays(TSectionGrid& grid, int section) const;
  TTeacherMeasure Week(const TTeacherGrid& grid) const;
  int32_t Week(const TSectionGrid& grid) const;
  // Takes the grid's last week out of the histograms and puts its new one in.
  void Recount(int teacher);
  void RecountSection(int section);

  bool fDistributed;
  int fDayCount = 0;
  std::vector<TTeacherGrid> fTeachers;
  std::vector<TSectionGrid> fSections;
  // Grids changed since counted, by their positions in their lists. Sized once, so that marking
  // never allocates.
  std::vector<int> fChangedTeachers;
  std::vector<int> fChangedSections;
  TCounters fConsecutivePeriods{};
  TCounters fBlocks{};
  TCounters fLongestWindow{};
  TCounters fWindows{};
};

}  // namespace vantorel
