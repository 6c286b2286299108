// The compaction pass: late acceptance hill climbing over Kempe-chain moves (see docs/engine.md).
#include "engine/Compaction.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "base/PersonPort.h"
#include "engine/CompactionAims.h"
#include "engine/CompactionCost.h"
#include "engine/CompactionMove.h"
#include "engine/CompactionRepair.h"
#include "engine/CompactionTeacherDays.h"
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

// How many past measures late acceptance compares with. Measured on the generated schools of
// docs/performance.md: 1 (plain hill climbing over equal measures) already does well, 30 to 100 a
// little better, 1,000 and more settles far too slowly for a pass of seconds.
constexpr int kHistory = 50;
// The pass ends after this many tries per movable lesson without a better timetable (at least
// kLeastPatience): about where the gains of a longer pass fall below a few teacher gaps.
constexpr int64_t kPatiencePerLesson = 100;
constexpr int64_t kLeastPatience = 50000;
// Every pass ends after this many tries per movable lesson (at least kLeastTries), so that its work
// grows with the school in proportion, whatever the patience would allow.
constexpr int64_t kTriesPerLesson = 400;
constexpr int64_t kLeastTries = 200000;

// Where the next move goes: aimed at a section's day or a teacher's gap (a quarter of the tries
// each), at a teacher's lightest day or, for a teacher who comes in on more days than his bound, at
// his lone day (an eighth each); at random otherwise and whenever the aim finds nothing to aim at.
// The lone day's aim took its eighth from the lightest day's: taken from the sections' aims, it
// left more section gaps on FET's examples (docs/performance.md).
TProposal Propose(const std::vector<tHour*>& lessons, const TDayTargets& targets, TDraws& draws) {
  const auto& sections = SchoolData().Sections();
  const auto& teachers = SchoolData().Teachers();
  const int dayCount = SchoolData().DayCount();
  TProposal proposal;
  bool aimed = false;
  // One draw a statement: the order in which a call's arguments are worked out is the compiler's.
  const int aim = draws.Below(8);
  if (aim < 2 && sections.Count() > 0) {
    const tSection& section = *sections[draws.Below(sections.Count())];
    aimed = AimAtSectionDay(section, 1 + draws.Below(dayCount), draws, proposal);
  } else if (aim < 4 && teachers.Count() > 0) {
    const tTeacher& teacher = *teachers[draws.Below(teachers.Count())];
    aimed = AimAtTeacherGap(teacher, 1 + draws.Below(dayCount), draws, proposal);
  } else if (aim == 4 && !targets.Empty()) {
    aimed = AimAtLoneDay(targets.Draw(draws), draws, proposal);
  } else if (aim < 6 && teachers.Count() > 0) {
    aimed = AimAtTeacherDay(*teachers[draws.Below(teachers.Count())], draws, proposal);
  }
  if (aimed) return proposal;
  return RandomProposal(*lessons[static_cast<size_t>(draws.Below(static_cast<int>(lessons.size())))], draws);
}

// The move the proposal names: its lesson to its cell with the Kempe chain, or its cycle of three.
bool BuildProposed(TCompactionMove& move, const TProposal& proposal) {
  if (proposal.via == nullptr) return move.Build(*proposal.hour, proposal.day, proposal.lesson);
  tHour* held = proposal.hour->Section()->GetSessionTbl(proposal.day, proposal.lesson);
  const std::array<tHour*, 3> cycle{proposal.hour, held, proposal.via};
  return move.BuildCycle(cycle);
}

// A move that makes the measure worse by at most this much (a section's free period, or less) may
// be the first half of a pair.
constexpr int64_t kFollowUpAt = kSectionGapWeight + kRepeatWeight;

bool Disjoint(const TCompactionMove& a, const TCompactionMove& b) {
  for (const TMovedLesson& x : a.Lessons()) {
    for (const TMovedLesson& y : b.Lessons()) {
      if (x.hour == y.hour) return false;
    }
  }
  return true;
}

enum class TFollowUp { None, Taken, Refused };

// `first`, applied and staged in `cost`, makes the measure worse by `delta`, more than `allowed`. It
// may have left a section a free period where it cannot stay, the first half of a pair that sends it
// to the end of a day: that section's day (the one the move left or the one it came to) is aimed at
// once more, and the two moves are taken or refused together. Taken: both are in place and counted,
// and `delta` is their change. Refused: both are undone, and the measure is as before. None: no
// second move was built, and `first` stays applied and staged.
TFollowUp FollowUp(TCompactionMove& first, TCompactionMove& second, int64_t& delta, int64_t allowed,
                   TCompactionCost& cost, TDraws& draws) {
  const auto& moved = first.Lessons();
  const TMovedLesson& m = moved[static_cast<size_t>(draws.Below(static_cast<int>(moved.size())))];
  const int day = draws.Below(2) == 0 ? m.fromDay : m.toDay;
  TProposal proposal;
  if (!AimAtSectionDay(*m.hour->Section(), day, draws, proposal) ||
      !second.Build(*proposal.hour, proposal.day, proposal.lesson) || !Disjoint(first, second)) {
    return TFollowUp::None;
  }
  cost.Commit(delta);
  second.Apply();
  const int64_t delta2 = cost.Stage(second);
  // Each move's lessons are tested with the other's where it put them.
  if (delta + delta2 <= allowed && first.KeepsRules() && second.KeepsRules()) {
    cost.Commit(delta2);
    delta += delta2;
    return TFollowUp::Taken;
  }
  second.Undo();
  first.Undo();
  cost.Commit(cost.Stage(first));
  return TFollowUp::Refused;
}

}  // namespace

