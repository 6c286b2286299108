#include "generator/SchoolGenerator.h"
#include "generator/GeneratorParts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/SplitMix64.h"
#include "base/Utils.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

int SessionLen(const TCatalogueEntry& entry, const TSchoolShape& shape) {
  return shape.maxSessionLen > 0 ? std::min(entry.sessionLen, shape.maxSessionLen) : entry.sessionLen;
}

std::vector<int> GradePeriods(int total, const TSchoolShape& shape, TSeededRandom& random) {
  std::vector<int> periods;
  int sum = 0;
  for (const TCatalogueEntry& entry : kCatalogue) {
    const int sessionLen = SessionLen(entry, shape);
    int n = entry.weight * total / kCatalogueWeek;
    if (sessionLen > 1) n -= n % sessionLen;
    n = std::max(n, 1);
    periods.push_back(n);
    sum += n;
  }
  periods[0] += total - sum;  // rounding goes to the first subject
  const int from = random.Below(static_cast<int>(periods.size()));
  const int to = random.Below(static_cast<int>(periods.size()));
  const auto f = static_cast<size_t>(from);
  const auto t = static_cast<size_t>(to);
  if (SessionLen(kCatalogue[f], shape) == 1 && SessionLen(kCatalogue[t], shape) == 1 && periods[f] > 2) {
    --periods[f];
    ++periods[t];
  }
  return periods;
}

void CloseShift(tSection& section, const TSchoolShape& shape, int total, int grade) {
  if (shape.sectionPeriods <= 0) return;  // the default school only shortens its last day
  const int open = std::min(shape.dayLen, CeilDiv(total, shape.dayCount) + 2);
  const int first = grade % 2 == 1 ? 1 : shape.dayLen - open + 1;
  for (int d = 1; d <= shape.dayCount; ++d)
    for (int p = 1; p <= shape.dayLen; ++p)
      if (p < first || p >= first + open) section.SetState(d, p, tStateValue::SectionClosed);
}

std::vector<tSubject*> StartSchool(const TSchoolShape& shape, TDataManipulation& school, int& total) {
  school.SetDayCount(shape.dayCount);
  school.SetDayLen(shape.dayLen);
  school.SchoolRec().SetDestribution(shape.distribution);
  const int week = shape.dayCount * shape.dayLen;
  // The late periods of the last day stay closed (a short last day), as in most schools.
  total = shape.sectionPeriods > 0 ? std::min(shape.sectionPeriods, week) : week - std::max(0, shape.dayLen - 4);
  std::vector<tSubject*> subjects;
  for (const TCatalogueEntry& entry : kCatalogue) {
    tSubject* subject = school.CreateSubject();
    subject->SetName(entry.name);
    subject->SetSessionLen(SessionLen(entry, shape));
    subject->SetAskToReduceSessionLen(false);  // the blocks are meant
    if (entry.joint) subject->Setshared(true);
    subjects.push_back(subject);
  }
  return subjects;
}

TMadeGrade MakeGrade(const TSchoolShape& shape, TDataManipulation& school, const std::vector<tSubject*>& subjects,
                     int g, int count, int total, TSeededRandom& random) {
  TGrade* grade = school.CreateGrade();
  grade->SetName("الصف " + std::to_string(g));
  grade->SetCode(std::to_string(g));
  grade->SetTotalHours(total);
  grade->SetMySectionCount(count);
  std::vector<int> periods = GradePeriods(total, shape, random);
  for (size_t s = 0; s < subjects.size(); ++s) school.CreateGradeSubject(grade, subjects[s], periods[s]);
  return {grade, std::move(periods)};
}

namespace {

// Teachers of one subject, filled one after the other up to the load cap; with a high load cap, the
// first teacher of the subject and every second one after him take up to that instead.
class TStaff {
 public:
  TStaff(TDataManipulation& school, const TCatalogueEntry& entry, tSubject* subject, int cap, int highCap)
      : fSchool(school), fEntry(entry), fSubject(subject), fCap(cap), fHighCap(highCap) {}

  void Assign(tSection* section, int periods) {
    const size_t size = fEntry.joint ? 2 : 1;
    if (fCurrent.empty() || fLoad + periods > CurrentCap()) {
      ++fHired;
      fCurrent.clear();
      for (size_t i = 0; i < size; ++i) fCurrent.push_back(Hire());
      fLoad = 0;
    }
    tElement* element = fSchool.CreateElement(fCurrent[0], section, periods);
    for (size_t i = 1; i < fCurrent.size(); ++i) element->addUpSpecial(fCurrent[i]);
    fLoad += periods;
    for (tSpecial* special : fCurrent) fLoads[special->Teacher()] += periods;
  }

  // Loads equal assignments; the daily limits leave `slack` periods a day.
  void SetLoads(int slack) {
    const int dayCount = fSchool.DayCount();
    for (auto& [teacher, load] : fLoads) {
      teacher->SetTotalHours(load);
      for (int d = 1; d <= dayCount; ++d) {
        teacher->SetMaxOnDay(d, std::min(fSchool.DayLen(), CeilDiv(load, dayCount) + slack));
      }
    }
  }

 private:
  tSpecial* Hire() {
    tTeacher* teacher = fSchool.CreateTeacher();
    teacher->SetName("معلم " + std::to_string(fSchool.TeacherCount()));
    fLoads.emplace_back(teacher, 0);
    return fSchool.CreateSpecial(teacher, fSubject);
  }

