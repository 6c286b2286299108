// The school book's records from the classes and assignments a FET file's activities make.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "base/ArabicFolding.h"
#include "base/TextUtil.h"
#include "importers/FetReader.h"

namespace vantorel {

// Here a grade's sections all have the same periods of each subject: the classes of one FET group
// (or year) with the same periods are one grade, named as the group when they are all of it.
void FetReader::MakeGrades() {
  fClassPeriods.assign(static_cast<size_t>(fStudents.ClassCount()), {});
  std::vector<bool> taught(fClassPeriods.size());
  for (const TFetLane& lane : fLanes.Lanes()) {
    if (lane.dropped) continue;
    // A lesson of several sections counts with its first, as the data check counts it.
    fClassPeriods[static_cast<size_t>(lane.classes.front())][lane.subject] += lane.periods;
    for (int c : lane.classes) taught[static_cast<size_t>(c)] = true;
  }
  std::vector<std::string> parents;
  std::map<std::string, std::vector<std::vector<int>>> byParent;  // classes of equal periods
  // In the file's order of students; classes of teachers alone last.
  std::vector<int> order;
  for (int c = 0; c < fStudents.ClassCount(); ++c)
    if (taught[static_cast<size_t>(c)]) order.push_back(c);
  const auto first = [&](int c) {
    const std::vector<int>& atoms = fStudents.ClassAtoms(c);
    return atoms.empty() ? std::numeric_limits<int>::max() : atoms.front();
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return first(a) < first(b); });
  for (int c : order) {
    auto [found, added] = byParent.try_emplace(fStudents.ClassParent(c));
    if (added) parents.push_back(found->first);
    std::vector<std::vector<int>>& alike = found->second;
    const auto same = std::find_if(alike.begin(), alike.end(), [&](const std::vector<int>& classes) {
      return fClassPeriods[static_cast<size_t>(classes.front())] == fClassPeriods[static_cast<size_t>(c)];
    });
    if (same == alike.end()) {
      alike.push_back({c});
    } else {
      same->push_back(c);
    }
  }
  // Told apart as the data set tells names apart (folded): FET's "1" and " 1" are two years there, but
  // would be one grade here, and the second's sections would then not exist.
  std::set<std::string> names;
  const auto unique = [&](const std::string& written) {
    const std::string wanted = Trim(written);  // a grade's code is its name: no space before its sections
    std::string name = wanted;
    for (int n = 2; !names.insert(FoldArabic(name)).second; ++n) name = fmt::format("{} ({})", wanted, n);
    return name;
  };
  for (const std::string& parent : parents) {
    const std::vector<std::vector<int>>& alike = byParent[parent];
    for (size_t k = 0; k < alike.size(); ++k) {
      const std::string name = alike.size() == 1          ? parent
                               : alike[k].size() == 1     ? fStudents.ClassName(alike[k].front())
                                                          : fmt::format("{} ({})", parent, k + 1);
      AddGrade(unique(name), alike[k]);
    }
  }
}

void FetReader::AddGrade(const std::string& name, const std::vector<int>& classes) {
  TSchoolBook& book = fOut.book;
  const std::string code = name + "/";
  // The classes made for activities without students have no students of their own, and are
  // grouped apart from the others (their parent is a grade of its own).
  const bool withoutStudents =
      std::all_of(classes.begin(), classes.end(), [&](int c) { return fStudents.ClassAtoms(c).empty(); });
  std::vector<std::string> sections;
  for (size_t i = 0; i < classes.size(); ++i) {
    sections.push_back(code + std::to_string(i + 1));
    fSectionOf[classes[i]] = sections.back();
  }
  book.grades.push_back({0, name, code, static_cast<int>(classes.size()), std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, withoutStudents ? std::optional(sections) : std::nullopt});
  for (const auto& [subject, periods] : fClassPeriods[static_cast<size_t>(classes.front())])
    book.gradeSubjects.push_back({0, name, subject, periods});
}

