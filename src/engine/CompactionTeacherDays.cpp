// The compaction pass's step that empties teacher days by short chains in the sections' grids.
#include "engine/CompactionTeacherDays.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/CompactionAims.h"
#include "engine/CompactionCost.h"
#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "engine/TeacherDaysBound.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Moves built per movable lesson of the school (at least kLeastTries): the step's work grows with
// the school in proportion, and ends at the same place on every machine.
constexpr int64_t kTriesPerLesson = 100;
constexpr int64_t kLeastTries = 10000;
// Moves built for one day at most: a day that cannot empty does not spend the step's whole bound.
constexpr int64_t kTriesPerDay = 3000;
// Days with more lessons are left: the light days are the ones worth emptying, and the search grows
// with the product of each lesson's ways out.
constexpr int kMostLessons = 4;
// Of each lesson's ways out, the best measured are followed further.
constexpr int kWaysPerLesson = 3;
// A lesson leaves by one move, or by a move and a second that fills the cell it left.
constexpr int kMostMoves = 2 * kMostLessons;
// Rounds over the teachers: a day emptied may open the way for one refused before.
constexpr int kRounds = 2;

// What a chain changed of the figures the step keeps, over the grids and days it touched.
struct TFigures {
  int sectionFree = 0;  // late starts and section gaps
  int repeats = 0;
  int teacherDays = 0;
  int teacherGaps = 0;

  int64_t Measure() const {
    return kSectionGapWeight * sectionFree + kRepeatWeight * repeats + kTeacherDayWeight * teacherDays +
           kTeacherGapWeight * teacherGaps;
  }
  void Add(const TFigures& f, int sign) {
    sectionFree += sign * f.sectionFree;
    repeats += sign * f.repeats;
    teacherDays += sign * f.teacherDays;
    teacherGaps += sign * f.teacherGaps;
  }
  // Nothing pupils or teachers judge by has risen, the teacher's own day aside.
  bool NoneRose() const { return sectionFree <= 0 && repeats <= 0 && teacherDays <= 0; }
};

// A section's or a teacher's day, and its figures before the chain touched it.
struct TGridDay {
  const tSection* section;  // else a teacher's
  const tTeacher* teacher;
  int day;
  TFigures before;

  TFigures Now() const {
    TFigures f;
    if (section != nullptr) {
      f.sectionFree = LateStartsOnDay(*section, day) + SectionGapsOnDay(*section, day);
      f.repeats = RepeatsOnDay(*section, day);
    } else {
      f.teacherDays = HasLessonOnDay(*teacher, day) ? 1 : 0;
      f.teacherGaps = TeacherGapsOnDay(*teacher, day);
    }
    return f;
  }
};

bool TeacherFree(const tTeacher& teacher, int day, int lesson, int len) {
  for (int p = lesson; p < lesson + len; ++p) {
    if (teacher.GetSessionTbl(day, p) != nullptr || teacher.GetStateTbl(day, p) != tStateValue::spc) return false;
  }
  return true;
}

// Whether the lesson opens or closes its section's day: it leaves no free period behind.
bool AtAnEndOfItsDay(const tHour& hour) {
  const TLessonSpan span = LessonSpanOnDay(*hour.Section(), hour.Day(), hour.Section()->DayLen());
  return span.first == hour.Lesson() || span.last == hour.LastPeriod();
}

class TDayEmptier {
 public:
  explicit TDayEmptier(int64_t budget) : fLessons(MovableLessonsBySection()), fBudget(budget) {}

  void Run(TTeacherDaysStep& result) {
    const std::vector<int> least = LeastDaysUnderKeptRules();
    for (int round = 0; round < kRounds && !Spent(); ++round) {
      const int before = result.emptied;
      for (const tTeacher* teacher : SchoolData().Teachers()) {
        while (!Spent() && DaysWithLessons(*teacher) > least[static_cast<size_t>(teacher->ndx())] && EmptyOne(*teacher)) {
          ++result.emptied;
        }
      }
      if (result.emptied == before) break;
    }
    result.tries = fTries;
  }

 private:
  // One way a lesson leaves its day: to (day, lesson) by a Kempe move; with `third`, either a cycle
  // of three (the section's lesson at that cell goes to third's, third to the cell left) or, as
  // `fill`, third's move into the cell left after the Kempe move.
  struct TWay {
    int day;
    int lesson;
    tHour* third;
    bool fill;
    int64_t measure;
  };

  bool Spent() const { return fTries >= fBudget || fTries >= fDayEnd; }

