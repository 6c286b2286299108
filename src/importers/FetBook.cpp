// A FET file as a school workbook. FET's students are years, groups and subgroups; here a grade's
// sections all have the same periods of each subject, so a year becomes a grade whose sections are
// its groups when its groups have the same subjects and periods, and otherwise each group becomes a
// grade of its own with one section.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "importers/BookCells.h"
#include "importers/FetImport.h"
#include "importers/FetReport.h"
#include "importers/XlsxReader.h"
#include "model/TimeTable.h"

namespace vantorel {
namespace {

[[noreturn]] void FailIn(const char* element, const std::string& english, const std::string& arabic) {
  Fail(fmt::format("element <{}>: {}", element, english), fmt::format("العنصر <{}>: {}", element, arabic));
}

std::string Text(pugi::xml_node node, const char* child) { return Trim(node.child(child).text().get()); }
// Names are FET's identifiers, taken as written (spaces included).
std::string Name(pugi::xml_node node, const char* child) { return node.child(child).text().get(); }

int Whole(pugi::xml_node node, const char* child, int fallback) {
  const auto value = ParseWholeNumber(node.child(child).text().get());
  return value && *value >= 0 && *value < 100000 ? static_cast<int>(*value) : fallback;
}

// FET writes weights with decimals ("99.5"); a missing one is 100.
double WeightPercentage(pugi::xml_node constraint) {
  const pugi::xml_node weight = constraint.child("Weight_Percentage");
  return weight ? weight.text().as_double(100.0) : 100.0;
}

std::vector<std::string> Names(pugi::xml_node list, const char* item) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (pugi::xml_node node : list.children(item)) {
    names.push_back(Name(node, "Name"));
    if (!seen.insert(names.back()).second)
      FailIn(list.name(), fmt::format("\"{}\" is named twice", names.back()), fmt::format("«{}» مكرر", names.back()));
  }
  return names;
}

// One class of students: a section here.
struct Unit {
  std::string year;
  std::string name;
  std::map<std::string, int> periods;  // by subject
};

// Activities of one split (same group id) taken together.
struct Lesson {
  std::vector<int> ids;
  std::vector<int> durations;
  std::vector<std::string> teachers;
  std::string subject;
  std::vector<std::string> students;
};

struct Assigned {
  std::vector<std::string> teachers;
  int periods = 0;
};

class FetReader {
 public:
  explicit FetReader(pugi::xml_node root) : fRoot(root) {}

  TFetBook Read() {
    ReadWeek();
    for (const std::string& name : Names(fRoot.child("Subjects_List"), "Subject")) fSubjects[name];
    for (const std::string& name : Names(fRoot.child("Teachers_List"), "Teacher")) fTeachers.push_back(name);
    ReadStudents();
    ReadActivities();
    MakeGrades();
    MakeRecords();
    ReadTimeConstraints();
    NoDailyLimitWhereFetHasNone();
    LeaveOutTeachersWithoutLessons();
    CountOthers();
    fOut.dropped = fReport.Kinds();
    fOut.book.lessonsWhereTheyFit = true;  // a fixed time that does not fit is counted, not fatal
    return std::move(fOut);
  }

 private:
  void ReadWeek() {
    fDays = Names(fRoot.child("Days_List"), "Day");
    fHours = Names(fRoot.child("Hours_List"), "Hour");
    const size_t days = fDays.size();
    const size_t hours = fHours.size();
    // FET's mornings-and-afternoons files give each day as two half-days: here they are one day.
    if (days > static_cast<size_t>(kMaxDays) && days % 2 == 0 && days / 2 <= static_cast<size_t>(kMaxDays) &&
        hours * 2 <= static_cast<size_t>(kMaxPeriods))
      fFold = 2;
    if (days == 0 || days / fFold > static_cast<size_t>(kMaxDays))
      FailIn("Days_List", fmt::format("{} days a week; the week here has 1 to {} days", days, kMaxDays),
             fmt::format("{} أيام في الأسبوع، والأسبوع هنا من يوم إلى {} أيام", days, kMaxDays));
    if (hours == 0 || hours * fFold > static_cast<size_t>(kMaxPeriods))
      FailIn("Hours_List", fmt::format("{} hours a day; the day here has 1 to {} periods", hours, kMaxPeriods),
             fmt::format("{} ساعات في اليوم، واليوم هنا من حصة إلى {} حصة", hours, kMaxPeriods));
    TBookSchool& school = fOut.book.school;
    school.name = Text(fRoot, "Institution_Name");
    school.dayCount = static_cast<int>(days / fFold);
    school.dayLen = static_cast<int>(hours * fFold);
    school.breaksBefore = std::vector<int>{};
    school.closeExtraPeriods = 2;  // every period FET opens stays open
    school.firstDay = FirstDayOf(fDays.front());
  }

