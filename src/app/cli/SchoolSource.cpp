/*
 * Builds the data set from a JSON description that names records instead of giving their list
 * positions. BuildSchoolFromSource checks that the text parses and is an object, empties School(),
 * then builds in a fixed order: school record, bell schedules, subjects, grades, teachers with
 * their assignments, rooms, sections without pupils, and last the required backups. The order
 * matters because each step looks up by name records made earlier: grades name timings and
 * subjects, while teachers and rooms name subjects and sections. Each number is range-checked
 * before it reaches a setter. A problem throws SchoolSourceError naming the member and record, and
 * the data set keeps whatever was built before it.
 */
#include "app/cli/SchoolSource.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/JsonDepth.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

using Json = nlohmann::json;

// A missing key gives the fallback, while a present value of another JSON kind, such as "name": 5,
// throws a SchoolSourceError naming the key.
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

// A whole number of a member, which must lie in [low, high]: every number of the source ends in a
// setter and in the data file, which hold only such values. `of` names the record for the message.
int Number(const Json& value, const std::string& what, int low, int high) {
  // Floats such as 2.0 and booleans fail is_number_integer. The range is compared on the 64-bit
  // value before narrowing to int.
  if (!value.is_number_integer() || value.get<int64_t>() < low || value.get<int64_t>() > high) {
    // Numbers and booleans are quoted as written, while strings, arrays and objects are described
    // instead of dumped.
    const std::string shown = value.is_number() || value.is_boolean() ? value.dump() : "a value of another kind";
    throw SchoolSourceError(what + " must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", not " + shown);
  }
  return static_cast<int>(value.get<int64_t>());
}

// An absent key yields the fallback unchecked. The message names key and record, e.g. "capacity"
// of room "Lab".
int NumberMember(const Json& object, const char* key, int fallback, int low, int high, const std::string& of) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  return Number(*found, std::string("\"") + key + "\" of " + of, low, high);
}

const Json& Required(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw SchoolSourceError(std::string("missing member \"") + key + "\"");
  return *found;
}

// A linear search that returns the first record whose name matches exactly, so with duplicate
// names the earliest wins.
template <class T, class Name>
T* Named(const TList<T>& list, const std::string& name, Name nameOf, const char* what) {
  for (T* record : list) {
    if (nameOf(record) == name) return record;
  }
  throw SchoolSourceError(std::string("no ") + what + " named \"" + name + "\"");
}

// "hh:mm" (or "h:mm") in minutes since midnight; the hour 0 to 23, the minute 0 to 59.
int Minutes(const std::string& clock, const std::string& of) {
  // Splits at the first colon. The hour takes one or two digits and the minute exactly two. "7:05"
  // gives 7*60+5 = 425, while "7:5" and "24:00" are refused. stoi only ever sees at most two
  // checked digits.
  const auto colon = clock.find(':');
  const auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
  };
  const std::string hour = colon == std::string::npos ? std::string() : clock.substr(0, colon);
  const std::string minute = colon == std::string::npos ? std::string() : clock.substr(colon + 1);
  if (!digits(hour) || minute.size() != 2 || !digits(minute) || std::stoi(hour) > 23 || std::stoi(minute) > 59) {
    throw SchoolSourceError("\"start\" of " + of + " must be a time of day written hh:mm, not \"" + clock + "\"");
  }
  return std::stoi(hour) * 60 + std::stoi(minute);
}

// [day, period] within the school's week; `what` names the pair for the message.
std::pair<int, int> Cell(const Json& cell, const std::string& what) {
  // The ranges come from the school's current day count and day length, so BuildSchoolRecord must
  // run first.
  if (!cell.is_array() || cell.size() != 2) throw SchoolSourceError(what + " must be written [day, period]");
  return {Number(cell[0], "the day of " + what, 1, School().DayCount()),
          Number(cell[1], "the period of " + what, 1, School().DayLen())};
}

void BuildSchoolRecord(const Json& school) {
  TSchoolRec& rec = School().SchoolRec();
  const std::string of = "the school";
  rec.SetName(Member<std::string>(school, "name", ""));
  rec.SetCity(Member<std::string>(school, "city", ""));
  rec.SetNote(Member<std::string>(school, "note", ""));
  // Absent numbers keep the record's current values, and first_day runs from 1 to 7.
  rec.SetFirstDay(NumberMember(school, "first_day", rec.FirstDay(), 1, 7, of));
  rec.SetDayCount(NumberMember(school, "day_count", rec.DayCount(), 1, kMaxDays, of));
  rec.SetDayLen(NumberMember(school, "day_length", rec.DayLen(), 1, kMaxPeriods, of));
  // A given "breaks_before" replaces every break: all periods are cleared, then each listed period
  // gets one. [3, 5] marks breaks before periods 3 and 5, and [] removes them all.
  if (school.contains("breaks_before")) {
    for (int period = 1; period <= kMaxPeriods; ++period) rec.SetBreaks(period, 0);
    for (const Json& period : Member<Json>(school, "breaks_before", Json::array())) {
      rec.SetBreaks(Number(period, "a period of \"breaks_before\"", 1, kMaxPeriods), 1);
    }
  }
}

