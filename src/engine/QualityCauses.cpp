#include "engine/QualityCauses.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/Quality.h"
#include "engine/RoomIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

using TElements = std::vector<const tElement*>;

// Whether the assignment could give its section a lesson at the cell as the data stand: it has
// lessons of that section alone (a lesson of several sections is not moved by the passes that lower
// these figures), its subject is open at the period and none of its teachers is marked there.
bool UsableAt(const tElement& element, int day, int period) {
  if (element.MultiSections() || element.MyHours().empty() || element.subject() == nullptr ||
      element.subject()->MaxCounter(period) <= 0) {
    return false;
  }
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    if (element.GetUpTeacher(t)->GetStateTbl(day, period) != tStateValue::spc) return false;
  }
  return true;
}

bool AnyUsableAt(const TElements& elements, int day, int period) {
  return std::any_of(elements.begin(), elements.end(), [&](const tElement* e) { return UsableAt(*e, day, period); });
}

// Whether every lesson of the section that is placed is locked: then no move changes its days.
bool AllPlacedLocked(const TElements& elements) {
  return std::all_of(elements.begin(), elements.end(), [](const tElement* element) {
    return std::all_of(element->MyHours().begin(), element->MyHours().end(),
                       [](const tHour* hour) { return !hour->done() || hour->locked(); });
  });
}

bool Open(const tSection& section, int day, int period) {
  return section.GetStateTbl(day, period) != tStateValue::SectionClosed;
}

// Where an assignment's lesson at a cell takes one of some resources (a teacher, a room) by index:
// adds the indices it may take, and answers true when it needs none of them.
using TNeeds = std::function<bool(const tElement&, int day, int period, std::vector<int>& resources)>;

// How many sections of a set can each have a lesson by some period of a day, at most, as far as one
// kind of resource goes: a lesson needs a resource for its period, and a resource serves one lesson
// a period. The largest matching of sections to (resource, period) pairs bounds it in any timetable.
class TEarlyMatching {
 public:
  TEarlyMatching(int by, int resources, TNeeds needs) : fBy(by), fPairs(resources * (kMaxPeriods + 1)), fNeeds(std::move(needs)) {}

  // Adds a section with the pairs that could serve it: its assignments usable by then, and the
  // lessons it holds by then.
  void Add(const tSection& section, const TElements& elements, int day) {
    std::vector<int> pairs;
    std::vector<int> resources;
    bool free = false;
    auto take = [&](const tElement& e, int period) {
      resources.clear();
      free = fNeeds(e, day, period, resources) || free;
      for (const int r : resources) pairs.push_back(r * (kMaxPeriods + 1) + period);
    };
    for (int period = 1; period <= fBy; ++period) {
      if (!Open(section, day, period)) continue;
      for (const tElement* e : elements) {
        if (UsableAt(*e, day, period)) take(*e, period);
      }
      const tHour* held = section.GetSessionTbl(day, period);
      // A lesson of several sections serves them all with one teacher and room: it counts as
      // needing nothing, or the matching would hold against them what they share.
      if (held != nullptr && held->MultiSections()) {
        free = true;
      } else if (held != nullptr && held->Element() != nullptr) {
        const size_t before = pairs.size();
        take(*held->Element(), period);
        free = free || pairs.size() == before;  // a lesson in place needs nothing it could lack
      }
    }
    if (free) {
      ++fServed;
    } else if (!pairs.empty()) {
      fPairsOf.push_back(std::move(pairs));
    }
  }

  int Served() {
    std::vector<int> sectionOf(static_cast<size_t>(fPairs), -1);
    std::vector<int> seen(static_cast<size_t>(fPairs), -1);  // the search that met the pair last
    int matched = fServed;
    for (size_t s = 0; s < fPairsOf.size(); ++s) {
      matched += Augment(static_cast<int>(s), static_cast<int>(s), sectionOf, seen) ? 1 : 0;
    }
    return matched;
  }

 private:
  bool Augment(int s, int search, std::vector<int>& sectionOf, std::vector<int>& seen) const {
    for (const int pair : fPairsOf[static_cast<size_t>(s)]) {
      if (seen[static_cast<size_t>(pair)] == search) continue;
      seen[static_cast<size_t>(pair)] = search;
      int& holder = sectionOf[static_cast<size_t>(pair)];
      if (holder < 0 || Augment(holder, search, sectionOf, seen)) {
        holder = s;
        return true;
      }
    }
    return false;
  }

  int fBy;
  int fPairs;
  TNeeds fNeeds;
  std::vector<std::vector<int>> fPairsOf;
  int fServed = 0;
};