  // The first day's weekday where FET's name says it (Arabic, English or French), else Saturday.
  static std::string FirstDayOf(const std::string& name) {
    static const char* const kOther[7][4] = {
        {"Saturday", "Samedi", "Sam", "السبت"},       {"Sunday", "Dimanche", "Dim", "الأحد"},
        {"Monday", "Lundi", "Lun", "الاثنين"},        {"Tuesday", "Mardi", "Mar", "الثلاثاء"},
        {"Wednesday", "Mercredi", "Mer", "الأربعاء"}, {"Thursday", "Jeudi", "Jeu", "الخميس"},
        {"Friday", "Vendredi", "Ven", "الجمعة"}};
    for (int day = 1; day <= 7; ++day) {
      if (name.rfind(WeekdayName(1, day), 0) == 0) return WeekdayName(1, day);
      for (const char* other : kOther[day - 1])
        if (name.rfind(other, 0) == 0) return WeekdayName(1, day);
    }
    return WeekdayName(1, 1);
  }

  void ReadStudents() {
    for (pugi::xml_node year : fRoot.child("Students_List").children("Year")) {
      const std::string yearName = Name(year, "Name");
      std::vector<size_t> units;
      for (pugi::xml_node group : year.children("Group")) {
        const std::string groupName = Name(group, "Name");
        if (const auto known = fStudents.find(groupName); known != fStudents.end()) {
          units.insert(units.end(), known->second.begin(), known->second.end());
          continue;  // a group shared by years (categories) is one class
        }
        fUnits.push_back({yearName, groupName, {}});
        fStudents[groupName] = {fUnits.size() - 1};
        units.push_back(fUnits.size() - 1);
        for (pugi::xml_node subgroup : group.children("Subgroup")) fSubgroups.insert(Name(subgroup, "Name"));
      }
      if (units.empty()) {
        fUnits.push_back({yearName, yearName, {}});
        units.push_back(fUnits.size() - 1);
      }
      fStudents[yearName] = units;
      fYears.push_back(yearName);
    }
  }

  void ReadActivities() {
    std::vector<Lesson> lessons;
    std::map<int, size_t> byGroup;
    for (pugi::xml_node activity : fRoot.child("Activities_List").children("Activity")) {
      const int duration = Whole(activity, "Duration", 1);
      fOut.activityPeriods += duration;
      if (Text(activity, "Active") == "false") {
        fReport.Add("inactive activities", "أنشطة غير مفعّلة", duration);
        continue;
      }
      const int group = Whole(activity, "Activity_Group_Id", 0);
      Lesson* lesson = nullptr;
      if (group != 0 && byGroup.count(group) != 0) {
        lesson = &lessons[byGroup[group]];
      } else {
        lessons.emplace_back();
        lesson = &lessons.back();
        if (group != 0) byGroup[group] = lessons.size() - 1;
        for (pugi::xml_node teacher : activity.children("Teacher")) lesson->teachers.push_back(teacher.text().get());
        lesson->subject = Name(activity, "Subject");
        for (pugi::xml_node students : activity.children("Students")) lesson->students.push_back(students.text().get());
      }
      lesson->ids.push_back(Whole(activity, "Id", 0));
      lesson->durations.push_back(duration);
    }
    for (const Lesson& lesson : lessons) Assign(lesson);
  }

  int Sum(const std::vector<int>& values) const {
    int sum = 0;
    for (int value : values) sum += value;
    return sum;
  }

