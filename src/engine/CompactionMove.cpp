/*
 * Builds, applies and checks the compaction pass's moves. Build begins a chain with the moved
 * lesson, and PullAlong adds, for each lesson in turn, whatever its grids hold at its new cells,
 * sent into the other window. BuildCycle instead rotates one-period lessons of one section through
 * each other's cells. Neither changes the timetable. Apply and Undo unplace every lesson before
 * placing any, and KeepsRules tests each lesson in its new cell with the others already moved.
 */
#include "engine/CompactionMove.h"

#include <algorithm>
#include <cstdlib>

#include "engine/CellRules.h"
#include "engine/PlacementRules.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Calls visit(grid) for the section and every teacher of the lesson's element, until one answers false.
template <class Visit>
bool EveryGrid(const tHour& hour, Visit visit) {
  // Section and teachers are all read as tTimeTable grids, so one test serves each of them.
  if (!visit(static_cast<const tTimeTable&>(*hour.Section()))) return false;
  const tElement& element = *hour.Element();
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    if (!visit(static_cast<const tTimeTable&>(*element.GetUpTeacher(t)))) return false;
  }
  return true;
}

}  // namespace

bool BlockKeepsMaxima(const tHour& hour, int day, int lesson) {
  const int len = hour.SessionLen();
  // A one-period lesson has no period after its first to test.
  if (len == 1) return true;
  if (hour.teacherDayOk(day) < len) return false;
  // A lesson of several sections stands at the same cells in each: its first section counts its days.
  const tSection& section = hour.Section() != nullptr ? *hour.Section() : *hour.Element()->section();
  // Only the periods after the first are tested here, for the subject's per-period maximum and a
  // free room.
  for (int p = lesson + 1; p < lesson + len; ++p) {
    if (LessonOk(section, p, *hour.Element()) <= 0 || AvailableRoomCount(day, p, *hour.Element()) <= 0) {
      return false;
    }
  }
  return true;
}

bool CompactionMayMove(const tHour& hour) {
  // Requiring a Section and an Element lets EveryGrid and the cost recounting dereference both
  // without checks.
  return hour.done() && !hour.locked() && hour.Section() != nullptr && !hour.MultiSections() &&
         hour.Element() != nullptr;
}

bool TCompactionMove::Contains(const tHour* hour) const {
  return std::any_of(fLessons.begin(), fLessons.end(), [hour](const TMovedLesson& m) { return m.hour == hour; });
}

bool TCompactionMove::Add(tHour& hour, int fromDay, int fromLesson, int toDay, int toLesson) {
  // Once kMaxChain lessons are held, Add refuses, and PullAlong then makes Build give up.
  if (static_cast<int>(fLessons.size()) >= kMaxChain) return false;
  fLessons.push_back({&hour, fromDay, fromLesson, toDay, toLesson});
  return true;
}

bool TCompactionMove::Build(tHour& hour, int day, int lesson) {
  fLessons.clear();
  if (!CompactionMayMove(hour)) return false;
  const int len = hour.SessionLen();
  // The whole block must fit in the day: with DayLen 8 and a two-period lesson, start 7 passes and
  // start 8 is refused.
  if (day < 1 || day > SchoolData().DayCount() || lesson < 1 || lesson + len - 1 > SchoolData().DayLen()) {
    return false;
  }
  if (day == hour.Day() && lesson == hour.Lesson()) return false;
  fFrom = {hour.Day(), hour.Lesson()};
  fTo = {day, lesson};
  fWindow = len;
  Add(hour, hour.Day(), hour.Lesson(), day, lesson);
  // Same day and starts fewer than len apart means the windows overlap: a three-period block
  // moving from 2 to 4 shares periods 4 and 5, so the two windows cannot be exchanged.
  if (day == hour.Day() && std::abs(lesson - hour.Lesson()) < len) {
    // A block that slides over its own cells goes only into cells that are free, or its own.
    return EveryGrid(hour, [&](const tTimeTable& grid) {
      for (int p = lesson; p < lesson + len; ++p) {
        const tHour* held = grid.GetSessionTbl(day, p);
        if (held == &hour) continue;
        // A cell that is empty but not spc refuses the block as well.
        if (held != nullptr || grid.GetStateTbl(day, p) != tStateValue::spc) return false;
      }
      return true;
    });
  }
  // The chain grows at its end; every lesson added pulls in those it meets.
  for (size_t i = 0; i < fLessons.size(); ++i) {
    if (!PullAlong(fLessons[i])) return false;
  }
  return true;
}

