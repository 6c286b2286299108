// The compaction pass's ejection chains for the late starts and gaps its walk leaves.
#include "engine/CompactionRepair.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/CellRules.h"
#include "engine/CompactionAims.h"
#include "engine/CompactionCost.h"
#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "engine/RoomIndex.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Moves built and measured per movable lesson of the school (at least kLeastTries): the step's work
// grows with the school in proportion, and ends at the same place on every machine.
constexpr int64_t kTriesPerLesson = 100;
constexpr int64_t kLeastTries = 10000;
// Rounds over the sections: a chain taken may open the way for one refused before.
constexpr int kRounds = 3;
// A chain on its way may cost at most this much before its next move fills a free period: less
// than the free period it will fill.
constexpr int64_t kMostChainCost = kSectionGapWeight;
// Moves of a lesson of the section into a free period, one after the other: the second fills what
// the first left behind.
constexpr int kFills = 2;
// Sweeps of single moves after the chains, at most: the first over every lesson, the others over
// the lessons of teachers the sweep before changed.
constexpr int kSweeps = 4;
// Each fill may be preceded by one lesson moved out of a teacher's way.
constexpr int kMostMoves = 2 * kFills;

bool IsOpen(const tSection& section, int day, int p) {
  return section.GetSessionTbl(day, p) == nullptr && section.GetStateTbl(day, p) != tStateValue::SectionClosed;
}

// The cells of the section's day where a lesson would take a free period away: the open period
// nearest before its first lesson (one further up would only turn the late start into a gap), and
// every gap.
std::vector<int> Holes(const tSection& section, int day) {
  std::vector<int> holes;
  const TLessonSpan span = LessonSpanOnDay(section, day, section.DayLen());
  if (span.first == 0) return holes;
  for (int p = span.first - 1; p >= 1; --p) {
    if (IsOpen(section, day, p)) {
      holes.push_back(p);
      break;
    }
  }
  for (int p = span.first + 1; p < span.last; ++p) {
    if (IsOpen(section, day, p)) holes.push_back(p);
  }
  return holes;
}

// Whether the lesson is the last of its section's day: taking it away leaves no free period behind.
bool LastOfItsDay(const tHour& hour) {
  return LessonSpanOnDay(*hour.Section(), hour.Day(), hour.Section()->DayLen()).last == hour.LastPeriod();
}

class TRepair {
 public:
  explicit TRepair(int64_t budget) : fLessons(MovableLessonsBySection()), fBudget(budget) {
    fTouched.assign(static_cast<size_t>(SchoolData().Teachers().Count()), 0);
    fMoved = fTouched;
    fCost.CountAll();
  }

  void Run(TCompactionRepair& result) {
    for (int round = 0; round < kRounds && !Spent(); ++round) {
      const int before = result.filled;
      for (const tSection* section : SchoolData().Sections()) {
        if (section->WithoutPupils()) continue;
        for (int day = 1; day <= SchoolData().DayCount() && !Spent(); ++day) {
          while (!Spent() && Repair(*section, day)) ++result.filled;
        }
      }
      if (result.filled == before) break;
    }
    // The chains may leave their teachers a gap: single moves that lower the measure, in a fixed
    // order, take back what they can (and what the walk left): first of every lesson, then of the
    // teachers whose lessons the last sweep or the chains moved.
    bool lowered = Descend(true);
    for (int sweep = 1; sweep < kSweeps && lowered; ++sweep) {
      fTouched.swap(fMoved);
      std::fill(fMoved.begin(), fMoved.end(), 0);
      lowered = Descend(false);
    }
    result.tries = fTries;
  }

 private:
  bool Spent() const { return fTries >= fBudget; }

  // Every movable lesson (`all`, or of a teacher noted in fTouched) to every cell, each move that
  // lowers the measure and keeps every rule taken. True when one was.
  bool Descend(bool all) {
    bool lowered = false;
    const int dayLen = SchoolData().DayLen();
    for (const std::vector<tHour*>& lessons : fLessons) {
      for (tHour* hour : lessons) {
        if (!all && !OfTouchedTeacher(*hour)) continue;
        for (int d = 1; d <= SchoolData().DayCount(); ++d) {
          for (int p = 1; p + hour->SessionLen() - 1 <= dayLen; ++p) {
            fStart = fCost.Total();
            if (!Push(*hour, d, p)) continue;
            if (fCost.Total() < fStart && ChainKeepsRules()) {
              Keep();
              lowered = true;
            } else {
              Pop();
            }
          }
        }
      }
    }
    return lowered;
  }

  // The chain applied stays; its teachers are noted.
  void Keep() {
    for (const TTeacherDay& x : fDays) fMoved[static_cast<size_t>(x.teacher->ndx())] = 1;
    fTop = 0;
    fDays.clear();
  }

  bool OfTouchedTeacher(const tHour& hour) const {
    const tElement& element = *hour.Element();
    for (int t = 0; t < element.UpTeacherCount(); ++t) {
      if (fTouched[static_cast<size_t>(element.GetUpTeacher(t)->ndx())] != 0) return true;
    }
    return false;
  }