  // Takes the activity over as an assignment of one class, or counts why it cannot be.
  void Assign(const Lesson& lesson) {
    const int periods = Sum(lesson.durations);
    const auto drop = [&](const char* english, const char* arabic) {
      fReport.Add(english, arabic, periods, static_cast<int>(lesson.ids.size()));
    };
    if (lesson.teachers.empty()) return drop("activities without a teacher", "أنشطة بلا معلم");
    for (const std::string& teacher : lesson.teachers)
      if (std::find(fTeachers.begin(), fTeachers.end(), teacher) == fTeachers.end())
        return drop("activities of a teacher not in the teachers' list", "أنشطة لمعلم ليس في قائمة المعلمين");
    if (lesson.subject.empty() || fSubjects.count(lesson.subject) == 0)
      return drop("activities without a known subject", "أنشطة بلا مادة معروفة");
    std::set<size_t> units;
    for (const std::string& students : lesson.students) {
      if (fSubgroups.count(students) != 0 && fStudents.count(students) == 0)
        return drop("activities of a subgroup (part of a class)", "أنشطة لمجموعة فرعية (جزء من شعبة)");
      const auto found = fStudents.find(students);
      if (found == fStudents.end()) return drop("activities of unknown students", "أنشطة لطلاب غير معروفين");
      units.insert(found->second.begin(), found->second.end());
    }
    if (units.empty()) return drop("activities without students", "أنشطة بلا طلاب");
    if (units.size() > 1) return drop("activities of several classes together", "أنشطة تجمع أكثر من شعبة معاً");
    if (*std::max_element(lesson.durations.begin(), lesson.durations.end()) > kMaxPeriods)
      return drop("activities longer than a day", "أنشطة أطول من اليوم");
    const size_t unit = *units.begin();
    std::vector<std::string> teachers = lesson.teachers;
    std::sort(teachers.begin(), teachers.end());
    Assigned& assigned = fAssigned[{unit, lesson.subject}];
    if (assigned.periods > 0 && assigned.teachers != teachers)
      return drop("activities of a subject a class has already with other teachers",
                  "أنشطة لمادة تأخذها الشعبة من قبل مع معلمين آخرين");
    assigned.teachers = teachers;
    assigned.periods += periods;
    fUnits[unit].periods[lesson.subject] += periods;
    for (int duration : lesson.durations) ++fSubjects[lesson.subject][duration];
    if (teachers.size() > 1) fShared.insert(lesson.subject);
    for (size_t i = 0; i < lesson.ids.size(); ++i) fActivities[lesson.ids[i]] = {unit, lesson.durations[i]};
    for (int id : lesson.ids) fActivitySubject[id] = lesson.subject;
  }

  // A year whose classes have the same periods is one grade; otherwise every class is one.
  void MakeGrades() {
    std::set<std::string> names;
    const auto unique = [&](std::string name) {
      for (int n = 2; !names.insert(name).second; ++n) name = fmt::format("{} ({})", name, n);
      return name;
    };
    for (const std::string& year : fYears) {
      std::vector<size_t> units;
      for (size_t u = 0; u < fUnits.size(); ++u)
        if (fUnits[u].year == year) units.push_back(u);
      if (units.empty()) continue;
      bool same = true;
      for (size_t u : units) same = same && fUnits[u].periods == fUnits[units.front()].periods;
      if (same) {
        AddGrade(unique(year), units);
      } else {
        for (size_t u : units) AddGrade(unique(fUnits[u].name), {u});
      }
    }
  }