// This runs after the school record, so the interval layout sees the school's breaks. A missing
// "name" keeps the name the new timing was created with.
void BuildTimings(const Json& timings) {
  for (const Json& source : timings) {
    TTiming* timing = School().CreateTiming();
    timing->SetTimingName(Member<std::string>(source, "name", timing->TimingName()));
    const std::string of = "bell schedule \"" + timing->TimingName() + "\"";
    timing->IntervalCount();  // lays out the day from the school's breaks
    // The start is changed only when given, and Minutes checks its form.
    if (source.contains("start")) timing->SetStartTime(Minutes(Member<std::string>(source, "start", ""), of));
    timing->SetPeriodLength(NumberMember(source, "period_length", timing->PeriodLength(), 1, kMinutesPerDay, of));
    timing->SetTransitionLength(
        NumberMember(source, "transition_length", timing->TransitionLength(), 0, kMinutesPerDay, of));
  }
}

// Only "name" is required. The defaults are session length 1, no "no_break", 0 rooms, group 0 and
// not shared.
void BuildSubjects(const Json& subjects) {
  for (const Json& source : subjects) {
    tSubject* subject = School().CreateSubject();
    subject->SetName(Required(source, "name").get<std::string>());
    const std::string of = "subject \"" + subject->name() + "\"";
    subject->SetSessionLen(NumberMember(source, "session_len", 1, 1, kMaxPeriods, of));
    subject->SetNoBreak(Member<bool>(source, "no_break", false));
    subject->SetMaxHalls(NumberMember(source, "rooms", 0, 0, kMaxRooms, of));
    subject->SetGroupNo(NumberMember(source, "group", 0, 0, kMaxGroupNo, of));
    subject->Setshared(Member<bool>(source, "shared", false));
  }
}

tSubject* SubjectNamed(const std::string& name) {
  return Named(
      School().subjects(), name, [](const tSubject* s) { return s->name(); }, "subject");
}

// "periods" is read twice. The first pass checks each count (0..kMaxCount) and the total, e.g.
// {"Math": 5, "Art": 2} gives 7. The second pass creates the grade-subject links. An unknown
// subject name is found only in that second pass.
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
    const std::string of = "grade \"" + grade->name() + "\"";
    int total = 0;
    for (const auto& [subjectName, periods] : Required(source, "periods").items()) {
      total += Number(periods, "the periods of \"" + subjectName + "\" in " + of, 0, kMaxCount);
    }
    if (total > kMaxCount) {
      throw SchoolSourceError("the \"periods\" of " + of + " add up to " + std::to_string(total) +
                              " a week, more than " + std::to_string(kMaxCount));
    }
    grade->SetTotalHours(total);
    // The section count defaults to 1, and 0 is allowed.
    grade->SetMySectionCount(NumberMember(source, "sections", 1, 0, kMaxSectionsPerGrade, of));
    for (const auto& [subjectName, periods] : source["periods"].items()) {
      School().CreateGradeSubject(grade, SubjectNamed(subjectName), periods.get<int>());
    }
  }
}

// "7/2": the second section of the grade whose code is "7/".
tSection* SectionNamed(const std::string& name) {
  // The grade code keeps its slash, so "7/2" splits into code "7/" and number 2.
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
  // Counts down through the grade's sections in list order. A number of 0 or below never reaches
  // zero on decrement and ends in the error.
  for (tSection* section : School().Sections()) {
    if (section->Grade() == grade && --number == 0) return section;
  }
  throw SchoolSourceError("grade " + gradeCode + " has no section " + name);
}

