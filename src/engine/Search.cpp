// The backtracking search: iterative deepening over chains of displaced sessions.
#include "engine/Search.h"

#include <array>
#include <limits>

#include "base/InternalError.h"
#include "engine/DataValidation.h"
#include "engine/Improve.h"
#include "engine/MoveLog.h"
#include "engine/PlacementRules.h"
#include "engine/SearchBatch.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "model/TimeTable.h"

namespace vantorel {

int32_t CurMaxDeep = 0;
bool NoNewDeep = true;
bool Improving = false;

void InitTree() {
  if (DeepMarked != nullptr) {
    for (tHour* hour : *DeepMarked) hour->InitDeep();
    DeepMarked->clear();
    return;
  }
  for (tHour* hour : SchoolData().Hours()) hour->InitDeep();
}

namespace {

// Visits the sessions of theSubject booked at the cell, in section-list order, until `visit`
// answers true; answers whether one did.
template <class Visit>
bool AnyHall(int theDay, int theLesson, const tSubject* theSubject, Visit visit) {
  for (const tSection* section : SchoolData().Sections()) {
    tHour* held = section->GetSessionTbl(theDay, theLesson);
    if (held != nullptr && held->Subject() == theSubject && visit(held)) return true;
  }
  return false;
}

}  // namespace

std::vector<tHour*> CreateHallsList(int theDay, int theLesson, const tSubject* theSubject) {
  std::vector<tHour*> halls;
  AnyHall(theDay, theLesson, theSubject, [&halls](tHour* held) {
    halls.push_back(held);
    return false;
  });
  return halls;
}

void SchoolCheckMatch() { SchoolDataAs<TDataValidation>().CheckMatch(); }

void PlaceSession(tHour& hour, int day, int lesson) {
  // A placed session moves: the day it leaves changes too.
  const int left = hour.done() ? hour.Day() : 0;
  hour.SetHour(day, lesson);
  if (MoveLog == nullptr) return;
  MoveLog->Moved(hour, day);
  if (left != 0 && left != day) MoveLog->Moved(hour, left);
}

void UnplaceSession(tHour& hour) {
  hour.Delete();
  // The session keeps the day it was taken off.
  if (MoveLog != nullptr) MoveLog->Moved(hour, hour.Day());
}

void InstallSessionReplacer() {
  SetSessionReplacer([](tHour* session) {
    if (!session->done()) session->RunOk();
  });
}

bool tHour::RunOk() {
  if (fDone) return true;
  if (fSection == nullptr) return false;
  InitTree();
  CurMaxDeep = 0;
  bool r = false;
  for (;;) {
    NoNewDeep = true;
    ++CurMaxDeep;
    r = found(1);
    if (r || NoNewDeep) break;
    if (Improving && CurMaxDeep >= kImprovingMaxPasses) break;
  }
  if (MoveLog != nullptr) {
    MoveLog->CheckMatch();
  } else {
    SchoolCheckMatch();
  }
  return r;
}

namespace {

// One cell of the search for session `hour` at depth `curDeep`, with what the cell tests found.
struct TCandidate {
  tHour* hour;
  int curDeep;
  int day;
  int lesson;
};

// Takes `x` out, puts the candidate's session into the cell and searches a new place for `x` one
// level deeper; undoes both moves when that fails.
bool Displace(const TCandidate& c, tHour* x) {
  const int xDay = x->Day();
  const int xLesson = x->Lesson();
  UnplaceSession(*x);
  PlaceSession(*c.hour, c.day, c.lesson);
  if (x->found(c.curDeep + 1)) return true;
  UnplaceSession(*c.hour);
  PlaceSession(*x, xDay, xLesson);
  return false;
}

// The session may be taken up at a level below curDeep: unlocked, of another element, and not yet
// met at this or a smaller depth. A session with no single section (an assignment spread over
// several sections, kept from older files) could not be placed again, so it is never taken up.
bool Movable(const tHour* x, const tElement* element, int curDeep) {
  return x != nullptr && !x->locked() && x->Element() != element && x->Deep() > curDeep && x->Section() != nullptr;
}

}  // namespace

bool tHour::found(int CurDeep) {
  constexpr int kNotAsked = std::numeric_limits<int>::min();
  if (CurDeep < fDeep) {
    if (fDeep == kNotVisited && DeepMarked != nullptr) DeepMarked->push_back(this);
    fDeep = CurDeep;
    NoNewDeep = false;
  } else if (CurDeep > fDeep) {
    RaiseInternal("p_error in THour.found>AssignTo.");
  }
  if (fSection == nullptr || fSubject == nullptr || fElement == nullptr) return false;
  tElement* const element = fElement;
  const tSection& section = *fSection;
  const tSubject& subject = *fSubject;
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();

  const TDaySet days = _fSpecifiedDay != 0 ? _fSpecifiedDay : element->TeacherAvailDays();
  const bool canGoDeeper = CurDeep < CurMaxDeep;
  // Every test below runs on the grids as they are now: a failed branch puts back all it moved. So
  // the limits that do not depend on the cell are asked once, when first needed.
  int dailyLimit = kNotAsked;
  int groupShare = 0;
  auto subjectDayOk = [&](int d) {
    if (dailyLimit == kNotAsked) {
      dailyLimit = element->DynamicSubjectFreq();
      groupShare = wGroupFreq(section, *element, dailyLimit);
    }
    return SubjectDayOk(section, d, *this, dailyLimit);
  };
  const bool roomsLimited = subject.MaxHalls() != 0;  // else AvailableRoomCount answers 1
  // Per period, asked at the first cell that needs it.
  std::array<int, kOrderSize> periodRoom;
  std::array<int, kOrderSize> teacherPeriodRoom;
  periodRoom.fill(kNotAsked);
  teacherPeriodRoom.fill(kNotAsked);
  auto lessonOk = [&](int p) -> int {
    int& room = periodRoom[static_cast<size_t>(p)];
    if (room == kNotAsked) room = LessonOk(section, p, *element);
    return room;
  };
  auto teachersLessonOk = [&](int p) -> int {
    int& room = teacherPeriodRoom[static_cast<size_t>(p)];
    if (room == kNotAsked) room = teacherLessonOk(p);
    return room;
  };

  // At the last level no lesson can be moved, so only a free cell can take the session. When no free
  // cell would be accepted, the order of the cells cannot matter and is not worked out. The tests are
  // the plain case's. For a one-period session, whose cell tests cannot fail on a strange state, the
  // cheapest go first and the day's own only for a day with a free cell; a block keeps the order of
  // the search below.
  if (!canGoDeeper) {
    const bool single = fSessionLen == 1;
    auto dayTests = [&](int d) {
      return teacherDayOk(d) > 0 && subjectDayOk(d) > 0 && wGroupDayOk(section, d, *element, groupShare) > 0;
    };
    bool anyAccepted = false;
    for (int d = 1; d <= dayCount && !anyAccepted; ++d) {
      if ((days & (1u << d)) == 0) continue;
      int dayOk = single ? -1 : dayTests(d);  // -1 not asked yet, 0 failed, 1 passed
      if (dayOk == 0) continue;
      for (int p = 1; p <= dayLen && !anyAccepted; ++p) {
        // A one-period block is free when its cell holds no session and stores spc (SectionLongState).
        if (single && (section.GetSessionTbl(d, p) != nullptr || section.GetStateTbl(d, p) != tStateValue::spc)) {
          continue;
        }
        tHour* met = nullptr;
        if (subject.MaxCounter(p) <= 0 || lessonOk(p) <= 0) continue;
        const bool teachersFree =
            element->TeacherLongState(d, p, fSessionLen, subject.NoBreak(), met) == tStateValue::spc;
        if (!teachersFree || (!single && SectionLongState(d, p, met) != tStateValue::spc)) continue;
        if ((roomsLimited ? AvailableRoomCount(d, p, *element) : 1) <= 0 || teachersLessonOk(p) <= 0) continue;
        if (dayOk < 0) dayOk = dayTests(d);
        if (dayOk == 0) break;
        PlaceSession(*this, d, p);
        anyAccepted = !Improving || MeasuresBetterThanBest();
        UnplaceSession(*this);
      }
    }
    if (!anyAccepted) return false;
  }

  std::array<int, kOrderSize> dayOrder{};
  std::array<int, kOrderSize> lessonOrder{};
  SortDayLesson(dayOrder, lessonOrder);
  for (int i = 1; i <= dayCount; ++i) {
    const int d = dayOrder[static_cast<size_t>(i)];
    if ((days & (1u << d)) == 0) continue;
    if (subjectDayOk(d) <= 0) continue;
    const int b = wGroupDayOk(section, d, *element, groupShare);
    const int rc = teacherDayOk(d);

    for (int j = 1; j <= dayLen; ++j) {
      const int p = lessonOrder[static_cast<size_t>(j)];
      if (subject.MaxCounter(p) <= 0) continue;
      if (lessonOk(p) <= 0) continue;

      tHour* hT = nullptr;
      const tStateValue e = element->TeacherLongState(d, p, fSessionLen, subject.NoBreak(), hT);
      tHour* hS = nullptr;
      const tStateValue f = SectionLongState(d, p, hS);
      // The rooms are asked only where a branch below may take the cell: the count of named rooms
      // is the dearest of these tests.
      const bool mayTake =
          e == tStateValue::spc || (e == tStateValue::single && f == tStateValue::spc && b > 0 && canGoDeeper);
      if (!mayTake) continue;
      const int rooms = roomsLimited ? AvailableRoomCount(d, p, *element) : 1;
      const bool bothFree = e == tStateValue::spc && f == tStateValue::spc;
      if (rooms <= 0 && !bothFree) continue;
      const TCandidate cell{this, CurDeep, d, p};

      if (e == tStateValue::spc) {
        if (teachersLessonOk(p) <= 0) continue;
        if (f == tStateValue::spc) {
          if (b <= 0) continue;
          if (rooms > 0 && rc > 0) {
            PlaceSession(*this, d, p);
            if (AllConditionsOk()) return true;
            UnplaceSession(*this);
          } else if (rooms > 0) {
            // The teachers' day is full: free it by moving one of their lessons of that day.
            if (!canGoDeeper) continue;
            for (int q = 1; q <= dayLen; ++q) {
              tHour* x = TeacherSessionTbl(d, q);
              if (x != nullptr && !x->locked() && x->Deep() > CurDeep && Displace(cell, x)) return true;
            }
          } else {
            // Every room of the subject is in use: move a lesson of it out of its room.
            if (rc <= 0 || !canGoDeeper) continue;
            if (AnyHall(d, p, &subject, [&](tHour* x) { return Movable(x, element, CurDeep) && Displace(cell, x); })) {
              return true;
            }
          }
        } else if (f == tStateValue::single || f == tStateValue::svMultiTeacher) {
          if (rc <= 0 || !canGoDeeper) continue;
          // Moving a lesson of the same group frees the group's place on that day.
          const bool groupFreed = b == 0 && subject.GroupNo() > 0 && hS->Subject() != nullptr &&
                                  subject.GroupNo() == hS->Subject()->GroupNo();
          if (b <= 0 && !groupFreed) continue;
          if (Movable(hS, element, CurDeep) && Displace(cell, hS)) return true;
        }
      } else if (e == tStateValue::single) {
        // hT's period will be freed, so a reached limit (0) is still enough for the teachers who
        // teach hT; a teacher of a shared lesson who does not must still have room of his own.
        if (rc < 0 || teachersLessonOk(p) < 0) continue;
        if (element->UpTeacherCount() > 1 &&
            (TeachersDayRoomFreeing(*this, d, *hT) <= 0 || TeachersPeriodRoomFreeing(*this, p, *hT) <= 0)) {
          continue;
        }
        if (f == tStateValue::spc && b > 0 && canGoDeeper && Movable(hT, element, CurDeep) && Displace(cell, hT)) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace vantorel