// A lesson takes one of its teachers (a relaxation for a joint lesson, which takes all).
bool TeacherNeeds(const tElement& element, int, int, std::vector<int>& teachers) {
  for (int t = 0; t < element.UpTeacherCount(); ++t) teachers.push_back(element.GetUpTeacher(t)->ndx());
  return element.UpTeacherCount() == 0;
}

// A lesson of a subject with named rooms takes one of them that can be used at the cell.
bool RoomNeeds(TRoomIndex& index, const tElement& element, int day, int period, std::vector<int>& rooms) {
  const tSubject* subject = element.subject();
  // A subject without a room count is not held to its rooms (AvailableRoomCount).
  if (subject == nullptr || subject->MaxHalls() == 0 || !index.HasNamedRooms(*subject)) return true;
  const TRoomIndex::TWord* usable = index.Usable(*subject, day, period);
  for (size_t r = 0; r < index.RoomCount(); ++r) {
    if ((usable[r / TRoomIndex::kWordBits] >> (r % TRoomIndex::kWordBits) & 1u) != 0) rooms.push_back(static_cast<int>(r));
  }
  return false;
}

// Whether a locked lesson of the section stands on the day between `from` and `to`.
bool LockedBetween(const tSection& section, int day, int from, int to) {
  for (int p = from; p <= to; ++p) {
    const tHour* hour = section.GetSessionTbl(day, p);
    if (hour != nullptr && hour->locked()) return true;
  }
  return false;
}

// Whether a free period of the section's day is a gap between two of its locked lessons at a period
// no assignment of the section can be taught at: no timetable keeping the locks can close it.
bool GapNoTeacher(const tSection& section, const TElements& elements, int day, int p, const TLessonSpan& span) {
  return span.first < p && p < span.last && LockedBetween(section, day, span.first, p - 1) &&
         LockedBetween(section, day, p + 1, span.last) && !AnyUsableAt(elements, day, p);
}

// Per cell of a section's week, at (day - 1) * kCellsADay + period: whether the free period there is
// one its locked lessons keep (LockedHoles).
constexpr int kCellsADay = kMaxPeriods + 1;
using TMarks = std::vector<char>;

// The free periods a section's locked lessons keep in every timetable that keeps them. On a day, the
// section's day lasts to its last locked lesson at least, so every open period before that lesson
// that no locked lesson holds has a lesson or is a free period (a late start or a gap); the
// section's other lessons, placed or not and with those it shares with other sections, fill at most
// as many of those periods as they last. The rest are free whatever the timetable does. Marked: as
// many of today's free periods there as that least number leaves beyond those another cause of the
// section's names (no teacher can teach there), the earliest first.
TMarks LockedHoles(const tSection& section, const TElements& elements, bool allLocked) {
  const int days = SchoolData().DayCount();
  TMarks marks(static_cast<size_t>(days * kCellsADay), 0);
  if (allLocked) return marks;  // another cause names them all
  int unlocked = 0;             // periods the section's other lessons last
  for (const tElement* element : elements) {
    for (const tHour* hour : element->MyHours()) unlocked += hour->done() && hour->locked() ? 0 : hour->SessionLen();
  }
  int holes = 0;                   // open periods before a day's last locked lesson, not locked themselves
  int named = 0;                   // of those, free ones another cause names
  std::vector<size_t> candidates;  // and free ones none names
  for (int day = 1; day <= days; ++day) {
    int lastLocked = 0;
    for (int p = 1; p <= section.DayLen(); ++p) lastLocked = LockedBetween(section, day, p, p) ? p : lastLocked;
    const TLessonSpan span = LessonSpanOnDay(section, day, section.DayLen());
    for (int p = 1; p < lastLocked; ++p) {
      const tHour* hour = section.GetSessionTbl(day, p);
      if (!Open(section, day, p) || (hour != nullptr && hour->locked())) continue;
      ++holes;
      if (hour != nullptr) continue;
      const bool late = p < span.first;
      if ((late && !AnyUsableAt(elements, day, p)) || GapNoTeacher(section, elements, day, p, span)) {
        ++named;
      } else {
        candidates.push_back(static_cast<size_t>((day - 1) * kCellsADay + p));
      }
    }
  }
  const size_t kept = static_cast<size_t>(std::max(0, holes - unlocked - named));
  for (size_t c = 0; c < std::min(kept, candidates.size()); ++c) marks[candidates[c]] = 1;
  return marks;
}

bool Marked(const TMarks& marks, int day, int period) {
  return marks[static_cast<size_t>((day - 1) * kCellsADay + period)] != 0;
}