  // The teacher's days with a few lessons, fewest first, each tried until one empties.
  bool EmptyOne(const tTeacher& teacher) {
    std::array<int, kMaxDays + 1> lessons{};
    std::vector<int> days;
    for (int d = 1; d <= SchoolData().DayCount(); ++d) {
      lessons[static_cast<size_t>(d)] = LessonsOnDay(teacher, d, SchoolData().DayLen());
      if (lessons[static_cast<size_t>(d)] > 0 && lessons[static_cast<size_t>(d)] <= kMostLessons) days.push_back(d);
    }
    std::stable_sort(days.begin(), days.end(),
                     [&](int a, int b) { return lessons[static_cast<size_t>(a)] < lessons[static_cast<size_t>(b)]; });
    for (const int day : days) {
      if (Spent()) return false;
      if (Empty(teacher, day)) return true;
    }
    return false;
  }

  bool Empty(const tTeacher& teacher, int day) {
    std::vector<tHour*> leaving;
    for (int p = 1; p <= SchoolData().DayLen(); ++p) {
      tHour* hour = teacher.GetSessionTbl(day, p);
      if (hour == nullptr || (!leaving.empty() && leaving.back() == hour)) continue;
      if (!CompactionMayMove(*hour)) return false;
      leaving.push_back(hour);
    }
    fDayEnd = fTries + kTriesPerDay;
    const bool emptied = Leave(teacher, day, leaving, 0);
    fDayEnd = fBudget;
    if (!emptied) return false;
    fTop = 0;
    fTouched.clear();
    return true;
  }

  // Lessons `from` onwards of `leaving` leave the day, the ways of each best measured first; true
  // when the whole chain is taken (then it stays applied).
  bool Leave(const tTeacher& teacher, int day, const std::vector<tHour*>& leaving, size_t from) {
    if (from == leaving.size()) return Settled(teacher, day);
    tHour& hour = *leaving[from];
    // A chain of an earlier lesson took it along (to where, Hopeful made sure).
    if (hour.Day() != day) return Leave(teacher, day, leaving, from + 1);
    std::vector<TWay> ways = WaysOut(teacher, hour, leaving, from);
    std::stable_sort(ways.begin(), ways.end(), [](const TWay& a, const TWay& b) { return a.measure < b.measure; });
    if (ways.size() > kWaysPerLesson) ways.resize(kWaysPerLesson);
    for (const TWay& way : ways) {
      if (Spent()) return false;
      const int top = fTop;
      if (Take(hour, way) && Leave(teacher, day, leaving, from + 1)) return true;
      while (fTop > top) Pop();
    }
    return false;
  }

  // Every way the lesson may leave to another day its teacher comes in on, each applied, measured
  // and undone.
  std::vector<TWay> WaysOut(const tTeacher& teacher, tHour& hour, const std::vector<tHour*>& leaving, size_t from) {
    std::vector<TWay> ways;
    const int day = hour.Day();
    const int left = hour.Lesson();
    const int len = hour.SessionLen();
    const tSection& section = *hour.Section();
    const auto& lessons = fLessons[static_cast<size_t>(section.ndx())];
    auto note = [&](int d, int p, tHour* third, bool fill) {
      if (Hopeful(teacher, day, leaving, from)) ways.push_back({d, p, third, fill, Change().Measure()});
    };
    for (int d = 1; d <= SchoolData().DayCount() && !Spent(); ++d) {
      if (d == day || !HasLessonOnDay(teacher, d)) continue;
      for (int p = 1; p + len - 1 <= section.DayLen() && !Spent(); ++p) {
        if (!TeacherFree(teacher, d, p, len)) continue;
        if (Push(hour, d, p)) {
          note(d, p, nullptr, false);
          // The cell left, when it stays free, filled from one end of a day of the section.
          if (section.GetSessionTbl(day, left) == nullptr) {
            for (tHour* third : lessons) {
              if (third->SessionLen() != len || !AtAnEndOfItsDay(*third) || !TeachersComeOn(*third, day) ||
                  !Push(*third, day, left)) {
                continue;
              }
              note(d, p, third, true);
              Pop();
            }
          }
          Pop();
        }
        tHour* held = section.GetSessionTbl(d, p);
        if (len != 1 || held == nullptr || held->SessionLen() != 1) continue;
        for (tHour* third : lessons) {
          if (third == &hour || third == held || !TeachersComeOn(*third, day) || !PushCycle(hour, *held, *third)) {
            continue;
          }
          note(d, p, third, false);
          Pop();
        }
      }
    }
    return ways;
  }