  struct TLoads : std::vector<std::pair<tTeacher*, int>> {
    int& operator[](tTeacher* teacher) {
      for (auto& [t, load] : *this) {
        if (t == teacher) return load;
      }
      throw std::logic_error("unknown teacher");
    }
  };

  TDataManipulation& fSchool;
  const TCatalogueEntry& fEntry;
  tSubject* fSubject;
  int CurrentCap() const { return fHighCap > 0 && fHired % 2 == 1 ? fHighCap : fCap; }

  int fCap;
  int fHighCap;
  int fHired = 0;  // teachers (or pairs of joint teachers) hired so far
  std::vector<tSpecial*> fCurrent;
  int fLoad = 0;
  TLoads fLoads;
};

void MarkBusy(TDataManipulation& school, const TSchoolShape& shape, TSeededRandom& random) {
  if (shape.busyTeacherEvery <= 0) return;
  for (int i = shape.busyTeacherEvery - 1; i < school.TeacherCount(); i += shape.busyTeacherEvery) {
    tTeacher* teacher = school.GetTeacher(i);
    // Only days before the last, whose late periods may be closed in every section.
    for (int k = 0; k < 2; ++k) {
      teacher->SetState(1 + random.Below(std::max(1, shape.dayCount - 1)), 1 + random.Below(shape.dayLen),
                        tStateValue::TeacherBusy);
    }
  }
}

// Periods at which a teacher does not come to school, on the days before the last; each teacher keeps
// one free period a day beyond his load, so that the school stays possible to schedule.
void MarkUnavailable(TDataManipulation& school, const TSchoolShape& shape, TSeededRandom& random) {
  if (shape.unavailablePerTeacher <= 0) return;
  const int markedDays = std::max(1, shape.dayCount - 1);
  for (tTeacher* teacher : school.Teachers()) {
    int free = 0;
    for (int d = 1; d <= shape.dayCount; ++d)
      for (int p = 1; p <= shape.dayLen; ++p) free += teacher->GetStateTbl(d, p) == tStateValue::spc ? 1 : 0;
    int marks = std::min(shape.unavailablePerTeacher, free - teacher->TotalHours() - shape.dayCount);
    // Bounded tries: a cell drawn twice or already marked is simply skipped.
    for (int attempt = 0; marks > 0 && attempt < 8 * shape.unavailablePerTeacher; ++attempt) {
      const int day = 1 + random.Below(markedDays);
      const int lesson = 1 + random.Below(shape.dayLen);
      if (teacher->GetStateTbl(day, lesson) != tStateValue::spc) continue;
      teacher->SetState(day, lesson, tStateValue::TeacherBusy);
      --marks;
    }
  }
}

void LockSomeLessons(TDataManipulation& school, const TSchoolShape& shape, TSeededRandom& random) {
  if (shape.lockedSectionEvery <= 0) return;
  std::vector<tElement*> firstOfSection;
  for (int i = shape.lockedSectionEvery - 1; i < school.SectionCount(); i += shape.lockedSectionEvery) {
    const tSection* section = school.GetSection(i);
    for (tElement* element : school.Elements()) {
      if (element->section() == section) {
        firstOfSection.push_back(element);
        break;
      }
    }
  }
  for (tElement* element : firstOfSection) {
    // A few tries at cells where the hand placement has nothing to object to.
    for (int attempt = 0; attempt < 20; ++attempt) {
      std::string msg;
      const int day = 1 + random.Below(shape.dayCount);
      const int lesson = 1 + random.Below(shape.dayLen);
      tHour* hour = element->MyHours().front();
      if (!hour->place(day, lesson, msg)) continue;
      if (!msg.empty()) {
        hour->Delete();
        continue;
      }
      hour->SetLocked(true);
      break;
    }
  }
}

}  // namespace

void GenerateSchool(const TSchoolShape& shape, TDataManipulation& school) {
  if (school.SubjectCount() != 0 || school.GradeCount() != 0 || school.TeacherCount() != 0) {
    throw std::invalid_argument("GenerateSchool needs an empty school");
  }
  TSeededRandom random(shape.seed);
  if (shape.timetableFirst) {
    GenerateFromTimetable(shape, school, random);
    return;
  }
  int total = 0;
  const std::vector<tSubject*> subjects = StartSchool(shape, school, total);
  const int week = shape.dayCount * shape.dayLen;
  std::vector<TStaff> staff;
  for (size_t s = 0; s < kCatalogue.size(); ++s)
    staff.emplace_back(school, kCatalogue[s], subjects[s], shape.teacherLoadCap, shape.highLoadCap);

  const int perGrade = std::max(1, shape.sectionsPerGrade);
  for (int made = 0, g = 1; made < shape.sections; ++g) {
    const int count = std::min(perGrade, shape.sections - made);
    const auto [grade, periods] = MakeGrade(shape, school, subjects, g, count, total, random);
    for (tSection* section : school.Sections()) {
      if (section->Grade() != grade) continue;
      for (size_t s = 0; s < subjects.size(); ++s) staff[s].Assign(section, periods[s]);
      if (total < week) CloseShift(*section, shape, total, g);
    }
    made += count;
  }
  // Teachers of a school of shifts get a second period of slack a day, so that together they can
  // cover every period the shifts open.
  const int dailySlack = shape.sectionPeriods > 0 ? 2 : 1;
  for (TStaff& subjectStaff : staff) subjectStaff.SetLoads(dailySlack);

  school.AdjustTeacherSchedules();
  MarkBusy(school, shape, random);
  MarkUnavailable(school, shape, random);
  LockSomeLessons(school, shape, random);
  school.AdjustTeacherSchedules();
}

}  // namespace vantorel
