// The completion pass: depth-bounded ejection chains under the search's cell rules.
#include "engine/Completion.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/CellRules.h"
#include "engine/CompactionMove.h"
#include "engine/PlacementRules.h"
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
// The whole pass ends after this many tests (about a second of a Release build): a school whose
// lessons cannot be placed, where every lesson would use its whole budget, is given up in time. The
// generated schools of docs/performance.md need a sixth of it.
constexpr int64_t kTestsPerPass = 3000000;
// The stages of the daily share: first kept, then passed by one period, and at last ignored.
constexpr int kShareAllowances[] = {0, 1, kMaxPeriods};

struct TStep {
  tHour* hour;
  int day;
  int lesson;
  bool placed;  // placed at (day, lesson) by the step, else taken from there
};

struct TCandidate {
  int displaced;
  int day;
  int lesson;
};

class TEjectionChains {
 public:
  TEjectionChains(int shareAllowance, int64_t budgetPerLesson)
      : fAllowance(shareAllowance), fBudgetPerLesson(budgetPerLesson) {}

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
    if (depth == 0 || fTests >= fBudget) return false;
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
      if (fTests >= fBudget) return false;
      Displaced(hour, c.day, c.lesson, displaced);
      const size_t mark = fJournal.size();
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
    fBudget = std::min(fTests + fBudgetPerLesson, kTestsPerPass);
    if (fTests >= fBudget) return false;
    fChain.assign(1, &hour);
    bool placed = false;
    for (int depth = 0; !placed && depth <= kMaxDepth && fTests < fBudget; ++depth) placed = Insert(hour, depth);
    if (placed) {
      for (const TStep& step : fJournal) fTouched.push_back(step.hour);
      fJournal.clear();
    }
    return placed;
  }

  int64_t Tests() const { return fTests; }
  void AddTests(int64_t tests) { fTests += tests; }
  const std::vector<tHour*>& Touched() const { return fTouched; }

 private:
  bool Test(const tHour& hour, int day, int lesson) {
    ++fTests;
    return SearchWouldPlace(hour, day, lesson, fAllowance) && BlockKeepsMaxima(hour, day, lesson);
  }

  // The search lets a block take a teacher's last period of a day, and tests the subject's
  // per-period maximum and rooms at its first period only; the pass passes no maximum at all.
  static bool BlockKeepsMaxima(const tHour& hour, int day, int lesson) {
    const int len = hour.SessionLen();
    if (len == 1) return true;
    if (hour.teacherDayOk(day) < len) return false;
    for (int p = lesson + 1; p < lesson + len; ++p) {
      if (LessonOk(*hour.Section(), p, *hour.Element()) <= 0 || AvailableRoomCount(day, p, *hour.Element()) <= 0) {
        return false;
      }
    }
    return true;
  }

  // The lessons that stand in the cells `hour` would take at (day, lesson), in its section's and
  // teachers' grids; false when a cell is closed or busy, or a lesson there may not be moved.
  bool Displaced(const tHour& hour, int day, int lesson, std::vector<tHour*>& out) const {
    out.clear();
    const tElement& element = *hour.Element();
    auto grid = [&](const tTimeTable& table) {
      for (int p = lesson; p < lesson + hour.SessionLen(); ++p) {
        if (table.GetStateTbl(day, p) != tStateValue::spc) return false;
        tHour* held = table.GetSessionTbl(day, p);
        if (held == nullptr || std::find(out.begin(), out.end(), held) != out.end()) continue;
        if (!CompactionMayMove(*held) || std::find(fChain.begin(), fChain.end(), held) != fChain.end()) {
          return false;
        }
        out.push_back(held);
        if (static_cast<int>(out.size()) > kMaxDisplaced) return false;
      }
      return true;
    };
    for (const tSection* section : element.UpSections()) {
      if (!grid(*section)) return false;
    }
    for (int t = 0; t < element.UpTeacherCount(); ++t) {
      if (!grid(*element.GetUpTeacher(t))) return false;
    }
    return true;
  }

  void Place(tHour& hour, int day, int lesson) {
    PlaceSession(hour, day, lesson);
    fJournal.push_back({&hour, day, lesson, true});
  }
  void Unplace(tHour& hour) {
    fJournal.push_back({&hour, hour.Day(), hour.Lesson(), false});
    UnplaceSession(hour);
  }
  void RollBack(size_t mark) {
    while (fJournal.size() > mark) {
      const TStep step = fJournal.back();
      fJournal.pop_back();
      if (step.placed) {
        UnplaceSession(*step.hour);
      } else {
        PlaceSession(*step.hour, step.day, step.lesson);
      }
    }
  }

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
            if (fTests >= fBudget) return false;
            if (!fMove.Build(other, d2, p2)) continue;
            const size_t mark = fJournal.size();
            for (const TMovedLesson& m : fMove.Lessons()) Unplace(*m.hour);
            for (const TMovedLesson& m : fMove.Lessons()) Place(*m.hour, m.toDay, m.toLesson);
            fTests += static_cast<int64_t>(fMove.Lessons().size());
            if (fMove.KeepsRules(fAllowance) && Test(hour, d, p)) {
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

  int fAllowance;
  int64_t fBudgetPerLesson;
  TCompactionMove fMove;
  int64_t fTests = 0;
  int64_t fBudget = 0;
  std::vector<TStep> fJournal;
  std::vector<tHour*> fChain;    // the lessons of the chain being built: none is displaced again
  std::vector<tHour*> fTouched;  // every lesson the kept chains placed or moved
};

// The lessons still to place that the pass may take: of one section, with teachers and a subject.
std::vector<tHour*> Remaining() {
  std::vector<tHour*> remaining;
  for (tHour* hour : SchoolData().Hours()) {
    if (!hour->done() && !hour->MultiSections() && hour->Section() != nullptr && hour->Element() != nullptr &&
        hour->Subject() != nullptr) {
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
  const tSection& section = *hour.Section();
  const tElement& element = *hour.Element();
  const int dailyLimit = element.DynamicSubjectFreq();
  const bool within = SubjectDayOk(section, day, hour, dailyLimit) > 0 &&
                      wGroupDayOk(section, day, element, wGroupFreq(section, element, dailyLimit)) > 0;
  PlaceSession(hour, day, lesson);
  return within;
}

TCompletionResult CompleteTimetable(const TCompletionOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  TCompletionResult result;
  // The group rule reads the teachers' work days.
  SchoolData().InitAllCounters();
  result.remainingBefore = SchoolData().RemainPeriodCount();
  std::vector<tHour*> touched;
  for (const int allowance : kShareAllowances) {
    if (allowance > 0 && !options.passDailyShare) break;
    TEjectionChains chains(allowance, allowance == 0 ? kTestsWithinShare : kTestsPastShare);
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
    result.cutShort = result.cutShort || result.tests >= kTestsPerPass;
    touched.insert(touched.end(), chains.Touched().begin(), chains.Touched().end());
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