void FetReader::MakeRecords() {
  TSchoolBook& book = fOut.book;
  std::map<std::string, std::map<int, int>> blocks;  // by subject here: its lessons' lengths, counted
  std::set<std::string> shared;
  for (const std::string& name : fSubjectNames) blocks[name];
  for (const TFetLane& lane : fLanes.Lanes()) {
    if (lane.dropped) continue;
    for (int duration : lane.durations)
      if (duration > 0) ++blocks[lane.subject][duration];
    if (lane.teachers.size() > 1) shared.insert(lane.subject);
  }
  for (const auto& [name, durations] : blocks) {
    // The most common block length of the subject's activities.
    int sessionLen = 1;
    int most = 0;
    for (const auto& [duration, count] : durations)
      if (count > most) sessionLen = duration, most = count;
    int other = 0;
    for (const auto& [duration, count] : durations) other += duration == sessionLen ? 0 : count;
    if (other > 0)
      fReport.Add("activities whose block length differs from their subject's (their periods are kept)",
                  "أنشطة تختلف مدتها عن طول حصص مادتها (بقي عدد حصصها)", 0, other, name);
    // FET has no limit of a subject at the last period of the day: a new subject's once a week
    // here would refuse what the school's own timetable does.
    book.subjects.push_back({0, name, sessionLen, std::nullopt, std::nullopt, std::nullopt, shared.count(name) != 0,
                             std::vector<int>{*book.school.dayCount}});
  }
  for (const TFetLane& lane : fLanes.Lanes()) {
    if (lane.dropped) continue;
    const std::string& section = fSectionOf.at(lane.classes.front());
    for (const std::string& teacher : lane.teachers) book.assignments.push_back({0, teacher, lane.subject, section});
    if (lane.classes.size() < 2) continue;
    std::vector<std::string> also;
    for (size_t i = 1; i < lane.classes.size(); ++i) also.push_back(fSectionOf.at(lane.classes[i]));
    book.jointSections.push_back({0, lane.subject, section, also});
  }
  for (const auto& [c, section] : fSectionOf)
    for (const auto& [day, period] : ClosedCellsOf(c)) book.closed.push_back({0, section, std::to_string(day), period});
  // Parts of a class taught side by side are one lesson here, fixed once; activities joined into a
  // block are fixed where the earliest of them is.
  std::map<int, std::pair<int, int>> startOf;  // by the lesson's first activity: day and period
  for (const FixedTime& time : fFixed) {
    const auto [found, added] = startOf.try_emplace(fLanes.LessonOf(time.id), time.day, time.period);
    if (!added) found->second = std::min(found->second, {time.day, time.period});
  }
  std::set<std::tuple<int, int, int>> fixed;
  for (const FixedTime& time : fFixed) {
    const TFetLane& lane = fLanes.Lanes()[static_cast<size_t>(time.lane)];
    const int lesson = fLanes.LessonOf(time.id);
    if (lane.dropped || startOf.at(lesson) != std::make_pair(time.day, time.period) ||
        !fixed.emplace(time.lane, time.day, time.period).second)
      continue;
    const int joined = fLanes.LessonLength(lesson);
    book.lessons.push_back({0,
                            fSectionOf.at(lane.classes.front()),
                            lane.subject,
                            std::to_string(time.day),
                            time.period,
                            true,
                            joined > 0 ? joined : time.length,
                            {}});
  }
}

std::set<std::pair<int, int>> FetReader::ClosedCellsOf(int theClass) const {
  std::set<std::pair<int, int>> cells = fBreaks;
  if (const auto closed = fClassClosed.find(theClass); closed != fClassClosed.end())
    cells.insert(closed->second.begin(), closed->second.end());
  return cells;
}

void FetReader::MakeTeachers() {
  for (const std::string& name : fTeachers) {
    fTeacherRow[name] = fOut.book.teachers.size();
    fOut.book.teachers.push_back({0, name, {}, {}, {}, {}, {}, {}});
  }
}

