#include "engine/Evaluation.h"

#include <algorithm>
#include <initializer_list>

#include "base/InternalError.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// A measure beyond the histogram (more than 50 windows in a week, say) is counted in the top entry,
// so that it still weighs as the worst case instead of being lost.
void Add(TCounters& counters, int index, int amount) {
  counters[static_cast<size_t>(std::clamp(index, 0, kCountersTop))] += amount;
}

// Entries 0 .. allowance are tolerated and take no part in comparisons.
void ClearAllowed(TCounters& counters, int allowance) {
  for (int k = 0; k <= std::min(allowance, kCountersTop); ++k) counters[static_cast<size_t>(k)] = 0;
}

// The "none worse, one better" rule shared by both evaluations.
bool NoneWorseOneBetter(std::initializer_list<int> comparisons) {
  bool better = false;
  for (int c : comparisons) {
    if (c == 1) return false;
    if (c == -1) better = true;
  }
  return better;
}

}  // namespace

int CompareCounters(const TCounters& X, const TCounters& Y, int top) {
  for (int k = std::min(top, kCountersTop); k >= 0; --k) {
    const auto i = static_cast<size_t>(k);
    if (X[i] < Y[i]) return -1;
    if (X[i] > Y[i]) return 1;
  }
  return 0;
}

TEvaluation::TEvaluation() = default;

void TEvaluation::CopyFrom(const TEvaluation& other) {
  fConsecutivePeriods = other.fConsecutivePeriods;
  fConsecutiveDays = other.fConsecutiveDays;
  fBlocks = other.fBlocks;
  fLongestWindow = other.fLongestWindow;
  fWindows = other.fWindows;
}

void TEvaluation::CountSectionsConsecutivePeriods() {
  fConsecutivePeriods.fill(0);
  for (const tSection* section : SchoolData().Sections())
    Add(fConsecutivePeriods, section->CountConsecutivePeriods(), 1);
  ClearAllowed(fConsecutivePeriods, fAllowedConsecutivePeriods);
}

void TEvaluation::CountTeachersWindows() {
  fWindows.fill(0);
  for (const tTeacher* teacher : SchoolData().Teachers()) Add(fWindows, teacher->CountWindows(), 1);
  ClearAllowed(fWindows, fAllowedWindows);
}

void TEvaluation::CountTeachersBlocks() {
  fBlocks.fill(0);
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    int count = 0;
    const int len = teacher->MaxBlockLen(count);
    Add(fBlocks, len, count);
  }
  ClearAllowed(fBlocks, fAllowedBlockLen);
}

void TEvaluation::CountTeachersLongestWindows() {
  fLongestWindow.fill(0);
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    int count = 0;
    const int len = teacher->MaxWindowLen(count);
    Add(fLongestWindow, len, count);
  }
  ClearAllowed(fLongestWindow, fAllowedLongestWindow);
}

TDistributedEvaluation::TDistributedEvaluation() {
  fAllowedConsecutivePeriods = 0;
  fAllowedBlockLen = 2;
  fAllowedLongestWindow = 2;
  fAllowedWindows = 50;
}

void TDistributedEvaluation::Count() {
  CountSectionsConsecutivePeriods();
  CountTeachersBlocks();
  CountTeachersLongestWindows();
}

bool TDistributedEvaluation::LessThan(const TEvaluation& other) const {
  const int dayLen = SchoolData().DayLen();
  return NoneWorseOneBetter({CompareCounters(fConsecutivePeriods, other.ConsecutivePeriods(), kCountersTop),
                             CompareCounters(fBlocks, other.Blocks(), dayLen),
                             CompareCounters(fLongestWindow, other.LongestWindow(), dayLen)});
}

TAttachedEvaluation::TAttachedEvaluation() {
  fAllowedConsecutivePeriods = 1;
  fAllowedBlockLen = 11;
  fAllowedLongestWindow = 0;
  fAllowedWindows = 2;
}

void TAttachedEvaluation::Count() {
  CountSectionsConsecutivePeriods();
  CountTeachersWindows();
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
