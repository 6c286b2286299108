// The compaction pass: late acceptance hill climbing over Kempe-chain moves (see docs/engine.md).
#include "engine/Compaction.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "base/PersonPort.h"
#include "base/SplitMix64.h"
#include "engine/CompactionMove.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// A fixed seed, so that every machine draws the same numbers and gives the same timetable.
class TDraws {
 public:
  int Below(int n) { return static_cast<int>((fMix.Next() >> 33) % static_cast<uint64_t>(n)); }

 private:
  TSplitMix64 fMix{0x5EED0F7A4E5C0DEull};
};

// The pass's measure, kept per grid and day, so that a move recounts only the days of the grids it
// touched.
class TCompactionCost {
 public:
  void CountAll() {
    const int dayCount = SchoolData().DayCount();
    fSection.assign(static_cast<size_t>(SchoolData().Sections().Count()) * kMaxDays, 0);
    fTeacher.assign(static_cast<size_t>(SchoolData().Teachers().Count()) * kMaxDays, 0);
    fTotal = 0;
    for (const tSection* section : SchoolData().Sections()) {
      for (int d = 1; d <= dayCount; ++d) fTotal += fSection[Slot(section->ndx(), d)] = SectionDay(*section, d);
    }
    for (const tTeacher* teacher : SchoolData().Teachers()) {
      for (int d = 1; d <= dayCount; ++d) fTotal += fTeacher[Slot(teacher->ndx(), d)] = TeacherDay(*teacher, d);
    }
  }
  int64_t Total() const { return fTotal; }

  // The change of the measure that the applied move made; Commit keeps it.
  int64_t Stage(const TCompactionMove& move) {
    fStaged.clear();
    int64_t delta = 0;
    for (const TMovedLesson& m : move.Lessons()) {
      const tElement& element = *m.hour->Element();
      for (int day : {m.fromDay, m.toDay}) {
        delta += StageGrid(false, m.hour->Section()->ndx(), day, [&] { return SectionDay(*m.hour->Section(), day); });
        for (int t = 0; t < element.UpTeacherCount(); ++t) {
          const tTeacher& teacher = *element.GetUpTeacher(t);
          delta += StageGrid(true, teacher.ndx(), day, [&] { return TeacherDay(teacher, day); });
        }
      }
    }
    return delta;
  }
  void Commit(int64_t delta) {
    for (const TStaged& s : fStaged) (s.teacher ? fTeacher : fSection)[s.slot] = s.cost;
    fTotal += delta;
  }

 private:
  struct TStaged {
    bool teacher;
    size_t slot;
    int64_t cost;
  };

  static size_t Slot(int index, int day) {
    return static_cast<size_t>(index) * kMaxDays + static_cast<size_t>(day - 1);
  }
  static int64_t SectionDay(const tSection& section, int day) {
    return kSectionGapWeight * SectionGapsOnDay(section, day) + kRepeatWeight * RepeatsOnDay(section, day);
  }
  static int64_t TeacherDay(const tTeacher& teacher, int day) {
    return kTeacherGapWeight * TeacherGapsOnDay(teacher, day) + (HasLessonOnDay(teacher, day) ? kTeacherDayWeight : 0);
  }
  template <class Count>
  int64_t StageGrid(bool teacher, int index, int day, Count count) {
    const size_t slot = Slot(index, day);
    for (const TStaged& s : fStaged) {
      if (s.teacher == teacher && s.slot == slot) return 0;
    }
    const int64_t cost = count();
    fStaged.push_back({teacher, slot, cost});
    return cost - (teacher ? fTeacher : fSection)[slot];
  }

  std::vector<int64_t> fSection;
  std::vector<int64_t> fTeacher;
  std::vector<TStaged> fStaged;
  int64_t fTotal = 0;
};

using TPlaces = std::vector<std::pair<int, int>>;

TPlaces PlacesOf(const std::vector<tHour*>& lessons) {
  TPlaces places;
  places.reserve(lessons.size());
  for (const tHour* hour : lessons) places.emplace_back(hour->Day(), hour->Lesson());
  return places;
}

// Puts every lesson back where `places` says; all of them are placed, and those places never met.
void Restore(const std::vector<tHour*>& lessons, const TPlaces& places) {
  std::vector<size_t> moved;
  for (size_t i = 0; i < lessons.size(); ++i) {
    if (std::make_pair(lessons[i]->Day(), lessons[i]->Lesson()) == places[i]) continue;
    UnplaceSession(*lessons[i]);
    moved.push_back(i);
  }
  for (size_t i : moved) PlaceSession(*lessons[i], places[i].first, places[i].second);
}

struct TProposal {
  tHour* hour = nullptr;
  int day = 0;
  int lesson = 0;
};

// A move aimed at a gap of the grid's day: its first or its last lesson goes into one of the day's
// cells without a lesson between them (a closed one is refused when the move is built). False when
// the day has no such cell.
bool AimAtGap(const tTimeTable& grid, int day, int dayLen, TDraws& draws, TProposal& proposal) {
  const auto [first, last] = LessonSpanOnDay(grid, day, dayLen);
  std::array<int, kMaxPeriods> gaps{};
  int gapCount = 0;
  for (int p = first + 1; p < last; ++p) {
    if (grid.GetSessionTbl(day, p) == nullptr) gaps[static_cast<size_t>(gapCount++)] = p;
  }
  if (gapCount == 0) return false;
  proposal.hour = grid.GetSessionTbl(day, draws.Below(2) == 0 ? first : last);
  proposal.day = day;
  proposal.lesson = gaps[static_cast<size_t>(draws.Below(gapCount))];
  return true;
}