// The section's period count is the grade's count for that subject. A subject the grade does not
// teach throws.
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
    // Found again by name, so with duplicate teacher names every entry resolves to the first
    // teacher.
    tTeacher* teacher = Named(
        School().Teachers(), source["name"].get<std::string>(), [](const tTeacher* t) { return t->name(); }, "teacher");
    int load = 0;
    for (const Json& teaches : Member<Json>(source, "teaches", Json::array())) {
      tSubject* subject = SubjectNamed(Required(teaches, "subject").get<std::string>());
      // One special per teacher and subject, reused across the "teaches" entries.
      tSpecial* special = School().FindSpecial(teacher, subject);
      if (special == nullptr) special = School().CreateSpecial(teacher, subject);
      for (const Json& sectionName : Required(teaches, "sections")) {
        tSection* section = SectionNamed(sectionName.get<std::string>());
        const int periods = PeriodsOf(section, subject);
        tElement* element = School().FindElement(section, subject);
        // A section and subject that already have an element are accepted only for a shared
        // subject, where this teacher joins it. Otherwise this is a second teacher for the same
        // lesson, and it throws.
        if (element != nullptr && subject->shared()) {
          element->addUpSpecial(special);  // a section split between teachers
        } else if (element != nullptr) {
          throw SchoolSourceError("\"" + subject->name() + "\" in " + section->code() + " is taught twice");
        } else {
          School().CreateElement(special, section, periods);
        }
        // Every section counts in full, so a shared section adds its whole period count to each of
        // its teachers.
        load += periods;
      }
    }
    const std::string of = "teacher \"" + teacher->name() + "\"";
    // The summed load is checked only when no "load" is given. An explicit "load" replaces the
    // sum, within 0..kMaxCount.
    if (!source.contains("load") && load > kMaxCount) {
      throw SchoolSourceError(of + " is assigned " + std::to_string(load) + " periods a week, more than " +
                              std::to_string(kMaxCount));
    }
    teacher->SetTotalHours(NumberMember(source, "load", load, 0, kMaxCount, of));
    if (source.contains("max_per_day")) {
      const int most = NumberMember(source, "max_per_day", 0, 0, kMaxPeriods, of);
      // One maximum applies to every day of the week.
      for (int day = 1; day <= School().DayCount(); ++day) teacher->SetMaxOnDay(day, most);
    }
    for (const Json& cell : Member<Json>(source, "busy", Json::array())) {
      const auto [day, period] = Cell(cell, "a \"busy\" mark of " + of);
      teacher->SetState(day, period, tStateValue::TeacherBusy);
    }
  }
}

void BuildRooms(const Json& rooms) {
  for (const Json& source : rooms) {
    const std::string name = Required(source, "name").get<std::string>();
    // Room names must be unique, unlike subject or teacher names.
    if (School().FindRoom(name) != nullptr) throw SchoolSourceError("two rooms are named \"" + name + "\"");
    tRoom* room = School().CreateRoom(name);
    const std::string of = "room \"" + name + "\"";
    room->SetCode(Member<std::string>(source, "code", ""));
    room->SetCapacity(NumberMember(source, "capacity", 0, 0, kMaxRoomCapacity, of));
    for (const Json& subject : Member<Json>(source, "subjects", Json::array())) {
      room->AddSubject(SubjectNamed(subject.get<std::string>()));
    }
    for (const Json& cell : Member<Json>(source, "unavailable", Json::array())) {
      const auto [day, period] = Cell(cell, "an \"unavailable\" period of " + of);
      room->SetUnavailable(day, period, true);
    }
    for (const Json& sectionName : Member<Json>(source, "home_sections", Json::array())) {
      tSection* section = SectionNamed(sectionName.get<std::string>());
      // Listing the same room twice for a section is harmless, but a different room is an error.
      if (section->HomeRoom() != nullptr && section->HomeRoom() != room) {
        throw SchoolSourceError(section->code() + " is given two home rooms");
      }
      section->SetHomeRoom(room);
    }
  }
}

}  // namespace

void BuildSchoolFromSource(const std::string& jsonText) {
  if (const std::string reason = UnparsableJsonReason(jsonText); !reason.empty()) {
    throw SchoolSourceError("the school source cannot be read: " + reason);
  }
  // The text has already passed UnparsableJsonReason, and rejecting a non-object here still comes
  // before Empty(), so both failures leave the data set untouched.
  const Json source = Json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (!source.is_object()) throw SchoolSourceError("the school source is not a JSON object");
  School().Empty();
  // "school", "timings", "rooms" and "without_pupils" are optional, while "subjects", "grades" and
  // "teachers" must be present.
  BuildSchoolRecord(Member<Json>(source, "school", Json::object()));
  BuildTimings(Member<Json>(source, "timings", Json::array()));
  BuildSubjects(Required(source, "subjects"));
  BuildGrades(Required(source, "grades"));
  BuildTeachers(Required(source, "teachers"));
  BuildRooms(Member<Json>(source, "rooms", Json::array()));
  for (const Json& sectionName : Member<Json>(source, "without_pupils", Json::array())) {
    SectionNamed(sectionName.get<std::string>())->SetWithoutPupils(true);
  }
  // Last, because a teacher takes the school's number of substitutes as his own weekly limit only
  // when it changes; a teacher created afterwards would keep the creation default instead.
  const Json school = Member<Json>(source, "school", Json::object());
  // Defaults to the record's current value and lies within 0..kMaxCount.
  School().SchoolRec().SetRequiredBackups(
      NumberMember(school, "required_backups", School().SchoolRec().RequiredBackups(), 0, kMaxCount, "the school"));
}

}  // namespace vantorel::cli