bool TCompactionMove::BuildCycle(std::span<tHour* const> cycle) {
  fLessons.clear();
  // A cycle of one moves nothing, and one longer than kMaxChain would not fit the chain.
  if (cycle.size() < 2 || cycle.size() > kMaxChain) return false;
  for (const tHour* hour : cycle) {
    // One-period lessons of one section only permute that section's cells, so its grid needs no
    // test.
    if (!CompactionMayMove(*hour) || hour->SessionLen() != 1 || hour->Section() != cycle.front()->Section()) {
      return false;
    }
  }
  for (size_t i = 0; i < cycle.size(); ++i) {
    tHour& hour = *cycle[i];
    // The index wraps, so with A, B, C the lesson A goes to B's cell, B to C's and C to A's.
    const tHour& next = *cycle[(i + 1) % cycle.size()];
    fLessons.push_back({&hour, hour.Day(), hour.Lesson(), next.Day(), next.Lesson()});
  }
  for (const TMovedLesson& m : fLessons) {
    const tElement& element = *m.hour->Element();
    for (int t = 0; t < element.UpTeacherCount(); ++t) {
      const tTeacher& teacher = *element.GetUpTeacher(t);
      const tHour* held = teacher.GetSessionTbl(m.toDay, m.toLesson);
      // An empty target cell must be open (spc); an occupied one passes only if its lesson belongs
      // to this cycle and leaves it.
      if (held == nullptr ? teacher.GetStateTbl(m.toDay, m.toLesson) != tStateValue::spc : !Contains(held)) {
        // Cleared so that Lessons() shows no half-built cycle.
        fLessons.clear();
        return false;
      }
    }
  }
  return true;
}

bool TCompactionMove::PullAlong(const TMovedLesson& moved) {
  const TMovedLesson m = moved;  // the list may grow below
  // The window the lesson goes into, and the one whatever holds its new cells goes back to.
  const bool intoTo = m.toDay == fTo.day && m.toLesson >= fTo.lesson && m.toLesson < fTo.lesson + fWindow;
  const TCell into = intoTo ? fTo : fFrom;
  const TCell back = intoTo ? fFrom : fTo;
  const int last = m.toLesson + m.hour->SessionLen() - 1;
  return EveryGrid(*m.hour, [&](const tTimeTable& grid) {
    for (int p = m.toLesson; p <= last; ++p) {
      // Any cell that is not spc anywhere along the block refuses the whole move.
      if (grid.GetStateTbl(m.toDay, p) != tStateValue::spc) return false;
      tHour* held = grid.GetSessionTbl(m.toDay, p);
      // A lesson already in the chain is leaving or has its route already, so it needs no second
      // entry.
      if (held == nullptr || Contains(held)) continue;
      // Only a lesson that lies wholly within the window can change places with the other one.
      if (!CompactionMayMove(*held) || held->Lesson() < into.lesson ||
          held->LastPeriod() >= into.lesson + fWindow) {
        return false;
      }
      if (!Add(*held, held->Day(), held->Lesson(), back.day, back.lesson + held->Lesson() - into.lesson)) return false;
    }
    return true;
  });
}

void TCompactionMove::Apply() const {
  // Every lesson is unplaced first, so lessons that exchange cells never find each other's cell
  // taken.
  for (const TMovedLesson& m : fLessons) UnplaceSession(*m.hour);
  for (const TMovedLesson& m : fLessons) PlaceSession(*m.hour, m.toDay, m.toLesson);
}

void TCompactionMove::Undo() const {
  for (const TMovedLesson& m : fLessons) UnplaceSession(*m.hour);
  for (const TMovedLesson& m : fLessons) PlaceSession(*m.hour, m.fromDay, m.fromLesson);
}

bool TCompactionMove::KeepsRules(int shareAllowance) const {
  for (const TMovedLesson& m : fLessons) {
    // Each lesson is lifted out so that it does not block itself, tested with the others in their
    // new cells, and put back where Apply left it.
    UnplaceSession(*m.hour);
    const bool ok = SearchWouldPlace(*m.hour, m.toDay, m.toLesson, shareAllowance) &&
                    BlockKeepsMaxima(*m.hour, m.toDay, m.toLesson);
    PlaceSession(*m.hour, m.toDay, m.toLesson);
    if (!ok) return false;
  }
  return true;
}

bool TCompactionMove::MovesAgain(std::span<const TCompactionMove> earlier) const {
  for (const TCompactionMove& done : earlier) {
    for (const TMovedLesson& m : done.Lessons()) {
      // A pointer match on any lesson is enough for the whole move to count as moving that lesson
      // again.
      if (std::any_of(fLessons.begin(), fLessons.end(), [&](const TMovedLesson& n) { return n.hour == m.hour; })) {
        return true;
      }
    }
  }
  return false;
}

bool TCompactionMove::EveryMoveKeepsRules(std::span<const TCompactionMove> chain) {
  // Each move is tested with a share allowance of 0.
  return std::all_of(chain.begin(), chain.end(), [](const TCompactionMove& move) { return move.KeepsRules(); });
}

}  // namespace vantorel
