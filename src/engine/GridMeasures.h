#pragma once
// What every teacher's and section's grid adds to the evaluation's histograms, kept as last counted,
// so that a leaf of the improvement pass's searches recounts only the grids that its moves changed
// instead of the whole school.
#include <cstdint>
#include <vector>

#include "engine/Evaluation.h"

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
  // The grid has changed since it was counted.
  void Changed(const tTeacher& teacher);
  void Changed(const tSection& section);
  // Counts again the grids that changed.
  void Update();

  // Histograms over all grids as they were last counted, no entry cleared.
  const TCounters& ConsecutivePeriods() const { return fConsecutivePeriods; }
  const TCounters& Blocks() const { return fBlocks; }
  const TCounters& LongestWindow() const { return fLongestWindow; }
  const TCounters& Windows() const { return fWindows; }

 private:
  struct TTeacherMeasure {
    int windows = 0;
    int blockLen = 0;
    int blockCount = 0;
    int windowLen = 0;
    int windowCount = 0;
  };

  // Adds (sign 1) or takes away (sign -1) what the grid adds to the histograms.
  void Contribute(const TTeacherMeasure& m, int sign);
  TTeacherMeasure Measure(const tTeacher& teacher) const;
  void Recount(int teacher);
  void RecountSection(int section);

  bool fDistributed;
  std::vector<TTeacherMeasure> fTeachers;
  std::vector<int32_t> fSections;  // back-to-back lessons of each section
  // Grids changed since counted: their positions in their lists, and a mark per grid against
  // listing one twice. Sized once, so that marking never allocates.
  std::vector<int> fChangedTeachers;
  std::vector<int> fChangedSections;
  std::vector<uint8_t> fTeacherChanged;
  std::vector<uint8_t> fSectionChanged;
  TCounters fConsecutivePeriods{};
  TCounters fBlocks{};
  TCounters fLongestWindow{};
  TCounters fWindows{};
};

}  // namespace vantorel
