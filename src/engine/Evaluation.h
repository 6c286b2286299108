#pragma once
// How good a complete timetable is, for the improvement pass: histograms of the teachers' blocks
// and windows and of the sections' back-to-back lessons, compared worst case first.
#include <array>
#include <cstdint>
#include <memory>

namespace vantorel {

// Entry k: how many teachers or sections (or blocks) have the measured value k.
inline constexpr int kCountersTop = 50;
using TCounters = std::array<int32_t, kCountersTop + 1>;

// From `top` down to 0, the first differing entry decides: -1 when X has fewer there, 1 when more;
// 0 when all are equal.
int CompareCounters(const TCounters& X, const TCounters& Y, int top);
// Adds `amount` at `index`; a measure beyond the histogram (more than 50 windows in a week, say) is
// counted in the top entry, so that it still weighs as the worst case instead of being lost.
void AddToCounters(TCounters& counters, int index, int amount);

class TGridMeasures;

class TEvaluation {
 public:
  TEvaluation();
  virtual ~TEvaluation() = default;

  // Measures the current timetable into this object.
  virtual void Count() = 0;
  // The same measure from the grids' measures, brought up to date first: what the improvement pass
  // uses at every leaf of its searches. `grids` must keep this class's measures.
  virtual void CountFrom(TGridMeasures& grids) = 0;
  // This object measures strictly better than `other`.
  virtual bool LessThan(const TEvaluation& other) const = 0;
  // Copies the four histograms and fConsecutiveDays.
  void CopyFrom(const TEvaluation& other);

  const TCounters& ConsecutivePeriods() const { return fConsecutivePeriods; }
  int32_t ConsecutiveDays() const { return fConsecutiveDays; }
  const TCounters& Blocks() const { return fBlocks; }
  const TCounters& LongestWindow() const { return fLongestWindow; }
  const TCounters& Windows() const { return fWindows; }
  int32_t AllowedConsecutivePeriods() const { return fAllowedConsecutivePeriods; }
  int32_t AllowedBlockLen() const { return fAllowedBlockLen; }
  int32_t AllowedLongestWindow() const { return fAllowedLongestWindow; }
  int32_t AllowedWindows() const { return fAllowedWindows; }

 protected:
  // Each takes its histogram from the grids' measures, then clears the entries 0 .. its allowance.
  void TakeConsecutivePeriods(const TGridMeasures& grids);
  void TakeWindows(const TGridMeasures& grids);
  void TakeBlocks(const TGridMeasures& grids);
  void TakeLongestWindows(const TGridMeasures& grids);

  TCounters fConsecutivePeriods{};
  int32_t fConsecutiveDays = 0;
  TCounters fBlocks{};
  TCounters fLongestWindow{};
  TCounters fWindows{};
  int32_t fAllowedConsecutivePeriods = 1;
  int32_t fAllowedBlockLen = 2;
  int32_t fAllowedLongestWindow = 2;
  int32_t fAllowedWindows = 50;
};

// Distributed lessons: a teacher's lessons should be spread out.
class TDistributedEvaluation final : public TEvaluation {
 public:
  TDistributedEvaluation();
  void Count() override;
  void CountFrom(TGridMeasures& grids) override;
  bool LessThan(const TEvaluation& other) const override;
};

// Attached lessons: a teacher's lessons should be packed together.
class TAttachedEvaluation final : public TEvaluation {
 public:
  TAttachedEvaluation();
  void Count() override;
  void CountFrom(TGridMeasures& grids) override;
  bool LessThan(const TEvaluation& other) const override;
};

// The evaluation of the school's distribution setting: 0 distributed, 1 attached.
std::unique_ptr<TEvaluation> CreateEvaluation(int type);

}  // namespace vantorel
