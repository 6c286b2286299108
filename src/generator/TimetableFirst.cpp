// A school generated from a full timetable: each section's week is laid out first, and the
// teachers, their loads and limits, busy marks and locked lessons are made to agree with it, so the
// school is known to have a timetable with every lesson placed.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generator/GeneratorParts.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

struct TCell {
  int day;
  int period;
};

// The subject of every cell of one section's week (-1: no lesson), blocks first, then the
// one-period subjects, each cell taking a subject below its even share of the day that has the
// most periods left. A cell no subject may take (the last period's limit) stays empty, and the section
// has a lesson fewer.
class TSectionWeek {
 public:
  TSectionWeek(const TSchoolShape& shape, const tSection& section)
      : fShape(shape), fSubject(static_cast<size_t>(shape.dayCount * shape.dayLen), -1) {
    for (int d = 1; d <= shape.dayCount; ++d) {
      for (int p = 1; p <= shape.dayLen; ++p) fOpen.push_back(section.GetStateTbl(d, p) == tStateValue::spc);
    }
  }

  void Lay(const std::vector<int>& periods, int total, TSeededRandom& random) {
    // Cells beyond the section's periods stay empty: the last open ones of the days, from the last day.
    int excess = static_cast<int>(std::count(fOpen.begin(), fOpen.end(), true)) - total;
    for (int round = 0; excess > 0 && round < fShape.dayLen; ++round) {
      for (int d = fShape.dayCount; d >= 1 && excess > 0; --d) {
        for (int p = fShape.dayLen; p >= 1; --p) {
          if (!Open(d, p)) continue;
          fOpen[Index(d, p)] = false;
          --excess;
          break;
        }
      }
    }
    std::vector<int> singles(periods.size(), 0);
    for (size_t s = 0; s < periods.size(); ++s) {
      const int len = SessionLen(kCatalogue[s], fShape);
      if (len == 1) {
        singles[s] = periods[s];
        continue;
      }
      for (int block = 0; block < periods[s] / len; ++block) LayBlock(static_cast<int>(s), len, random);
    }
    // The last periods first, while every subject may still take one.
    for (const bool last : {true, false}) {
      for (int d = 1; d <= fShape.dayCount; ++d) {
        for (int p = 1; p <= fShape.dayLen; ++p) {
          if ((p == fShape.dayLen) != last || !Open(d, p) || fSubject[Index(d, p)] >= 0) continue;
          int best = -1;
          for (size_t s = 0; s < singles.size(); ++s) {
            if (singles[s] == 0 || !LastPeriodFree(static_cast<int>(s), p)) continue;
            if (best < 0 || Key(static_cast<int>(s), d, periods, singles) < Key(best, d, periods, singles)) {
              best = static_cast<int>(s);
            }
          }
          if (best < 0) continue;
          fSubject[Index(d, p)] = best;
          --singles[static_cast<size_t>(best)];
        }
      }
    }
  }

  // The first cells of the subject's sessions, in the week's order.
  std::vector<TCell> Sessions(int subject, int len) const {
    std::vector<TCell> cells;
    for (int d = 1; d <= fShape.dayCount; ++d) {
      for (int p = 1; p <= fShape.dayLen; ++p) {
        if (fSubject[Index(d, p)] != subject) continue;
        cells.push_back({d, p});
        p += len - 1;
      }
    }
    return cells;
  }

