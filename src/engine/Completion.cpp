// The completion pass: depth-bounded ejection chains under the search's cell rules.
#include "engine/Completion.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/CellRules.h"
#include "engine/CompactionMove.h"
#include "engine/CompletionMoves.h"
#include "engine/CompletionWalk.h"
#include "engine/LessonSections.h"
#include "engine/PlacementRules.h"
#include "engine/RoomIndex.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// The deepest chain: a lesson displaces others, which displace others, ... this many levels.
constexpr int kMaxDepth = 4;
// At most this many lessons are displaced by one placement (a block in a busy section meets several).
constexpr int kMaxDisplaced = 3;
// Cell tests allowed for one remaining lesson, over all its moves: bounds the pass on a lesson that
// cannot be placed, and is a count, not a time, so the result is the same on every machine. Within
// the daily share few lessons can be placed at all (the share keeps a day free of them), so that
// stage gets less.
constexpr int64_t kTestsWithinShare = 20000;
constexpr int64_t kTestsPastShare = 120000;
// The chains end after this many tests per lesson left when the pass begins (at least
// kTestsPerPass): a school whose lessons cannot be placed, where every lesson would use its whole
// budget, is given up in a time that grows with what is left, not with the whole school.
constexpr int64_t kTestsPerPass = 3000000;
constexpr int64_t kTestsPerLessonLeft = 40000;
// The walk that follows the chains, for what they left: this many tests per lesson it starts with.
constexpr int64_t kWalkTestsPerLesson = 200000;
// and at least this many in all: on a full school the last lesson or two may need a long walk,
// which a bound in proportion to what is left would cut short.
constexpr int64_t kLeastWalkTests = 2000000;
// The stages of the daily share: first kept, then passed by one period, and at last ignored.
constexpr int kShareAllowances[] = {0, 1, kMaxPeriods};

struct TCandidate {
  int displaced;
  int day;
  int lesson;
};

class TEjectionChains {
 public:
  TEjectionChains(int shareAllowance, int64_t budgetPerLesson, int64_t passBudget)
      : fMoves(shareAllowance), fBudgetPerLesson(budgetPerLesson), fPassBudget(passBudget) {}