// Parts of a class side by side here take the class (and their teachers) for the longest of them,
// which may need more than the week FET leaves the class or a teacher: then the data check would
// stop the whole school. Such parts are left out, and counted.
void FetReader::FitInTheirWeeks() {
  const int week = *fOut.book.school.dayCount * *fOut.book.school.dayLen;
  std::map<int, int> ofClass;
  std::map<std::string, int> ofTeacher;
  const std::vector<TFetLane>& lanes = fLanes.Lanes();
  for (const TFetLane& lane : lanes) {
    ofClass[lane.classes.front()] += lane.periods;
    for (const std::string& teacher : lane.teachers) ofTeacher[teacher] += lane.periods;
  }
  const auto open = [&](int c) { return week - static_cast<int>(ClosedCellsOf(c).size()); };
  const auto teacherOpen = [&](const std::string& t) {
    const auto busy = fTeacherBusy.find(t);
    return week - (busy == fTeacherBusy.end() ? 0 : busy->second);
  };
  for (size_t i = 0; i < lanes.size(); ++i) {
    const TFetLane& lane = lanes[i];
    if (!lane.fromParts) continue;
    const int c = lane.classes.front();
    const bool overTeacher = std::any_of(lane.teachers.begin(), lane.teachers.end(),
                                         [&](const std::string& t) { return ofTeacher[t] > teacherOpen(t); });
    if (ofClass[c] <= open(c) && !overTeacher) continue;
    ofClass[c] -= lane.periods;
    for (const std::string& teacher : lane.teachers) ofTeacher[teacher] -= lane.periods;
    fReport.Add("activities of parts of a class that do not fit its week side by side",
                "أنشطة لأجزاء من شعبة لا يتسع لها أسبوع الشعبة جنباً إلى جنب", lane.fetPeriods,
                static_cast<int>(lane.ids.size()), Example(lane.ids.front()));
    fLanes.Drop(i);
  }
}

// Without a daily limit in FET a teacher may teach the whole day. Here a teacher's load alone
// would set his limit to the load spread evenly over the week, which a busy mark or a shorter
// day then makes too tight for the school FET schedules.
void FetReader::NoDailyLimitWhereFetHasNone() {
  for (TBookTeacher& teacher : fOut.book.teachers)
    if (!teacher.maxOnDay) teacher.maxOnDay = std::vector<int>{*fOut.book.school.dayLen};
}

// FET lists teachers who teach nothing (or nothing taken over here); here every teacher needs a
// subject, so the data check would stop the whole school on them. They are left out with their
// marks, and counted.
void FetReader::LeaveOutTeachersWithoutLessons() {
  std::set<std::string> teaching;
  for (const TBookAssignment& assignment : fOut.book.assignments) teaching.insert(assignment.teacher);
  const auto idle = [&teaching](const std::string& name) { return teaching.count(name) == 0; };
  std::vector<TBookTeacher>& teachers = fOut.book.teachers;
  const auto first =
      std::find_if(teachers.begin(), teachers.end(), [&](const TBookTeacher& t) { return idle(t.name); });
  if (first == teachers.end()) return;
  const std::string example = first->name;
  const auto left =
      std::count_if(teachers.begin(), teachers.end(), [&](const TBookTeacher& t) { return idle(t.name); });
  teachers.erase(std::remove_if(teachers.begin(), teachers.end(), [&](const TBookTeacher& t) { return idle(t.name); }),
                 teachers.end());
  std::vector<TBookCell>& busy = fOut.book.busy;
  busy.erase(std::remove_if(busy.begin(), busy.end(), [&](const TBookCell& cell) { return idle(cell.owner); }),
             busy.end());
  fReport.Add("teachers without a lesson taken over (left out)", "معلمون بلا حصص مستوردة (لم يُستوردوا)", 0,
              static_cast<int>(left), example);
}

}  // namespace vantorel
