#pragma once
// How compact a timetable is: the gaps in the sections' and teachers' days, the same-day repeats of a
// subject in a section, and the days the teachers come in. The compaction pass minimises the same
// measures, day by day, through the functions below.
#include <array>
#include <string>

#include "model/TimeTable.h"

namespace vantorel {

class tSection;

// The first and the last period of the day that hold a lesson; both 0 on a day without one.
struct TLessonSpan {
  int first = 0;
  int last = 0;
};
TLessonSpan LessonSpanOnDay(const tTimeTable& grid, int day, int dayLen);

// Free periods between the grid's first and last lesson of the day (any cell without a lesson,
// busy marks included: the teacher is at school and not teaching).
int TeacherGapsOnDay(const tTimeTable& grid, int day);
// Open periods without a lesson between the section's first and last lesson of the day; a closed
// period is the school's choice, not a gap.
int SectionGapsOnDay(const tSection& section, int day);
// Whether the grid holds a lesson on the day.
bool HasLessonOnDay(const tTimeTable& grid, int day);
// Lessons of a subject in the section on the day beyond its first (a block counts as one lesson).
int RepeatsOnDay(const tSection& section, int day);

struct TQuality {
  int teacherGaps = 0;
  int worstTeacherGaps = 0;
  std::string worstTeacher;  // the first teacher with the most gaps; empty when no teacher has one
  int sectionGaps = 0;
  int repeats = 0;
  // The fewest repeats the placed lessons allow: an element's lessons beyond the days it can use.
  int leastRepeats = 0;
  int teacherDays = 0;  // days with at least one lesson, summed over the teachers
  // Entry k: teachers who come in on k days (entry 0: teachers without a lesson).
  std::array<int, kMaxDays + 1> teachersByDays{};
};

TQuality MeasureQuality();
// The figures as the schedules window shows them, one a line.
std::string QualityText(const TQuality& q);

}  // namespace vantorel
