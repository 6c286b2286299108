#include "engine/CompletionWalk.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "base/SplitMix64.h"
#include "engine/CompactionMove.h"
#include "engine/CompletionMoves.h"
#include "engine/LessonSections.h"
#include "engine/PlacementRules.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// A displaced lesson may not return to its cell for this many steps, plus a drawn few: a fixed
// tenure lets two lessons take turns in a cycle of that length.
constexpr int64_t kTabuSteps = 10;
constexpr uint64_t kTabuSpread = 10;
// A block in a busy week meets several lessons; more than this many is never worth it.
constexpr size_t kMaxDisplaced = 4;
// The walk gives up after this many cell tests without a timetable better than the best met: where
// a rule (the daily share, kept on request) holds every lesson left, it would wander to its bound.
constexpr int64_t kTestsWithoutBetter = 400000;

struct TCell {
  int64_t cost;    // periods of the lessons displaced, and in a weighing walk their displacements
  bool pastShare;  // the element already has its adaptive daily share on that day
  uint64_t tie;    // drawn, so that equal cells take turns
  int day;
  int lesson;
};

class TWalk {
 public:
  TWalk(TCompletionMoves& moves, int64_t budget, const TWalkOptions& options)
      : fMoves(moves), fBudget(moves.Tests() + budget), fOptions(options) {}

  std::vector<tHour*> Run(const std::vector<tHour*>& left) {
    std::deque<tHour*> queue(left.begin(), left.end());
    int periodsLeft = 0;
    for (const tHour* hour : left) periodsLeft += hour->SessionLen();
    int best = periodsLeft;
    std::vector<tHour*> touched;
    // Steps since the last placement, against a walk where no lesson left can go anywhere: after a
    // round of the queue and the longest tabu, nothing can change any more.
    int64_t idle = 0;
    auto stuck = [&] {
      return idle > static_cast<int64_t>(queue.size()) + kTabuSteps + static_cast<int64_t>(kTabuSpread);
    };
    int64_t bestAt = fMoves.Tests();
    auto givenUp = [&] { return fMoves.Tests() >= fBudget || fMoves.Tests() - bestAt > kTestsWithoutBetter; };
    for (int64_t step = 0; !queue.empty() && !givenUp() && !stuck(); ++step) {
      tHour& hour = *queue.front();
      queue.pop_front();
      std::vector<tHour*> displaced;
      if (!PlaceCheapest(hour, step, displaced)) {
        queue.push_back(&hour);
        ++idle;
        continue;
      }
      idle = 0;
      periodsLeft -= hour.SessionLen();
      for (tHour* other : displaced) {
        periodsLeft += other->SessionLen();
        queue.push_back(other);
      }
      if (periodsLeft < best) {
        best = periodsLeft;
        bestAt = fMoves.Tests();
        for (const TCompletionStep& s : fMoves.Journal()) touched.push_back(s.hour);
        fMoves.Keep();
      }
    }
    fMoves.RollBack(0);  // back to the best timetable met
    return touched;
  }

 private:
  static uint64_t Key(const tHour& hour, int day, int lesson) {
    return (static_cast<uint64_t>(hour.ndx()) << 16) | (static_cast<uint64_t>(day) << 8) |
           static_cast<uint64_t>(lesson);
  }

  // A lesson of many teachers (a meeting of a whole department) meets one lesson of each wherever
  // it goes; a lesson of several sections meets one of each of its grids in each of its periods, and
  // in a full school every cell it may take is held so, by more lessons than a one-section block
  // would ever be worth displacing.
  static size_t MostDisplaced(const tHour& hour) {
    const tElement& element = *hour.Element();
    const auto teachers = static_cast<size_t>(element.UpTeacherCount());
    const size_t grids = element.MultiSections() ? static_cast<size_t>(element.UpSectionCount()) + teachers : 0;
    return std::max({kMaxDisplaced, teachers, grids * static_cast<size_t>(hour.SessionLen())});
  }