// The late starts of the day: at a period no assignment of the section can be taught at; of the
// others, those of sections whose placed lessons are all locked; those the section's locked lessons
// keep (LockedHoles); and, of the rest at each period, as
// many as the teachers cannot serve: of the sections that come on the day and are open at the
// period, those beyond the largest matching of them to teachers free by then (each late start at
// the period is a section without a lesson by then).
void CountKeptLateStarts(const std::vector<TElements>& elementsOf, const std::vector<char>& allLocked,
                         const std::vector<TMarks>& holes, int day, TQuality& q) {
  std::vector<const tSection*> coming;
  int longest = 0;
  for (const tSection* section : SchoolData().Sections()) {
    if (section->WithoutPupils() || !HasLessonOnDay(*section, day)) continue;
    coming.push_back(section);
    longest = std::max(longest, section->DayLen());
  }
  TRoomIndex& index = *PassRoomIndex();
  const int rooms = static_cast<int>(index.RoomCount());
  auto roomNeeds = [&index](const tElement& e, int d, int p, std::vector<int>& r) { return RoomNeeds(index, e, d, p, r); };
  for (int period = 1; period <= longest; ++period) {
    TEarlyMatching teachers(period, SchoolData().Teachers().Count(), TeacherNeeds);
    TEarlyMatching roomsUsed(period, rooms, roomNeeds);
    int sections = 0;
    int keptLate = 0;   // late there, kept by another cause
    int otherLate = 0;  // late there, kept by nothing else
    for (const tSection* section : coming) {
      if (period > section->DayLen() || !Open(*section, day, period)) continue;
      const size_t i = static_cast<size_t>(section->ndx());
      ++sections;
      teachers.Add(*section, elementsOf[i], day);
      roomsUsed.Add(*section, elementsOf[i], day);
      if (LessonSpanOnDay(*section, day, section->DayLen()).first <= period) continue;
      if (!AnyUsableAt(elementsOf[i], day, period)) {
        ++q.lateStartsNoTeacher;
        ++keptLate;
      } else if (allLocked[i] != 0) {
        ++q.lateStartsLocked;
        ++keptLate;
      } else if (Marked(holes[i], day, period)) {
        ++q.lateStartsBeforeLocked;
        ++keptLate;
      } else {
        ++otherLate;
      }
    }
    const int unserved = sections - std::min(teachers.Served(), roomsUsed.Served());
    q.lateStartsTooFewTeachersOrRooms += std::min(otherLate, std::max(0, unserved - keptLate));
  }
}

// Gaps no timetable keeping the locks can close: at a period no assignment of the section can be
// taught at, between two of its locked lessons; of the others, those of a section whose placed
// lessons are all locked; and those its locked lessons keep.
void CountKeptGaps(const tSection& section, const TElements& elements, bool allLocked, const TMarks& holes, int day,
                   TQuality& q) {
  const TLessonSpan span = LessonSpanOnDay(section, day, section.DayLen());
  for (int p = span.first + 1; p < span.last; ++p) {
    if (section.GetSessionTbl(day, p) != nullptr || !Open(section, day, p)) continue;
    if (GapNoTeacher(section, elements, day, p, span)) {
      ++q.sectionGapsNoTeacher;
    } else if (allLocked) {
      ++q.sectionGapsLocked;
    } else if (Marked(holes, day, p)) {
      ++q.sectionGapsBeforeLocked;
    }
  }
}

}  // namespace

void CountKeptFreePeriods(const std::vector<TElements>& elementsOf, TQuality& q) {
  const TRoomIndexScope roomIndex;
  std::vector<char> allLocked(elementsOf.size(), 0);
  for (size_t i = 0; i < elementsOf.size(); ++i) allLocked[i] = AllPlacedLocked(elementsOf[i]) ? 1 : 0;
  std::vector<TMarks> holes;
  for (const tSection* section : SchoolData().Sections()) {
    const size_t i = static_cast<size_t>(section->ndx());
    holes.push_back(LockedHoles(*section, elementsOf[i], allLocked[i] != 0));
  }
  for (int d = 1; d <= SchoolData().DayCount(); ++d) {
    CountKeptLateStarts(elementsOf, allLocked, holes, d, q);
    for (const tSection* section : SchoolData().Sections()) {
      if (section->WithoutPupils()) continue;
      const size_t i = static_cast<size_t>(section->ndx());
      CountKeptGaps(*section, elementsOf[i], allLocked[i] != 0, holes[i], d, q);
    }
  }
}

}  // namespace vantorel