  // Places `hour` (unplaced) at a free cell, or at depth > 0 at a cell that a Kempe chain frees, or
  // by displacing lessons that are then placed again the same way one level deeper. On failure
  // everything is as before.
  bool Insert(tHour& hour, int depth) {
    const int dayCount = SchoolData().DayCount();
    const int lastStart = SchoolData().DayLen() - hour.SessionLen() + 1;
    for (int d = 1; d <= dayCount; ++d) {
      for (int p = 1; p <= lastStart; ++p) {
        if (Test(hour, d, p)) {
          Place(hour, d, p);
          return true;
        }
      }
    }
    if (depth == 0 || fMoves.Tests() >= fBudget) return false;
    if (KempeInsert(hour)) return true;
    // Cells that need the fewest lessons moved first; equal ones in the week's order.
    std::vector<TCandidate> candidates;
    std::vector<tHour*> displaced;
    for (int d = 1; d <= dayCount; ++d) {
      for (int p = 1; p <= lastStart; ++p) {
        if (Displaced(hour, d, p, displaced) && !displaced.empty()) {
          candidates.push_back({static_cast<int>(displaced.size()), d, p});
        }
      }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.displaced < b.displaced; });
    for (const TCandidate& c : candidates) {
      if (fMoves.Tests() >= fBudget) return false;
      Displaced(hour, c.day, c.lesson, displaced);
      const size_t mark = fMoves.Journal().size();
      for (tHour* other : displaced) Unplace(*other);
      if (Test(hour, c.day, c.lesson)) {
        Place(hour, c.day, c.lesson);
        const size_t chainMark = fChain.size();
        fChain.insert(fChain.end(), displaced.begin(), displaced.end());
        bool all = true;
        for (tHour* other : displaced) {
          if (!Insert(*other, depth - 1)) {
            all = false;
            break;
          }
        }
        fChain.resize(chainMark);
        if (all) return true;
      }
      RollBack(mark);
    }
    return false;
  }

  // One remaining lesson, at growing depths within its budget; true when it was placed.
  bool Complete(tHour& hour) {
    fBudget = std::min(fMoves.Tests() + fBudgetPerLesson, fPassBudget);
    if (fMoves.Tests() >= fBudget) return false;
    fChain.assign(1, &hour);
    bool placed = false;
    for (int depth = 0; !placed && depth <= kMaxDepth && fMoves.Tests() < fBudget; ++depth)
      placed = Insert(hour, depth);
    if (placed) {
      for (const TCompletionStep& step : fMoves.Journal()) fTouched.push_back(step.hour);
      fMoves.Keep();
    }
    return placed;
  }

  int64_t Tests() const { return fMoves.Tests(); }
  void AddTests(int64_t tests) { fMoves.AddTests(tests); }
  const std::vector<tHour*>& Touched() const { return fTouched; }

 private:
  bool Test(const tHour& hour, int day, int lesson) { return fMoves.Test(hour, day, lesson); }
  bool Displaced(const tHour& hour, int day, int lesson, std::vector<tHour*>& out) const {
    return TCompletionMoves::Displaced(hour, day, lesson, fChain, kMaxDisplaced, out);
  }
  void Place(tHour& hour, int day, int lesson) { fMoves.Place(hour, day, lesson); }
  void Unplace(tHour& hour) { fMoves.Unplace(hour); }
  void RollBack(size_t mark) { fMoves.RollBack(mark); }

  // Frees a cell for `hour` where one movable one-period lesson stands in its way: that lesson goes
  // to another period together with its Kempe chain (the lessons of its grids that meet it there
  // come the other way), every moved lesson keeping the rules.
  bool KempeInsert(tHour& hour) {
    const int dayCount = SchoolData().DayCount();
    const int dayLen = SchoolData().DayLen();
    const int lastStart = dayLen - hour.SessionLen() + 1;
    std::vector<tHour*> displaced;
    for (int d = 1; d <= dayCount; ++d) {
      for (int p = 1; p <= lastStart; ++p) {
        // A block would move alone into free cells, where the search's own rule may let it pass a
        // maximum (BlockKeepsMaxima).
        if (!Displaced(hour, d, p, displaced) || displaced.size() != 1 || displaced.front()->SessionLen() != 1) {
          continue;
        }
        tHour& other = *displaced.front();
        for (int d2 = 1; d2 <= dayCount; ++d2) {
          for (int p2 = 1; p2 <= dayLen; ++p2) {
            if (fMoves.Tests() >= fBudget) return false;
            if (!fMove.Build(other, d2, p2)) continue;
            const size_t mark = fMoves.Journal().size();
            for (const TMovedLesson& m : fMove.Lessons()) Unplace(*m.hour);
            for (const TMovedLesson& m : fMove.Lessons()) Place(*m.hour, m.toDay, m.toLesson);
            fMoves.AddTests(static_cast<int64_t>(fMove.Lessons().size()));
            if (fMove.KeepsRules(fMoves.Allowance()) && Test(hour, d, p)) {
              Place(hour, d, p);
              return true;
            }
            RollBack(mark);
          }
        }
      }
    }
    return false;
  }

  TCompletionMoves fMoves;
  int64_t fBudgetPerLesson;
  int64_t fPassBudget;
  TCompactionMove fMove;
  int64_t fBudget = 0;
  std::vector<tHour*> fChain;    // the lessons of the chain being built: none is displaced again
  std::vector<tHour*> fTouched;  // every lesson the kept chains placed or moved
};

// The lessons still to place that the pass may take: of one section or several, with teachers and a
// subject.
std::vector<tHour*> Remaining() {
  std::vector<tHour*> remaining;
  for (tHour* hour : SchoolData().Hours()) {
    if (!hour->done() && HasLessonSections(*hour) && hour->Element() != nullptr && hour->Subject() != nullptr) {
      remaining.push_back(hour);
    }
  }
  // Blocks first: they need the most room, which the one-period lessons would otherwise take.
  std::stable_sort(remaining.begin(), remaining.end(),
                   [](const tHour* a, const tHour* b) { return a->SessionLen() > b->SessionLen(); });
  return remaining;
}

}  // namespace