  void AddGrade(const std::string& name, const std::vector<size_t>& units) {
    TSchoolBook& book = fOut.book;
    const std::string code = name + "/";
    book.grades.push_back(
        {0, name, code, static_cast<int>(units.size()), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    for (const auto& [subject, periods] : fUnits[units.front()].periods)
      book.gradeSubjects.push_back({0, name, subject, periods});
    for (size_t i = 0; i < units.size(); ++i) fSectionOf[units[i]] = code + std::to_string(i + 1);
  }

  void MakeRecords() {
    TSchoolBook& book = fOut.book;
    for (const auto& [name, durations] : fSubjects) {
      // The most common block length of the subject's activities.
      int sessionLen = 1;
      int most = 0;
      for (const auto& [duration, count] : durations)
        if (count > most) sessionLen = duration, most = count;
      int other = 0;
      for (const auto& [duration, count] : durations) other += duration == sessionLen ? 0 : count;
      if (other > 0)
        fReport.Add("activities whose block length differs from their subject's (their periods are kept)",
                    "أنشطة تختلف مدتها عن طول حصص مادتها (بقي عدد حصصها)", 0, other);
      book.subjects.push_back(
          {0, name, sessionLen, std::nullopt, std::nullopt, std::nullopt, fShared.count(name) != 0, std::nullopt});
    }
    for (const std::string& name : fTeachers) book.teachers.push_back({0, name, {}, {}, {}, {}, {}, {}});
    for (const auto& [key, assigned] : fAssigned)
      for (const std::string& teacher : assigned.teachers)
        book.assignments.push_back({0, teacher, key.second, fSectionOf.at(key.first)});
  }

  // 1-based day and period of a time constraint's Day and Hour, or 0 when FET names none of them.
  std::pair<int, int> Cell(pugi::xml_node time, const char* day, const char* hour) const {
    const auto at = [](const std::vector<std::string>& names, const std::string& name) {
      const auto found = std::find(names.begin(), names.end(), name);
      return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
    };
    const int fetDay = at(fDays, Name(time, day));
    const int fetHour = at(fHours, Name(time, hour));
    if (fetDay == 0 || fetHour == 0) return {0, 0};
    const int half = (fetDay - 1) % fFold;
    return {(fetDay - 1) / fFold + 1, fetHour + half * static_cast<int>(fHours.size())};
  }

  void ReadTimeConstraints() {
    for (pugi::xml_node constraint : fRoot.child("Time_Constraints_List").children()) {
      const std::string kind = constraint.name();
      if (Text(constraint, "Active") == "false") {
        fReport.Add("inactive constraints", "قيود غير مفعّلة");
      } else if (kind == "ConstraintBasicCompulsoryTime") {
        // The rules every timetable here keeps.
      } else if (kind == "ConstraintTeacherNotAvailableTimes") {
        std::string teacher = Name(constraint, "Teacher");
        if (teacher.empty()) teacher = Name(constraint, "Teacher_Name");
        if (std::find(fTeachers.begin(), fTeachers.end(), teacher) == fTeachers.end()) {
          fReport.Add(kind + " (of a teacher not in the list)", "قيد " + kind + " (لمعلم ليس في القائمة)");
          continue;
        }
        Cells(constraint, teacher, fOut.book.busy, kind);
      } else if (kind == "ConstraintStudentsSetNotAvailableTimes") {
        const auto found = fStudents.find(Name(constraint, "Students"));
        if (found == fStudents.end()) {
          fReport.Add(kind + " (of a subgroup or unknown students)",
                      "قيد " + kind + " (لمجموعة فرعية أو طلاب غير معروفين)");
          continue;
        }
        for (size_t unit : found->second)
          if (fSectionOf.count(unit) != 0) Cells(constraint, fSectionOf[unit], fOut.book.closed, kind);
      } else if (kind == "ConstraintBreakTimes") {
        for (const auto& [unit, section] : fSectionOf) Cells(constraint, section, fOut.book.closed, kind);
      } else if (kind == "ConstraintTeacherMaxHoursDaily" || kind == "ConstraintTeachersMaxHoursDaily") {
        // FET weighs a limit under 100 % against the others; here a limit always holds, which would
        // be stricter than the school.
        if (WeightPercentage(constraint) < 100.0)
          fReport.Add(kind + " (under 100 %, a preference)", "قيد " + kind + " (أقل من 100%، تفضيل)");
        else
          MaxDaily(constraint, kind == "ConstraintTeacherMaxHoursDaily" ? Name(constraint, "Teacher_Name") : "");
      } else if (kind == "ConstraintActivityPreferredStartingTime" &&
                 Whole(constraint, "Weight_Percentage", 0) == 100) {
        Fixed(constraint);
      } else {
        fReport.Add(kind, "قيد " + kind);
      }
    }
  }

  // Without a daily limit in FET a teacher may teach the whole day. Here a teacher's load alone
  // would set his limit to the load spread evenly over the week, which a busy mark or a shorter
  // day then makes too tight for the school FET schedules.
  void NoDailyLimitWhereFetHasNone() {
    for (TBookTeacher& teacher : fOut.book.teachers)
      if (!teacher.maxOnDay) teacher.maxOnDay = std::vector<int>{*fOut.book.school.dayLen};
  }

  // FET lists teachers who teach nothing (or nothing taken over here); here every teacher needs a
  // subject, so the data check would stop the whole school on them. They are left out with their
  // marks, and counted.
  void LeaveOutTeachersWithoutLessons() {
    std::set<std::string> teaching;
    for (const TBookAssignment& assignment : fOut.book.assignments) teaching.insert(assignment.teacher);
    const auto idle = [&teaching](const std::string& name) { return teaching.count(name) == 0; };
    std::vector<TBookTeacher>& teachers = fOut.book.teachers;
    const auto left =
        std::count_if(teachers.begin(), teachers.end(), [&](const TBookTeacher& t) { return idle(t.name); });
    if (left == 0) return;
    teachers.erase(std::remove_if(teachers.begin(), teachers.end(), [&](const TBookTeacher& t) { return idle(t.name); }),
                   teachers.end());
    std::vector<TBookCell>& busy = fOut.book.busy;
    busy.erase(std::remove_if(busy.begin(), busy.end(), [&](const TBookCell& cell) { return idle(cell.owner); }),
               busy.end());
    fReport.Add("teachers without a lesson taken over (left out)", "معلمون بلا حصص مستوردة (لم يُستوردوا)", 0,
                static_cast<int>(left));
  }

  void Cells(pugi::xml_node constraint, const std::string& owner, std::vector<TBookCell>& into,
             const std::string& kind) {
    for (pugi::xml_node time : constraint.children()) {
      const std::string name = time.name();
      if (name != "Not_Available_Time" && name != "Break_Time") continue;
      const auto [day, hour] = Cell(time, "Day", "Hour");
      if (day == 0 || hour == 0) {
        fReport.Add(kind + " (a time of no known day or hour)", "قيد " + kind + " (وقت بيوم أو ساعة غير معروفين)");
        continue;
      }
      into.push_back({0, owner, std::to_string(day), hour});
    }
  }

  void MaxDaily(pugi::xml_node constraint, const std::string& teacher) {
    const int most = std::min(Whole(constraint, "Maximum_Hours_Daily", kMaxPeriods), *fOut.book.school.dayLen);
    for (TBookTeacher& row : fOut.book.teachers)
      if (teacher.empty() || row.name == teacher) {
        // The strictest of several limits holds.
        if (!row.maxOnDay || (*row.maxOnDay)[0] > most) row.maxOnDay = std::vector<int>{most};
      }
  }

  void Fixed(pugi::xml_node constraint) {
    const int id = Whole(constraint, "Activity_Id", -1);
    const auto activity = fActivities.find(id);
    if (activity == fActivities.end() || fSectionOf.count(activity->second.first) == 0) {
      fReport.Add("fixed times of activities not taken over", "أوقات ثابتة لأنشطة لم تُستورد");
      return;
    }
    const auto [day, hour] = Cell(constraint, "Preferred_Day", "Preferred_Hour");
    if (day == 0 || hour == 0) {
      fReport.Add("fixed times of no known day or hour", "أوقات ثابتة بيوم أو ساعة غير معروفين");
      return;
    }
    fOut.book.lessons.push_back({0, fSectionOf[activity->second.first], fActivitySubject[id], std::to_string(day), hour,
                                 true, activity->second.second});
  }

  void CountOthers() {
    for (pugi::xml_node constraint : fRoot.child("Space_Constraints_List").children()) {
      if (std::string_view(constraint.name()) != "ConstraintBasicCompulsorySpace")
        fReport.Add(constraint.name(), std::string("قيد ") + constraint.name());
    }
    const auto count = [&](const char* list, const char* item, const char* english, const char* arabic) {
      for (pugi::xml_node node : fRoot.child(list).children(item)) {
        (void)node;
        fReport.Add(english, arabic);
      }
    };
    count("Rooms_List", "Room", "rooms", "قاعات");
    count("Buildings_List", "Building", "buildings", "مبانٍ");
    count("Activity_Tags_List", "Activity_Tag", "activity tags", "وسوم أنشطة");
    for (const std::string& subgroup : fSubgroups) {
      (void)subgroup;
      fReport.Add("subgroups (classes here are not divided)", "مجموعات فرعية (لا تُقسم الشعب هنا)");
    }
  }

  pugi::xml_node fRoot;
  TFetBook fOut;
  TFetReport fReport;
  std::vector<std::string> fDays, fHours, fTeachers, fYears;
  size_t fFold = 1;                                     // FET days to one day here
  std::map<std::string, std::map<int, int>> fSubjects;  // block lengths used, with their counts
  std::set<std::string> fShared;
  std::vector<Unit> fUnits;
  std::map<std::string, std::vector<size_t>> fStudents;  // a year's or a group's classes
  std::set<std::string> fSubgroups;
  std::map<std::pair<size_t, std::string>, Assigned> fAssigned;
  std::map<size_t, std::string> fSectionOf;
  std::map<int, std::pair<size_t, int>> fActivities;  // by id: the class and the duration
  std::map<int, std::string> fActivitySubject;
};

}  // namespace

TFetBook ReadFetBook(const std::string& xml) {
  if (HasDocumentType(xml))
    Fail("the file declares a document type, which FET never writes", "الملف يحوي تعريف نوع مستند لا يكتبه FET");
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!parsed)
    Fail(fmt::format("the file is not well-formed XML ({} at byte {})", parsed.description(), parsed.offset),
         fmt::format("الملف ليس XML سليماً (عند البايت {})", parsed.offset));
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "fet")
    Fail(fmt::format("the file is not a FET file: its root element is <{}>", root.name()),
         fmt::format("الملف ليس ملف FET: عنصره الجذر <{}>", root.name()));
  return FetReader(root).Read();
}

}  // namespace vantorel