 private:
  size_t Index(int d, int p) const { return static_cast<size_t>((d - 1) * fShape.dayLen + (p - 1)); }
  bool Open(int d, int p) const { return fOpen[Index(d, p)]; }
  int OnDay(int subject, int d) const {
    int n = 0;
    for (int p = 1; p <= fShape.dayLen; ++p) n += fSubject[Index(d, p)] == subject ? 1 : 0;
    return n;
  }
  // Subjects below their even share of the day first, then the one with the most periods left.
  std::tuple<bool, int, int> Key(int subject, int d, const std::vector<int>& periods,
                                 const std::vector<int>& singles) const {
    const int onDay = OnDay(subject, d);
    const auto s = static_cast<size_t>(subject);
    return {onDay >= (periods[s] + fShape.dayCount - 1) / fShape.dayCount, -singles[s], onDay};
  }
  // A subject takes the day's last period on one day at most (the subjects' own limit there).
  bool LastPeriodFree(int subject, int p) const {
    if (p != fShape.dayLen) return true;
    for (int d = 1; d <= fShape.dayCount; ++d) {
      if (fSubject[Index(d, p)] == subject) return false;
    }
    return true;
  }
  // A block goes to the day without the subject that has room for it, from a drawn day on.
  void LayBlock(int subject, int len, TSeededRandom& random) {
    const int start = random.Below(fShape.dayCount);
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 0; k < fShape.dayCount; ++k) {
        const int d = 1 + (start + k) % fShape.dayCount;
        if (pass == 0 && OnDay(subject, d) > 0) continue;
        for (int p = 1; p + len - 1 <= fShape.dayLen; ++p) {
          bool room = true;
          for (int q = p; q < p + len; ++q) {
            room = room && Open(d, q) && fSubject[Index(d, q)] < 0 && LastPeriodFree(subject, q);
          }
          if (!room) continue;
          for (int q = p; q < p + len; ++q) fSubject[Index(d, q)] = subject;
          return;
        }
      }
    }
  }

  const TSchoolShape& fShape;
  std::vector<bool> fOpen;
  std::vector<int> fSubject;
};

// One teacher, or the two of a joint subject, with the cells they already teach.
struct TUnit {
  std::vector<tSpecial*> specials;
  std::vector<bool> taken;
  int load = 0;
  int cap = 0;
};

class TTimetableStaff {
 public:
  TTimetableStaff(TDataManipulation& school, const TSchoolShape& shape) : fSchool(school), fShape(shape) {}

  // The unit of the subject that is free at every cell of the sessions and has room for them; a new
  // one when none has.
  TUnit& Take(size_t subjectIndex, tSubject* subject, const std::vector<TCell>& sessions, int len) {
    std::vector<TUnit>& units = fUnits[subjectIndex];
    const int periods = static_cast<int>(sessions.size()) * len;
    for (TUnit& unit : units) {
      if (unit.load + periods <= unit.cap && Free(unit, sessions, len)) return Book(unit, sessions, len);
    }
    TUnit unit;
    const size_t size = kCatalogue[subjectIndex].joint ? 2 : 1;
    for (size_t i = 0; i < size; ++i) {
      tTeacher* teacher = fSchool.CreateTeacher();
      teacher->SetName("معلم " + std::to_string(fSchool.TeacherCount()));
      unit.specials.push_back(fSchool.CreateSpecial(teacher, subject));
    }
    unit.taken.assign(static_cast<size_t>(fShape.dayCount * fShape.dayLen), false);
    // The first teacher of a subject and every second after him take the high load, if any.
    unit.cap = fShape.highLoadCap > 0 && units.size() % 2 == 0 ? fShape.highLoadCap : fShape.teacherLoadCap;
    unit.cap = std::max(unit.cap, periods);
    units.push_back(std::move(unit));
    return Book(units.back(), sessions, len);
  }

  template <class Visit>
  void ForEachUnit(Visit visit) {
    for (std::vector<TUnit>& units : fUnits) {
      for (TUnit& unit : units) visit(unit);
    }
  }

 private:
  size_t Index(int d, int p) const { return static_cast<size_t>((d - 1) * fShape.dayLen + (p - 1)); }
  bool Free(const TUnit& unit, const std::vector<TCell>& sessions, int len) const {
    for (const TCell& c : sessions) {
      for (int p = c.period; p < c.period + len; ++p) {
        if (unit.taken[Index(c.day, p)]) return false;
      }
    }
    return true;
  }
  TUnit& Book(TUnit& unit, const std::vector<TCell>& sessions, int len) {
    for (const TCell& c : sessions) {
      for (int p = c.period; p < c.period + len; ++p) unit.taken[Index(c.day, p)] = true;
    }
    unit.load += static_cast<int>(sessions.size()) * len;
    return unit;
  }