bool WithinDailyShare(tHour& hour) {
  const int day = hour.Day();
  const int lesson = hour.Lesson();
  UnplaceSession(hour);
  const tElement& element = *hour.Element();
  const int dailyLimit = element.DynamicSubjectFreq();
  const bool within = EveryLessonSection(hour, [&](const tSection& section) {
    return SubjectDayOk(section, day, hour, dailyLimit) > 0 &&
           wGroupDayOk(section, day, element, wGroupFreq(section, element, dailyLimit)) > 0;
  });
  PlaceSession(hour, day, lesson);
  return within;
}

TCompletionResult CompleteTimetable(const TCompletionOptions& options) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TRoomIndexScope roomIndex;
  const auto start = std::chrono::steady_clock::now();
  TCompletionResult result;
  // The group rule reads the teachers' work days.
  SchoolData().InitAllCounters();
  result.remainingBefore = SchoolData().RemainPeriodCount();
  const int64_t passBudget = std::max(kTestsPerPass, kTestsPerLessonLeft * static_cast<int64_t>(Remaining().size()));
  std::vector<tHour*> touched;
  for (const int allowance : kShareAllowances) {
    if (allowance > 0 && !options.passDailyShare) break;
    TEjectionChains chains(allowance, allowance == 0 ? kTestsWithinShare : kTestsPastShare, passBudget);
    chains.AddTests(result.tests);
    // Sweeps until one places nothing: a lesson placed late may make room for one tried earlier.
    for (bool progress = true; progress;) {
      progress = false;
      // Sessions of one element and length are interchangeable: when one finds no place, the
      // others of the sweep would search the same timetable in vain.
      std::vector<std::pair<const tElement*, int>> failed;
      for (tHour* hour : Remaining()) {
        const std::pair<const tElement*, int> kind{hour->Element(), hour->SessionLen()};
        if (std::find(failed.begin(), failed.end(), kind) != failed.end()) continue;
        if (!chains.Complete(*hour)) {
          failed.push_back(kind);
          continue;
        }
        progress = true;
        ++(allowance == 0 ? result.placedWithinShare : result.placedPastShare);
      }
    }
    result.tests = chains.Tests();
    result.cutShort = result.cutShort || result.tests >= passBudget;
    touched.insert(touched.end(), chains.Touched().begin(), chains.Touched().end());
  }
  // What the walk past the daily share leaves, a walk within it tries again: its narrower moves reach
  // timetables the wider walk can miss on a full school (every cell of every section taken). What
  // both leave, a walk that weighs what it displaces tries last: where lessons of many sections meet,
  // the plain walk circles round the same few. Each walk keeps the best timetable it meets, so each
  // can only place more.
  struct TWalkStage {
    int allowance;
    TWalkOptions walk;
  };
  const int widest = options.passDailyShare ? kMaxPeriods : 0;
  for (const TWalkStage& stage : {TWalkStage{kMaxPeriods, {}}, TWalkStage{0, {}}, TWalkStage{widest, {true}}}) {
    const int allowance = stage.allowance;
    if (allowance > 0 && !options.passDailyShare) continue;
    const std::vector<tHour*> left = Remaining();
    if (left.empty()) break;
    TCompletionMoves moves(allowance);
    moves.AddTests(result.tests);
    const std::vector<tHour*> walked =
        WalkToPlace(left, moves, std::max(kLeastWalkTests, kWalkTestsPerLesson * static_cast<int64_t>(left.size())),
                    stage.walk);
    const int placed = static_cast<int>(left.size() - Remaining().size());
    (allowance == 0 ? result.placedWithinShare : result.placedPastShare) += std::max(placed, 0);
    result.tests = moves.Tests();
    touched.insert(touched.end(), walked.begin(), walked.end());
  }
  std::sort(touched.begin(), touched.end(), [](const tHour* a, const tHour* b) { return a->ndx() < b->ndx(); });
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (tHour* hour : touched) {
    if (hour->done() && !WithinDailyShare(*hour)) result.pastDailyShare.push_back(hour);
  }
  SchoolCheckMatch();
  // A teacher may now teach where he had a substitute duty: that duty is emptied, as after a run.
  SchoolData().CleanBackups();
  result.remainingAfter = SchoolData().RemainPeriodCount();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace vantorel