// How many past measures late acceptance compares with. Measured on the generated schools of
// docs/performance.md: 1 (plain hill climbing over equal measures) already does well, 30 to 100 a
// little better, 1,000 and more settles far too slowly for a pass of seconds.
constexpr int kHistory = 50;
// The pass ends after this many tries per movable lesson without a better timetable (at least
// kLeastPatience): about where the gains of a longer pass fall below a few teacher gaps.
constexpr int64_t kPatiencePerLesson = 100;
constexpr int64_t kLeastPatience = 50000;

}  // namespace

TCompactionResult CompactTimetable(const TCompactionOptions& options) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  TCompactionResult result;
  // The group rule reads the teachers' work days.
  SchoolData().InitAllCounters();
  result.before = MeasureQuality();

  std::vector<tHour*> lessons;
  std::vector<int> position(static_cast<size_t>(SchoolData().Hours().Count()), -1);
  for (tHour* hour : SchoolData().Hours()) {
    if (!CompactionMayMove(*hour)) continue;
    position[static_cast<size_t>(hour->ndx())] = static_cast<int>(lessons.size());
    lessons.push_back(hour);
  }
  std::vector<const tTimeTable*> grids;
  for (const tSection* section : SchoolData().Sections()) grids.push_back(section);
  for (const tTeacher* teacher : SchoolData().Teachers()) grids.push_back(teacher);
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  const int64_t patience =
      options.patience > 0
          ? options.patience
          : std::max<int64_t>(kLeastPatience, kPatiencePerLesson * static_cast<int64_t>(lessons.size()));

  TCompactionCost cost;
  cost.CountAll();
  int64_t current = cost.Total();
  int64_t best = current;
  int64_t bestTry = 0;
  bool bestIsCurrent = true;  // else the best is in bestPlaces
  TPlaces bestPlaces;
  std::vector<int64_t> history(kHistory, current);
  TDraws draws;
  TCompactionMove move;
  double lastShown = 0.0;
  OfferStop();

  for (int64_t tries = 0; !lessons.empty() && tries - bestTry <= patience; ++tries) {
    if ((tries & 255) == 0) {
      const double now = elapsed();
      if (now >= options.seconds) {
        result.timedOut = true;
        break;
      }
      if (StopAsked()) {
        result.stopped = true;
        break;
      }
      if (WantsProgress() && now - lastShown >= 0.2) {
        lastShown = now;
        ShowProgress("تقليل الفراغات في الجداول", static_cast<int>(now * 1000),
                     static_cast<int>(options.seconds * 1000));
      }
    }
    result.tries = tries + 1;
    // Half the moves are aimed at a gap of a random grid's day; the others take a random lesson to a
    // random period, of its own day half the time (closing a gap mostly means a lesson of that day).
    TProposal proposal;
    if (draws.Below(2) != 0 || !AimAtGap(*grids[static_cast<size_t>(draws.Below(static_cast<int>(grids.size())))],
                                         1 + draws.Below(dayCount), dayLen, draws, proposal)) {
      proposal.hour = lessons[static_cast<size_t>(draws.Below(static_cast<int>(lessons.size())))];
      proposal.day = draws.Below(2) == 0 ? proposal.hour->Day() : 1 + draws.Below(dayCount);
      proposal.lesson = 1 + draws.Below(std::max(1, dayLen - proposal.hour->SessionLen() + 1));
    }
    const size_t slot = static_cast<size_t>(tries % kHistory);
    if (!move.Build(*proposal.hour, proposal.day, proposal.lesson)) {
      history[slot] = current;
      continue;
    }
    move.Apply();
    const int64_t delta = cost.Stage(move);
    const int64_t candidate = current + delta;
    // The rules are asked only when the measure would take the move: most moves are refused by it.
    const bool accept = (candidate <= current || candidate <= history[slot]) && move.KeepsRules();
    if (!accept) {
      move.Undo();
    } else {
      if (bestIsCurrent && candidate > best) {
        // Leaving the best timetable: keep it, as it was before this move.
        bestPlaces = PlacesOf(lessons);
        for (const TMovedLesson& m : move.Lessons()) {
          bestPlaces[static_cast<size_t>(position[static_cast<size_t>(m.hour->ndx())])] = {m.fromDay, m.fromLesson};
        }
        bestIsCurrent = false;
      }
      cost.Commit(delta);
      current = candidate;
      ++result.accepted;
      if (current < best) {
        best = current;
        bestTry = tries;
      }
      if (current <= best) bestIsCurrent = true;
    }
    history[slot] = current;
  }
  if (!bestIsCurrent) Restore(lessons, bestPlaces);
  EndProgress();
  SchoolCheckMatch();
  // A teacher may now teach where he had a substitute duty: that duty is emptied, as the schedules
  // window does before it shows a page.
  SchoolData().CleanBackups();
  result.after = MeasureQuality();
  result.seconds = elapsed();
  return result;
}

}  // namespace vantorel