  bool Take(tHour& hour, const TWay& way) {
    if (way.third == nullptr) return Push(hour, way.day, way.lesson);
    if (!way.fill) return PushCycle(hour, *hour.Section()->GetSessionTbl(way.day, way.lesson), *way.third);
    const int day = hour.Day();
    const int left = hour.Lesson();
    return Push(hour, way.day, way.lesson) && Push(*way.third, day, left);
  }

  // The chain so far may still empty the day: the teacher teaches on it only lessons still to
  // leave, nothing pupils or teachers judge by has risen, and every moved lesson keeps every rule.
  bool Hopeful(const tTeacher& teacher, int day, const std::vector<tHour*>& leaving, size_t from) const {
    for (int p = 1; p <= SchoolData().DayLen(); ++p) {
      const tHour* held = teacher.GetSessionTbl(day, p);
      if (held != nullptr && std::find(leaving.begin() + static_cast<std::ptrdiff_t>(from) + 1, leaving.end(), held) ==
                                 leaving.end()) {
        return false;
      }
    }
    return Change().NoneRose() && ChainKeepsRules();
  }

  // The day is empty; the chain is kept when no teacher came in on a day more, fewer teacher days
  // came, and the pass's measure did not rise: the gaps it costs are worth no more than the days.
  bool Settled(const tTeacher& teacher, int day) const {
    const TFigures change = Change();
    return !HasLessonOnDay(teacher, day) && change.NoneRose() && change.teacherDays < 0 && change.Measure() <= 0 &&
           ChainKeepsRules();
  }

  TFigures Change() const {
    TFigures change;
    for (const TGridDay& g : fTouched) {
      change.Add(g.Now(), 1);
      change.Add(g.before, -1);
    }
    return change;
  }

  // Each move's lessons are tested with all the others where the chain put them.
  bool ChainKeepsRules() const {
    return TCompactionMove::EveryMoveKeepsRules(std::span(fMoves.data(), static_cast<size_t>(fTop)));
  }

  bool Push(tHour& hour, int day, int lesson) {
    return fTop < kMostMoves && fMoves[static_cast<size_t>(fTop)].Build(hour, day, lesson) && Applied();
  }

  bool PushCycle(tHour& hour, tHour& held, tHour& third) {
    const std::array<tHour*, 3> cycle{&hour, &held, &third};
    return fTop < kMostMoves && fMoves[static_cast<size_t>(fTop)].BuildCycle(cycle) && Applied();
  }

  // Applies the move built at the top, unless it moves a lesson the chain moved already; notes the
  // grids' days it touches as they were.
  bool Applied() {
    ++fTries;
    const TCompactionMove& move = fMoves[static_cast<size_t>(fTop)];
    if (move.MovesAgain(std::span(fMoves.data(), static_cast<size_t>(fTop)))) return false;
    fTouchedAt[static_cast<size_t>(fTop)] = fTouched.size();
    for (const TMovedLesson& m : move.Lessons()) {
      const tElement& element = *m.hour->Element();
      for (const int d : {m.fromDay, m.toDay}) {
        Note(m.hour->Section(), nullptr, d);
        for (int t = 0; t < element.UpTeacherCount(); ++t) Note(nullptr, element.GetUpTeacher(t), d);
      }
    }
    move.Apply();
    ++fTop;
    return true;
  }

  void Note(const tSection* section, const tTeacher* teacher, int day) {
    for (const TGridDay& g : fTouched) {
      if (g.section == section && g.teacher == teacher && g.day == day) return;
    }
    TGridDay g{section, teacher, day, {}};
    g.before = g.Now();
    fTouched.push_back(g);
  }

  void Pop() {
    fMoves[static_cast<size_t>(--fTop)].Undo();
    fTouched.resize(fTouchedAt[static_cast<size_t>(fTop)]);
  }

  std::vector<std::vector<tHour*>> fLessons;  // per section, its movable lessons
  std::array<TCompactionMove, kMostMoves> fMoves;
  std::array<size_t, kMostMoves> fTouchedAt{};  // fTouched's length before each move
  std::vector<TGridDay> fTouched;
  int fTop = 0;  // moves of the chain applied
  int64_t fTries = 0;
  const int64_t fBudget;
  int64_t fDayEnd = fBudget;  // where the day's share of the bound ends
};

}  // namespace

TTeacherDaysStep EmptyTeacherDays(int64_t movableLessons) {
  TTeacherDaysStep result;
  TDayEmptier(std::max(kLeastTries, kTriesPerLesson * movableLessons)).Run(result);
  return result;
}

}  // namespace vantorel
