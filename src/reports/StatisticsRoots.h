#pragma once
// The builders of the statistics tree's roots, one per finding; BuildStatisticsTree calls them in
// order. Internal to the statistics.
#include "reports/Statistics.h"

namespace vantorel {

TStatisticsNode SchoolDataRoot();

// Teacher tallies (StatisticsTeachers.cpp).
TStatisticsNode WorkingDaysRoot();
TStatisticsNode LongestGapRoot();
TStatisticsNode LongestRunRoot();
TStatisticsNode GapCountRoot();

// Spreading of the subjects' lessons (StatisticsQuality.cpp).
TStatisticsNode ConsecutiveDaysRoot();
TStatisticsNode ConsecutivePeriodsRoot();

// "3- name": the teacher's number (list position + 1) and name, carrying the teacher.
TStatisticsNode TeacherLine(const tTeacher* teacher);

}  // namespace vantorel
