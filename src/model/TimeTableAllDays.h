#pragma once
// The all-days statistic: how many teachers work on every day they are available, on all but one,
// on all but two, and so on.
#include <string>
#include <vector>

namespace vantorel {

class tTeacher;

// Available days: days with a free or booked period; work days: days with a booked period.
void CountTeacherDays(const tTeacher* teacher, int& availDays, int& workDays);

// Group i holds the teachers with at least one work day that have i available days without a lesson;
// groups 0 to the school's day count.
using TTeacherGroups = std::vector<std::vector<const tTeacher*>>;
TTeacherGroups GroupTeachersByIdleDays();

// One line per group: "يعمل %d معلم كل الأيام", followed for i >= 1 by " ما عدا " and DayCountText(i).
void AllDaysText(const TTeacherGroups& groups, std::vector<std::string>* lines);

// "يوم واحد", "يومين", or the number followed by " أيام".
std::string DayCountText(int n);

}  // namespace vantorel