  // The chain that lowers the measure most by filling a free period of the section's day, of all
  // those tried for the first free period where one does; taken if found.
  bool Repair(const tSection& section, int day) {
    fStart = fCost.Total();
    for (const int cell : Holes(section, day)) {
      fBest.clear();
      Fill(section, day, cell, 0);
      if (fBest.empty()) continue;
      // Built again from the same timetable, each move is the one measured.
      for (const TStep& step : fBest) Push(*step.hour, step.day, step.lesson);
      Keep();
      return true;
    }
    return false;
  }

  // A lesson of the section into the cell, the last lessons of days first (they leave nothing behind).
  void Fill(const tSection& section, int day, int cell, int fill) {
    std::vector<tHour*> candidates = fLessons[static_cast<size_t>(section.ndx())];
    std::stable_partition(candidates.begin(), candidates.end(), [](const tHour* h) { return LastOfItsDay(*h); });
    for (tHour* hour : candidates) {
      const int len = hour->SessionLen();
      for (int q = std::max(1, cell - len + 1); q <= std::min(cell, section.DayLen() - len + 1); ++q) {
        if (Spent()) return;
        MoveInto(*hour, day, q, fill);
      }
    }
  }

  // The lesson goes to (day, q) alone; or after the one lesson a teacher of it holds there has moved
  // out of the way, anywhere in the week; or, where only the rooms refuse it, after a lesson of
  // another section in a room it could take has moved into a free period of its own section (the
  // last lesson of its day: leaving, it opens no free period). Each chain so made is weighed, and
  // undone.
  void MoveInto(tHour& hour, int day, int q, int fill) {
    const int from = hour.Day();
    if (Push(hour, day, q)) {
      Settle(*hour.Section(), from, fill);
      Pop();
    }
    if (tHour* held = SingleHolder(hour, day, q)) {
      const int dayLen = SchoolData().DayLen();
      for (int d = 1; d <= SchoolData().DayCount(); ++d) {
        for (int p = 1; p + held->SessionLen() - 1 <= dayLen; ++p) {
          if (Spent()) return;
          MoveAfter(*held, d, p, hour, day, q, fill);
        }
      }
      return;
    }
    if (!RoomsRefuse(hour, day, q)) return;
    for (tHour* held : RoomHolders(hour, day, q)) {
      const tSection& section = *held->Section();
      const int len = held->SessionLen();
      for (int d = 1; d <= SchoolData().DayCount(); ++d) {
        for (const int cell : Holes(section, d)) {
          for (int p = std::max(1, cell - len + 1); p <= std::min(cell, section.DayLen() - len + 1); ++p) {
            if (Spent()) return;
            MoveAfter(*held, d, p, hour, day, q, fill);
          }
        }
      }
    }
  }

  // `held` goes to (d, p) first, and then `hour` to (day, q) while the chain costs less than the
  // free period it will fill.
  void MoveAfter(tHour& held, int d, int p, tHour& hour, int day, int q, int fill) {
    const int from = hour.Day();
    if (!Push(held, d, p)) return;
    if (fCost.Total() - fStart < kMostChainCost && Push(hour, day, q)) {
      Settle(*hour.Section(), from, fill);
      Pop();
    }
    Pop();
  }

  // Whether the search would place the lesson at (day, q) but for the rooms.
  static bool RoomsRefuse(tHour& hour, int day, int q) {
    const int fromDay = hour.Day();
    const int fromLesson = hour.Lesson();
    UnplaceSession(hour);
    const bool rooms = SearchRefusal(hour, day, q) == TCellRefusal::Rooms;
    PlaceSession(hour, fromDay, fromLesson);
    return rooms;
  }

  // The lessons of other sections at the cells `hour` would take whose subjects share a named room
  // with its own there, each the last of its section's day, that the pass may move.
  static std::vector<tHour*> RoomHolders(const tHour& hour, int day, int q) {
    std::vector<tHour*> holders;
    TRoomIndex& index = *PassRoomIndex();
    for (int p = q; p < q + hour.SessionLen(); ++p) {
      const TRoomIndex::TWord* mine = index.Usable(*hour.Subject(), day, p);
      if (mine == nullptr) continue;
      for (const tSection* section : SchoolData().Sections()) {
        tHour* held = section->GetSessionTbl(day, p);
        if (held == nullptr || held->Section() != section || section == hour.Section() || !CompactionMayMove(*held) ||
            !LastOfItsDay(*held) || std::find(holders.begin(), holders.end(), held) != holders.end()) {
          continue;
        }
        const TRoomIndex::TWord* theirs = index.Usable(*held->Subject(), day, p);
        bool shared = false;
        for (size_t w = 0; theirs != nullptr && w < index.Words() && !shared; ++w) shared = (mine[w] & theirs[w]) != 0;
        if (shared) holders.push_back(held);
      }
    }
    return holders;
  }

