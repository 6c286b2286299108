#include "app/cli/SchoolSource.h"

#include <nlohmann/json.hpp>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

using Json = nlohmann::json;

template <class T>
T Member(const Json& object, const char* key, T fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  try {
    return found->get<T>();
  } catch (const Json::exception&) {
    throw SchoolSourceError(std::string("member \"") + key + "\" has the wrong kind of value");
  }
}

const Json& Required(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw SchoolSourceError(std::string("missing member \"") + key + "\"");
  return *found;
}

template <class T, class Name>
T* Named(const TList<T>& list, const std::string& name, Name nameOf, const char* what) {
  for (T* record : list) {
    if (nameOf(record) == name) return record;
  }
  throw SchoolSourceError(std::string("no ") + what + " named \"" + name + "\"");
}

// "hh:mm" in minutes since midnight.
int Minutes(const std::string& clock) {
  const auto colon = clock.find(':');
  if (colon == std::string::npos) throw SchoolSourceError("a time must be written hh:mm, not \"" + clock + "\"");
  return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

void BuildSchoolRecord(const Json& school) {
  TSchoolRec& rec = School().SchoolRec();
  rec.SetName(Member<std::string>(school, "name", ""));
  rec.SetCity(Member<std::string>(school, "city", ""));
  rec.SetNote(Member<std::string>(school, "note", ""));
  rec.SetFirstDay(Member<int>(school, "first_day", rec.FirstDay()));
  rec.SetDayCount(Member<int>(school, "day_count", rec.DayCount()));
  rec.SetDayLen(Member<int>(school, "day_length", rec.DayLen()));
  if (school.contains("breaks_before")) {
    for (int period = 1; period <= 11; ++period) rec.SetBreaks(period, 0);
    for (int period : school["breaks_before"].get<std::vector<int>>()) rec.SetBreaks(period, 1);
  }
}

void BuildTimings(const Json& timings) {
  for (const Json& source : timings) {
    TTiming* timing = School().CreateTiming();
    timing->SetTimingName(Member<std::string>(source, "name", timing->TimingName()));
    timing->IntervalCount();  // lays out the day from the school's breaks
    if (source.contains("start")) timing->SetStartTime(Minutes(source["start"].get<std::string>()));
    timing->SetPeriodLength(Member<int>(source, "period_length", timing->PeriodLength()));
    timing->SetTransitionLength(Member<int>(source, "transition_length", timing->TransitionLength()));
  }
}

void BuildSubjects(const Json& subjects) {
  for (const Json& source : subjects) {
    tSubject* subject = School().CreateSubject();
    subject->SetName(Required(source, "name").get<std::string>());
    subject->SetSessionLen(Member<int>(source, "session_len", 1));
    subject->SetNoBreak(Member<bool>(source, "no_break", false));
    subject->SetMaxHalls(Member<int>(source, "rooms", 0));
    subject->SetGroupNo(Member<int>(source, "group", 0));
    subject->Setshared(Member<bool>(source, "shared", false));
  }
}

tSubject* SubjectNamed(const std::string& name) {
  return Named(
      School().subjects(), name, [](const tSubject* s) { return s->name(); }, "subject");
}

void BuildGrades(const Json& grades) {
  for (const Json& source : grades) {
    TGrade* grade = School().CreateGrade();
    grade->SetName(Required(source, "name").get<std::string>());
    grade->SetCode(Required(source, "code").get<std::string>());
    if (source.contains("timing")) {
      const std::string name = source["timing"].get<std::string>();
      grade->SetTiming(Named(
          School().Timings(), name, [](const TTiming* t) { return t->TimingName(); }, "bell schedule"));
    }
    int total = 0;
    for (const auto& [subjectName, periods] : Required(source, "periods").items()) total += periods.get<int>();
    grade->SetTotalHours(total);
    grade->SetMySectionCount(Member<int>(source, "sections", 1));
    for (const auto& [subjectName, periods] : source["periods"].items()) {
      School().CreateGradeSubject(grade, SubjectNamed(subjectName), periods.get<int>());
    }
  }
}

// "7/2": the second section of the grade whose code is "7/".
tSection* SectionNamed(const std::string& name) {
  const auto slash = name.rfind('/');
  if (slash == std::string::npos)
    throw SchoolSourceError("a section is written <grade code><number>, not \"" + name + "\"");
  const std::string gradeCode = name.substr(0, slash + 1);
  int number = 0;
  try {
    number = std::stoi(name.substr(slash + 1));
  } catch (const std::exception&) {
    throw SchoolSourceError("a section is written <grade code><number>, not \"" + name + "\"");
  }
  const TGrade* grade = Named(
      School().Grades(), gradeCode, [](const TGrade* g) { return g->code(); }, "grade code");
  for (tSection* section : School().Sections()) {
    if (section->Grade() == grade && --number == 0) return section;
  }
  throw SchoolSourceError("grade " + gradeCode + " has no section " + name);
}

int PeriodsOf(const tSection* section, tSubject* subject) {
  const tGradeSubject* gs = School().FindGradeSubject(section->Grade(), subject);
  if (gs == nullptr) throw SchoolSourceError("subject \"" + subject->name() + "\" is not taught in " + section->code());
  return gs->PeriodCount();
}

void BuildTeachers(const Json& teachers) {
  for (const Json& source : teachers) {
    tTeacher* teacher = School().CreateTeacher();
    teacher->SetName(Required(source, "name").get<std::string>());
  }
  // Assignments after all teachers exist, so that joint lessons can name a colleague.
  for (const Json& source : teachers) {
    tTeacher* teacher = Named(
        School().Teachers(), source["name"].get<std::string>(), [](const tTeacher* t) { return t->name(); }, "teacher");
    int load = 0;
    for (const Json& teaches : Member<Json>(source, "teaches", Json::array())) {
      tSubject* subject = SubjectNamed(Required(teaches, "subject").get<std::string>());
      tSpecial* special = School().FindSpecial(teacher, subject);
      if (special == nullptr) special = School().CreateSpecial(teacher, subject);
      for (const Json& sectionName : Required(teaches, "sections")) {
        tSection* section = SectionNamed(sectionName.get<std::string>());
        const int periods = PeriodsOf(section, subject);
        tElement* element = School().FindElement(section, subject);
        if (element != nullptr && subject->shared()) {
          element->addUpSpecial(special);  // a section split between teachers
        } else if (element != nullptr) {
          throw SchoolSourceError("\"" + subject->name() + "\" in " + section->code() + " is taught twice");
        } else {
          School().CreateElement(special, section, periods);
        }
        load += periods;
      }
    }
    teacher->SetTotalHours(Member<int>(source, "load", load));
    if (source.contains("max_per_day")) {
      const int most = source["max_per_day"].get<int>();
      for (int day = 1; day <= School().DayCount(); ++day) teacher->SetMaxOnDay(day, most);
    }
    for (const Json& cell : Member<Json>(source, "busy", Json::array())) {
      teacher->SetState(cell.at(0).get<int>(), cell.at(1).get<int>(), tStateValue::TeacherBusy);
    }
  }
}

}  // namespace

void BuildSchoolFromSource(const std::string& jsonText) {
  const Json source = Json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (!source.is_object()) throw SchoolSourceError("the school source is not a JSON object");
  School().Empty();
  BuildSchoolRecord(Member<Json>(source, "school", Json::object()));
  BuildTimings(Member<Json>(source, "timings", Json::array()));
  BuildSubjects(Required(source, "subjects"));
  BuildGrades(Required(source, "grades"));
  BuildTeachers(Required(source, "teachers"));
  // Last, because a teacher takes the school's number of substitutes as his own weekly limit only
  // when it changes; a teacher created afterwards would keep the creation default instead.
  const Json school = Member<Json>(source, "school", Json::object());
  School().SchoolRec().SetRequiredBackups(
      Member<int>(school, "required_backups", School().SchoolRec().RequiredBackups()));
}

}  // namespace vantorel::cli