  // Puts `hour` where it displaces the fewest periods and the cell test holds; `displaced` gets the
  // lessons taken out, which may not come back to their cells for a while.
  bool PlaceCheapest(tHour& hour, int64_t step, std::vector<tHour*>& displaced) {
    const int dayCount = SchoolData().DayCount();
    const int lastStart = SchoolData().DayLen() - hour.SessionLen() + 1;
    fCells.clear();
    const size_t most = MostDisplaced(hour);
    const int share = hour.Element()->DynamicSubjectFreq();
    for (int d = 1; d <= dayCount; ++d) {
      // Within the share first: what the pass places past it, it lists for the person to look at.
      const bool pastShare =
          !EveryLessonSection(hour, [&](const tSection& section) { return SubjectDayOk(section, d, hour, share) > 0; });
      for (int p = 1; p <= lastStart; ++p) {
        fMoves.AddTests(1);
        const auto tabu = fTabu.find(Key(hour, d, p));
        if (tabu != fTabu.end() && tabu->second > step) continue;
        if (!TCompletionMoves::Displaced(hour, d, p, {}, most, displaced)) continue;
        int64_t cost = 0;
        for (const tHour* other : displaced) cost += Cost(*other);
        fCells.push_back({cost, pastShare, fMix.Next(), d, p});
      }
    }
    std::sort(fCells.begin(), fCells.end(), [](const TCell& a, const TCell& b) {
      if (a.cost != b.cost) return a.cost < b.cost;
      return a.pastShare != b.pastShare ? b.pastShare : a.tie < b.tie;
    });
    for (const TCell& cell : fCells) {
      if (fMoves.Tests() >= fBudget) return false;
      TCompletionMoves::Displaced(hour, cell.day, cell.lesson, {}, most, displaced);
      const size_t mark = fMoves.Journal().size();
      for (tHour* other : displaced) fMoves.Unplace(*other);
      if (fMoves.Test(hour, cell.day, cell.lesson) ||
          (FreeTeachersDay(hour, cell.day, displaced) && fMoves.Test(hour, cell.day, cell.lesson)) ||
          FreeARoom(hour, cell.day, cell.lesson, displaced)) {
        fMoves.Place(hour, cell.day, cell.lesson);
        for (const tHour* other : displaced) {
          ++fDisplacements[other];
          fTabu[Key(*other, other->Day(), other->Lesson())] =
              step + kTabuSteps + static_cast<int64_t>(fMix.Next() % kTabuSpread);
        }
        return true;
      }
      fMoves.RollBack(mark);
    }
    displaced.clear();
    return false;
  }

  int64_t Cost(const tHour& displaced) const {
    int64_t cost = displaced.SessionLen();
    if (fOptions.weighDisplacements) {
      const auto found = fDisplacements.find(&displaced);
      if (found != fDisplacements.end()) cost += found->second;
    }
    return cost;
  }

  // A teacher of `hour` at his daily maximum on `day` makes room: his movable lessons of that day
  // go, first to last, until the block fits; they join `displaced`. False when he cannot.
  bool FreeTeachersDay(const tHour& hour, int day, std::vector<tHour*>& displaced) {
    const tElement& element = *hour.Element();
    const int dayLen = SchoolData().DayLen();
    for (int t = 0; t < element.UpTeacherCount(); ++t) {
      const tTeacher& teacher = *element.GetUpTeacher(t);
      for (int p = 1; p <= dayLen && teacher.DayOk(day) < hour.SessionLen(); ++p) {
        tHour* held = teacher.GetSessionTbl(day, p);
        if (held == nullptr || !TCompletionMoves::MayMove(*held) || displaced.size() >= kMaxDisplaced) continue;
        displaced.push_back(held);
        fMoves.Unplace(*held);
      }
      if (teacher.DayOk(day) < hour.SessionLen()) return false;
    }
    return true;
  }

  // Every room the lesson's subject may use is held at the cell: a movable lesson holding one of
  // them (a lesson of a subject the same rooms serve) goes and joins `displaced`, if the lesson then
  // fits. False, with that lesson back, when none does.
  bool FreeARoom(const tHour& hour, int day, int lesson, std::vector<tHour*>& displaced) {
    const tSubject* subject = hour.Subject();
    if (!SchoolData().HasRooms() || displaced.size() >= kMaxDisplaced ||
        AvailableRoomCount(day, lesson, *hour.Element()) > 0) {
      return false;
    }
    const std::unordered_set<const tSubject*>& roomMates = RoomMates(subject);
    for (const tSection* section : SchoolData().Sections()) {
      tHour* held = section->GetSessionTbl(day, lesson);
      if (held == nullptr || held == &hour || !TCompletionMoves::MayMove(*held) ||
          roomMates.count(held->Subject()) == 0 ||
          std::find(displaced.begin(), displaced.end(), held) != displaced.end()) {
        continue;
      }
      const size_t mark = fMoves.Journal().size();
      fMoves.Unplace(*held);
      if (fMoves.Test(hour, day, lesson)) {
        displaced.push_back(held);
        return true;
      }
      fMoves.RollBack(mark);
    }
    return false;
  }

  // The subjects some room of `subject` also serves (itself among them); the rooms do not change
  // during the walk.
  const std::unordered_set<const tSubject*>& RoomMates(const tSubject* subject) {
    auto [found, added] = fRoomMates.try_emplace(subject);
    if (added) {
      for (const tRoom* room : SchoolData().Rooms()) {
        if (!room->Serves(subject)) continue;
        for (const tSubject* other : SchoolData().subjects())
          if (room->Serves(other)) found->second.insert(other);
      }
    }
    return found->second;
  }

  TCompletionMoves& fMoves;
  int64_t fBudget;
  TWalkOptions fOptions;
  std::unordered_map<const tSubject*, std::unordered_set<const tSubject*>> fRoomMates;
  TSplitMix64 fMix{0xC0DE5EEDFA11ull};
  std::unordered_map<uint64_t, int64_t> fTabu;  // (lesson, day, period) -> first step it is allowed again
  std::vector<TCell> fCells;
  std::unordered_map<const tHour*, int64_t> fDisplacements;  // how often the walk displaced each lesson
};

}  // namespace

std::vector<tHour*> WalkToPlace(const std::vector<tHour*>& left, TCompletionMoves& moves, int64_t budget,
                                const TWalkOptions& options) {
  return TWalk(moves, budget, options).Run(left);
}

}  // namespace vantorel