  // The lesson of another section that a teacher of `hour` holds at the cells it would take, when
  // there is exactly one and the pass may move it.
  static tHour* SingleHolder(const tHour& hour, int day, int q) {
    tHour* holder = nullptr;
    const tElement& element = *hour.Element();
    for (int t = 0; t < element.UpTeacherCount(); ++t) {
      const tTeacher& teacher = *element.GetUpTeacher(t);
      for (int p = q; p < q + hour.SessionLen(); ++p) {
        tHour* held = teacher.GetSessionTbl(day, p);
        if (held == nullptr || held == &hour || held->Section() == hour.Section() || held == holder) continue;
        if (holder != nullptr || !CompactionMayMove(*held)) return nullptr;
        holder = held;
      }
    }
    return holder;
  }

  // After a lesson of the section left day `from`: the chain is noted as the best so far when the
  // measure is lower than any before, it brings no teacher in on a day more and every moved lesson
  // keeps every rule; otherwise, while it costs less than a free period, a further lesson may fill
  // a free period of `from`.
  void Settle(const tSection& section, int from, int fill) {
    const int64_t change = fCost.Total() - fStart;
    if (change < 0) {
      if ((fBest.empty() || change < fBestChange) && ChainAddsNoTeacherDay() && ChainKeepsRules()) {
        fBestChange = change;
        fBest.clear();
        for (int i = 0; i < fTop; ++i) {
          const TMovedLesson& first = fMoves[static_cast<size_t>(i)].Lessons().front();
          fBest.push_back({first.hour, first.toDay, first.toLesson});
        }
      }
      return;
    }
    if (fill + 1 >= kFills || change >= kMostChainCost || !ChainKeepsRules()) return;
    for (const int cell : Holes(section, from)) Fill(section, from, cell, fill + 1);
  }

  // Builds, applies and counts the move of `hour` to (day, lesson); false (nothing changed) when
  // there is none, it would move a lesson the chain has moved already, or the chain is full.
  bool Push(tHour& hour, int day, int lesson) {
    if (fTop == kMostMoves) return false;
    TCompactionMove& move = fMoves[static_cast<size_t>(fTop)];
    if (!move.Build(hour, day, lesson)) return false;
    ++fTries;
    if (move.MovesAgain(std::span(fMoves.data(), static_cast<size_t>(fTop)))) return false;
    // The teachers' days the move touches, as they were before the chain, the first time met.
    fDaysAt[static_cast<size_t>(fTop)] = fDays.size();
    for (const TMovedLesson& m : move.Lessons()) {
      const tElement& element = *m.hour->Element();
      for (int t = 0; t < element.UpTeacherCount(); ++t) {
        for (const int d : {m.fromDay, m.toDay}) {
          const tTeacher* teacher = element.GetUpTeacher(t);
          if (std::none_of(fDays.begin(), fDays.end(), [&](const TTeacherDay& x) { return x.teacher == teacher && x.day == d; })) {
            fDays.push_back({teacher, d, HasLessonOnDay(*teacher, d)});
          }
        }
      }
    }
    move.Apply();
    fCost.Commit(fCost.Stage(move));
    ++fTop;
    return true;
  }

  void Pop() {
    const TCompactionMove& move = fMoves[static_cast<size_t>(--fTop)];
    move.Undo();
    fCost.Commit(fCost.Stage(move));
    fDays.resize(fDaysAt[static_cast<size_t>(fTop)]);
  }

  // Whether the chain brings no teacher in on a day more than before: the measure would trade a
  // free period of pupils for several teacher days, which the pass's walk does not take back.
  bool ChainAddsNoTeacherDay() const {
    int change = 0;
    for (const TTeacherDay& x : fDays) change += (HasLessonOnDay(*x.teacher, x.day) ? 1 : 0) - (x.before ? 1 : 0);
    return change <= 0;
  }

  // Each move's lessons are tested with all the others where the chain put them.
  bool ChainKeepsRules() const {
    return TCompactionMove::EveryMoveKeepsRules(std::span(fMoves.data(), static_cast<size_t>(fTop)));
  }

  std::vector<std::vector<tHour*>> fLessons;  // per section, its movable lessons
  TCompactionCost fCost;
  std::array<TCompactionMove, kMostMoves> fMoves;
  int fTop = 0;          // moves of the chain applied
  struct TTeacherDay {
    const tTeacher* teacher;
    int day;
    bool before;  // he came in that day before the chain
  };
  std::vector<TTeacherDay> fDays;
  // By teacher: a chain or single move taken moved a lesson of his, since the last sweep began
  // (fMoved), and before it (fTouched).
  std::vector<char> fMoved;
  std::vector<char> fTouched;
  std::array<size_t, kMostMoves> fDaysAt{};  // fDays's length before each move
  // The best chain found for the free period: each move by the lesson it was built for.
  struct TStep {
    tHour* hour;
    int day;
    int lesson;
  };
  std::vector<TStep> fBest;
  int64_t fBestChange = 0;
  int64_t fStart = 0;    // the measure before the chain
  int64_t fTries = 0;
  const int64_t fBudget;
};

}  // namespace

TCompactionRepair RepairSectionDays(int64_t movableLessons) {
  const TRoomIndexScope roomIndex;  // the pass's, when it runs inside one
  TCompactionRepair result;
  TRepair(std::max(kLeastTries, kTriesPerLesson * movableLessons)).Run(result);
  return result;
}

}  // namespace vantorel
