/*
 * Compares timetables by histograms taken from the grid measures. In each histogram, the tolerated
 * low entries are zeroed and the rest are compared from the top entry down. The two kinds differ
 * in which histograms they take and in their allowances. Count builds fresh measures and hands
 * them to CountFrom, which updates them before taking the histograms. LessThan holds when no
 * compared histogram is worse and at least one is better.
 */
#include "engine/Evaluation.h"

#include <algorithm>
#include <initializer_list>

#include "base/InternalError.h"
#include "engine/GridMeasures.h"
#include "model/SchoolData.h"

namespace vantorel {
namespace {

// Entries 0 .. allowance are tolerated and take no part in comparisons.
void ClearAllowed(TCounters& counters, int allowance) {
  // For example, an allowance of 2 clears entries 0, 1 and 2, and an allowance above 50 clears the
  // whole histogram.
  for (int k = 0; k <= std::min(allowance, kCountersTop); ++k) counters[static_cast<size_t>(k)] = 0;
}

// The "none worse, one better" rule shared by both evaluations.
bool NoneWorseOneBetter(std::initializer_list<int> comparisons) {
  bool better = false;
  for (int c : comparisons) {
    // A single worse comparison fails at once, whatever the others say.
    if (c == 1) return false;
    if (c == -1) better = true;
  }
  return better;
}

}  // namespace

void AddToCounters(TCounters& counters, int index, int amount) {
  // Indexes below 0 are counted in entry 0.
  counters[static_cast<size_t>(std::clamp(index, 0, kCountersTop))] += amount;
}

int CompareCounters(const TCounters& X, const TCounters& Y, int top) {
  // For example, with top 5, equal entries 5 and 4, and X[3]=1 against Y[3]=0, the result is 1.
  for (int k = std::min(top, kCountersTop); k >= 0; --k) {
    const auto i = static_cast<size_t>(k);
    if (X[i] < Y[i]) return -1;
    if (X[i] > Y[i]) return 1;
  }
  return 0;
}

TEvaluation::TEvaluation() = default;

// The allowances are not copied, so each object keeps its own.
void TEvaluation::CopyFrom(const TEvaluation& other) {
  fConsecutivePeriods = other.fConsecutivePeriods;
  fConsecutiveDays = other.fConsecutiveDays;
  fBlocks = other.fBlocks;
  fLongestWindow = other.fLongestWindow;
  fWindows = other.fWindows;
}

void TEvaluation::TakeConsecutivePeriods(const TGridMeasures& grids) {
  fConsecutivePeriods = grids.ConsecutivePeriods();
  ClearAllowed(fConsecutivePeriods, fAllowedConsecutivePeriods);
}

void TEvaluation::TakeWindows(const TGridMeasures& grids) {
  fWindows = grids.Windows();
  ClearAllowed(fWindows, fAllowedWindows);
}

void TEvaluation::TakeBlocks(const TGridMeasures& grids) {
  fBlocks = grids.Blocks();
  ClearAllowed(fBlocks, fAllowedBlockLen);
}

void TEvaluation::TakeLongestWindows(const TGridMeasures& grids) {
  fLongestWindow = grids.LongestWindow();
  ClearAllowed(fLongestWindow, fAllowedLongestWindow);
}

TDistributedEvaluation::TDistributedEvaluation() {
  fAllowedConsecutivePeriods = 0;
  // Clears entries 0 to 2 of blocks and of longest window, and entry 0 of consecutive periods. The
  // windows histogram is never taken by this kind.
  fAllowedBlockLen = 2;
  fAllowedLongestWindow = 2;
  fAllowedWindows = 50;
}

void TDistributedEvaluation::Count() {
  TGridMeasures grids(0);
  grids.CountAll();
  CountFrom(grids);
}

void TDistributedEvaluation::CountFrom(TGridMeasures& grids) {
  grids.Update();
  TakeConsecutivePeriods(grids);
  TakeBlocks(grids);
  TakeLongestWindows(grids);
}

bool TDistributedEvaluation::LessThan(const TEvaluation& other) const {
  // Blocks and longest window are compared only from the day length down; consecutive periods are
  // compared over the whole histogram.
  const int dayLen = SchoolData().DayLen();
  return NoneWorseOneBetter({CompareCounters(fConsecutivePeriods, other.ConsecutivePeriods(), kCountersTop),
                             CompareCounters(fBlocks, other.Blocks(), dayLen),
                             CompareCounters(fLongestWindow, other.LongestWindow(), dayLen)});
}

TAttachedEvaluation::TAttachedEvaluation() {
  // Clears entries 0 to 1 of consecutive periods and 0 to 2 of windows, the only two histograms
  // this kind takes.
  fAllowedConsecutivePeriods = 1;
  fAllowedBlockLen = 11;
  fAllowedLongestWindow = 0;
  fAllowedWindows = 2;
}

void TAttachedEvaluation::Count() {
  TGridMeasures grids(1);
  grids.CountAll();
  CountFrom(grids);
}

void TAttachedEvaluation::CountFrom(TGridMeasures& grids) {
  grids.Update();
  TakeConsecutivePeriods(grids);
  TakeWindows(grids);
}

bool TAttachedEvaluation::LessThan(const TEvaluation& other) const {
  return NoneWorseOneBetter({CompareCounters(fConsecutivePeriods, other.ConsecutivePeriods(), kCountersTop),
                             CompareCounters(fWindows, other.Windows(), kCountersTop)});
}

std::unique_ptr<TEvaluation> CreateEvaluation(int type) {
  switch (type) {
    case 0: return std::make_unique<TDistributedEvaluation>();
    case 1: return std::make_unique<TAttachedEvaluation>();
    default: RaiseInternal("programming error: unknown evaluation type in CreateEvaluation function.");
  }
}

}  // namespace vantorel