  TDataManipulation& fSchool;
  const TSchoolShape& fShape;
  std::array<std::vector<TUnit>, kCatalogue.size()> fUnits;
};

// Busy marks only where the teacher has no lesson in the timetable.
void MarkFreeCells(const TUnit& unit, int marks, const TSchoolShape& shape, TSeededRandom& random) {
  for (tSpecial* special : unit.specials) {
    tTeacher& teacher = *special->Teacher();
    int left = marks;
    for (int attempt = 0; left > 0 && attempt < 8 * marks; ++attempt) {
      const int d = 1 + random.Below(shape.dayCount);
      const int p = 1 + random.Below(shape.dayLen);
      if (unit.taken[static_cast<size_t>((d - 1) * shape.dayLen + (p - 1))]) continue;
      if (teacher.GetStateTbl(d, p) != tStateValue::spc) continue;
      teacher.SetState(d, p, tStateValue::TeacherBusy);
      --left;
    }
  }
}

}  // namespace

void GenerateFromTimetable(const TSchoolShape& shape, TDataManipulation& school, TSeededRandom& random) {
  int total = 0;
  const std::vector<tSubject*> subjects = StartSchool(shape, school, total);
  TTimetableStaff staff(school, shape);
  // Where each element's sessions stand in the timetable, for the locked lessons.
  std::vector<std::pair<tElement*, TCell>> firstSessions;
  const int perGrade = std::max(1, shape.sectionsPerGrade);
  for (int made = 0, g = 1; made < shape.sections; ++g) {
    const int count = std::min(perGrade, shape.sections - made);
    const auto [grade, periods] = MakeGrade(shape, school, subjects, g, count, total, random);
    for (tSection* section : school.Sections()) {
      if (section->Grade() != grade) continue;
      CloseShift(*section, shape, total, g);
      TSectionWeek week(shape, *section);
      week.Lay(periods, total, random);
      for (size_t s = 0; s < subjects.size(); ++s) {
        const int len = SessionLen(kCatalogue[s], shape);
        const std::vector<TCell> sessions = week.Sessions(static_cast<int>(s), len);
        if (sessions.empty()) continue;
        TUnit& unit = staff.Take(s, subjects[s], sessions, len);
        tElement* element = school.CreateElement(unit.specials[0], section, static_cast<int>(sessions.size()) * len);
        for (size_t i = 1; i < unit.specials.size(); ++i) element->addUpSpecial(unit.specials[i]);
        firstSessions.emplace_back(element, sessions.front());
      }
    }
    made += count;
  }
  staff.ForEachUnit([&](TUnit& unit) {
    int most = 0;
    for (int d = 1; d <= shape.dayCount; ++d) {
      int onDay = 0;
      for (int p = 1; p <= shape.dayLen; ++p) onDay += unit.taken[static_cast<size_t>((d - 1) * shape.dayLen + (p - 1))];
      most = std::max(most, onDay);
    }
    // The data check wants the daily limits to add up to more than the load.
    if (most * shape.dayCount <= unit.load) ++most;
    for (tSpecial* special : unit.specials) {
      special->Teacher()->SetTotalHours(unit.load);
      for (int d = 1; d <= shape.dayCount; ++d) special->Teacher()->SetMaxOnDay(d, most);
    }
  });
  school.AdjustTeacherSchedules();
  staff.ForEachUnit([&](TUnit& unit) { MarkFreeCells(unit, shape.unavailablePerTeacher, shape, random); });
  // The first lesson of every n-th section's first element, locked where the timetable has it.
  if (shape.lockedSectionEvery > 0) {
    const tSection* last = nullptr;
    int sectionNo = 0;
    for (const auto& [element, cell] : firstSessions) {
      if (element->section() == last) continue;
      last = element->section();
      if (++sectionNo % shape.lockedSectionEvery != 0) continue;
      std::string msg;
      tHour* hour = element->MyHours().front();
      if (hour->place(cell.day, cell.period, msg)) hour->SetLocked(true);
    }
  }
  school.AdjustTeacherSchedules();
}

}  // namespace vantorel
