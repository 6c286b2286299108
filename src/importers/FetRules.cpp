// FET's rules (time constraints) where this school has them: teachers' and students' unavailable
// times and breaks as busy marks and closed periods, teachers' daily maxima, and the fixed starting
// times of activities as locked lessons; how lessons lie over the days is FetDayRules.cpp's. Every
// other rule is counted by kind; rooms and their rules are FetRooms.cpp's.
#include <fmt/format.h>

#include <algorithm>

#include "importers/BookCells.h"
#include "importers/FetReader.h"
#include "importers/FetRuleNames.h"
#include "model/TimeTable.h"

namespace vantorel {

double FetReader::WeightPercentage(pugi::xml_node constraint) {
  const pugi::xml_node weight = constraint.child("Weight_Percentage");
  return weight ? weight.text().as_double(100.0) : 100.0;
}

void FetReader::Other(const std::string& kind, const std::string& english, const std::string& arabic) {
  fReport.Add(english.empty() ? kind : kind + " (" + english + ")",
              arabic.empty() ? FetRuleArabic(kind) : FetRuleArabic(kind) + ": " + arabic);
}

void FetReader::ReadTimeConstraints() {
  for (pugi::xml_node constraint : fRoot.child("Time_Constraints_List").children()) {
    const std::string kind = constraint.name();
    if (Text(constraint, "Active") == "false") {
      Other(kind, "inactive", "غير مفعّلة");
    } else if (kind == "ConstraintBasicCompulsoryTime") {
      // The rules every timetable here keeps.
    } else if (kind == "ConstraintTeacherNotAvailableTimes") {
      std::string teacher = Name(constraint, "Teacher");
      if (teacher.empty()) teacher = Name(constraint, "Teacher_Name");
      if (fTeacherRow.count(teacher) == 0) {
        Other(kind, "of a teacher not in the list", "لمعلم ليس في القائمة");
        continue;
      }
      for (const auto& [day, period] : Cells(constraint, kind)) {
        fOut.book.busy.push_back({0, teacher, std::to_string(day), period});
        ++fTeacherBusy[teacher];
      }
    } else if (kind == "ConstraintStudentsSetNotAvailableTimes") {
      StudentsNotAvailable(constraint, kind);
    } else if (kind == "ConstraintBreakTimes") {
      for (const auto& cell : Cells(constraint, kind)) fBreaks.insert(cell);
    } else if (kind == "ConstraintTeacherMaxHoursDaily" || kind == "ConstraintTeachersMaxHoursDaily") {
      // FET weighs a limit under 100 % against the others; here a limit always holds, which would
      // be stricter than the school.
      if (WeightPercentage(constraint) < 100.0)
        Other(kind, "under 100 %, a preference", "أقل من 100٪، تفضيل");
      else
        MaxDaily(constraint, kind == "ConstraintTeacherMaxHoursDaily" ? Name(constraint, "Teacher_Name") : "");
    } else if (kind == "ConstraintActivityPreferredStartingTime" && WeightPercentage(constraint) >= 100.0) {
      Fixed(constraint);
    } else if (kind == "ConstraintMinDaysBetweenActivities") {
      fMinDays.push_back(constraint);  // judged when the lessons are known
    } else if (kind == "ConstraintTwoActivitiesConsecutive" || kind == "ConstraintTwoActivitiesGrouped" ||
               kind == "ConstraintThreeActivitiesGrouped") {
      Consecutive(constraint, kind);
    } else if (kind == "ConstraintStudentsEarlyMaxBeginningsAtSecondHour" ||
               kind == "ConstraintStudentsSetEarlyMaxBeginningsAtSecondHour") {
      // The compaction pass weighs every period pupils wait before their first lesson as a gap, for
      // every section: a goal here rather than FET's limit, shown as the late starts of the quality.
      Kept(kind, "a goal: the compaction pass brings the late starts down",
           "هدف هنا لا قيد: تقليص الجدول يقلل الحصص الفارغة قبل أول درس");
    } else {
      Other(kind, "", "");
    }
  }
}

void FetReader::StudentsNotAvailable(pugi::xml_node constraint, const std::string& kind) {
  const std::vector<int>* atoms = fStudents.AtomsOf(Name(constraint, "Students"));
  std::vector<int> classes;
  if (atoms == nullptr || atoms->empty()) {
    Other(kind, "of students not in the list", "لطلاب ليسوا في القائمة");
    return;
  }
  if (fStudents.Reach(*atoms, classes) != TFetReach::WholeClasses) {
    // A part of a class may be away while the rest is taught; here the section is one.
    Other(kind, "of a part of a class", "لجزء من شعبة");
    return;
  }
  const std::vector<std::pair<int, int>> cells = Cells(constraint, kind);
  for (int c : classes) fClassClosed[c].insert(cells.begin(), cells.end());
}

// 1-based day and period of a time constraint's Day and Hour, or 0 when FET names none of them.
std::pair<int, int> FetReader::Cell(pugi::xml_node time, const char* day, const char* hour) const {
  const auto at = [](const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
  };
  const int fetDay = at(fDays, Name(time, day));
  const int fetHour = at(fHours, Name(time, hour));
  if (fetDay == 0 || fetHour == 0) return {0, 0};
  const int half = (fetDay - 1) % static_cast<int>(fFold);
  return {(fetDay - 1) / static_cast<int>(fFold) + 1, fetHour + half * static_cast<int>(fHours.size())};
}

std::vector<std::pair<int, int>> FetReader::Cells(pugi::xml_node constraint, const std::string& kind) {
  std::vector<std::pair<int, int>> cells;
  for (pugi::xml_node time : constraint.children()) {
    const std::string name = time.name();
    if (name != "Not_Available_Time" && name != "Break_Time") continue;
    const auto cell = Cell(time, "Day", "Hour");
    if (cell.first == 0) {
      Other(kind, "a time of no known day or hour", "وقت بيوم أو ساعة غير معروفين");
      continue;
    }
    cells.push_back(cell);
  }
  return cells;
}

void FetReader::MaxDaily(pugi::xml_node constraint, const std::string& teacher) {
  const auto value = ParseWholeNumber(Text(constraint, "Maximum_Hours_Daily"));
  const int most = static_cast<int>(std::clamp<long>(value.value_or(kMaxPeriods), 0, *fOut.book.school.dayLen));
  // The strictest of several limits holds.
  const auto limit = [most](TBookTeacher& row) {
    if (!row.maxOnDay || (*row.maxOnDay)[0] > most) row.maxOnDay = std::vector<int>{most};
  };
  if (teacher.empty()) {
    for (TBookTeacher& row : fOut.book.teachers) limit(row);
  } else if (const auto found = fTeacherRow.find(teacher); found != fTeacherRow.end()) {
    limit(fOut.book.teachers[found->second]);
  } else {
    Other("ConstraintTeacherMaxHoursDaily", "of a teacher not in the list", "لمعلم ليس في القائمة");
  }
}

void FetReader::Fixed(pugi::xml_node constraint) {
  const auto id = ParseWholeNumber(Text(constraint, "Activity_Id"));
  const int lane = id ? fLanes.LaneOf(static_cast<int>(*id)) : -1;
  if (lane < 0) {
    fReport.Add("fixed times of activities not taken over", "أوقات ثابتة لأنشطة لم تُستورد");
    return;
  }
  const auto [day, hour] = Cell(constraint, "Preferred_Day", "Preferred_Hour");
  if (day == 0 || hour == 0) {
    fReport.Add("fixed times of no known day or hour", "أوقات ثابتة بيوم أو ساعة غير معروفين");
    return;
  }
  fFixed.push_back({lane, day, hour, fDurations.at(static_cast<int>(*id)), static_cast<int>(*id)});
}

void FetReader::CountOthers() {
  const auto count = [&](const char* list, const char* item, const char* english, const char* arabic) {
    int n = 0;
    for (pugi::xml_node node : fRoot.child(list).children(item)) n += node ? 1 : 0;
    if (n > 0) fReport.Add(english, arabic, 0, n);
  };
  count("Buildings_List", "Building", "buildings", "مبانٍ");
  count("Activity_Tags_List", "Activity_Tag", "activity tags", "وسوم أنشطة");
}

}  // namespace vantorel