TCompactionResult CompactTimetable(const TCompactionOptions& options) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TRoomIndexScope roomIndex;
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
  const int64_t patience =
      options.patience > 0
          ? options.patience
          : std::max<int64_t>(kLeastPatience, kPatiencePerLesson * static_cast<int64_t>(lessons.size()));
  const int64_t maxTries = std::max<int64_t>(kLeastTries, kTriesPerLesson * static_cast<int64_t>(lessons.size()));

  TCompactionCost cost;
  cost.CountAll();
  int64_t current = cost.Total();
  int64_t best = current;
  int64_t bestTry = 0;
  bool bestIsCurrent = true;  // else the best is in bestPlaces
  TPlaces bestPlaces;
  std::vector<int64_t> history(kHistory, current);
  const TDayTargets targets;
  TDraws draws;
  TCompactionMove move;
  TCompactionMove follow;
  double lastShown = 0.0;
  OfferStop();

  for (int64_t tries = 0; !lessons.empty() && tries - bestTry <= patience; ++tries) {
    if (tries >= maxTries) {
      result.triesBound = true;
      break;
    }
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
    const TProposal proposal = Propose(lessons, targets, draws);
    const size_t slot = static_cast<size_t>(tries % kHistory);
    if (!BuildProposed(move, proposal)) {
      history[slot] = current;
      continue;
    }
    move.Apply();
    int64_t delta = cost.Stage(move);
    const int64_t allowed = std::max<int64_t>(0, history[slot] - current);
    bool accept = false;
    bool followed = false;
    if (delta <= allowed) {
      // The rules are asked only when the measure would take the move: most moves are refused by it.
      accept = move.KeepsRules();
      if (accept) cost.Commit(delta);
    } else if (delta <= kFollowUpAt) {
      const TFollowUp f = FollowUp(move, follow, delta, allowed, cost, draws);
      if (f == TFollowUp::Refused) {
        history[slot] = current;
        continue;
      }
      accept = followed = f == TFollowUp::Taken;
    }
    if (!accept) {
      move.Undo();
    } else {
      const int64_t candidate = current + delta;
      if (bestIsCurrent && candidate > best) {
        // Leaving the best timetable: keep it, as it was before the moves.
        bestPlaces = PlacesOf(lessons);
        for (const TCompactionMove* done : {&move, &follow}) {
          if (done == &follow && !followed) break;
          for (const TMovedLesson& m : done->Lessons()) {
            bestPlaces[static_cast<size_t>(position[static_cast<size_t>(m.hour->ndx())])] = {m.fromDay, m.fromLesson};
          }
        }
        bestIsCurrent = false;
      }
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
  // What the walk left of late starts and gaps, where a short chain of moves can close it.
  if (!result.stopped) RepairSectionDays(static_cast<int64_t>(lessons.size()));
  // Then the teacher days above the bound whose every lesson can leave; the sweeps of single moves
  // of a second repair take back the teacher gaps those chains cost.
  if (!result.stopped && EmptyTeacherDays(static_cast<int64_t>(lessons.size())).emptied > 0) {
    RepairSectionDays(static_cast<int64_t>(lessons.size()));
  }
  EndProgress();
  SchoolCheckMatch();
  // A teacher may now teach where he had a substitute duty: that duty is emptied, as the schedules
  // window does before it shows a page.
  SchoolData().CleanBackups();
  result.after = MeasureQuality();
  result.seconds = elapsed();
  return result;
}

TCompactionEnding CompactionEnding(const TCompactionResult& result) {
  if (result.triesBound) {
    return {"stopped by the bound of tries (it grows with the lessons)",
            "توقف «جدول متراص» عند حدّ المحاولات (يزيد بعدد الحصص)، وقد يجد جدولاً أفضل إن أعدته"};
  }
  if (result.timedOut) return {"stopped by the time bound", "توقف «جدول متراص» عند حدّه الزمني، وقد يجد جدولاً أفضل إن أعدته"};
  if (result.stopped) return {"stopped by the person", "أوقفتَ «جدول متراص» قبل أن ينتهي، فبقي أفضل جدول وجده"};
  return {};
}

}  // namespace vantorel
