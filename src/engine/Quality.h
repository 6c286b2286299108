#pragma once
// How compact a timetable is: the gaps in the sections' and teachers' days, the periods pupils wait
// before their first lesson, the same-day repeats of a subject in a section, and the days the teachers
// come in. The compaction pass minimises the same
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
// period is the school's choice, not a gap. A section without pupils has none: nobody waits there.
int SectionGapsOnDay(const tSection& section, int day);
// Open periods of the section's day (not closed, within its grade's day) before its first lesson; 0
// on a day without a lesson. Pupils judge a day by when they must arrive: a late start is as bad
// as a gap. A section without pupils has none.
int LateStartsOnDay(const tSection& section, int day);
// Whether the grid holds a lesson on the day.
bool HasLessonOnDay(const tTimeTable& grid, int day);
// The days of the week on which the grid holds a lesson.
int DaysWithLessons(const tTimeTable& grid);
// Lessons of a subject in the section on the day beyond its first (a block counts as one lesson).
int RepeatsOnDay(const tSection& section, int day);

struct TQuality {
  int teacherGaps = 0;
  int worstTeacherGaps = 0;
  std::string worstTeacher;  // the first teacher with the most gaps; empty when no teacher has one
  // Sections without pupils (teachers' meetings, duties): their late starts and gaps are not
  // counted; their lessons still count in the teachers' figures.
  int sectionsWithoutPupils = 0;
  int sectionGaps = 0;
  // Of the section gaps, those at a period no assignment of the section can be taught at, between
  // two of its locked lessons; of the others, those of sections whose placed lessons are all locked.
  int sectionGapsNoTeacher = 0;
  int sectionGapsLocked = 0;
  // Of the rest, those the section's locked lessons keep: before a day's last locked lesson, more open
  // periods than the section's other lessons last are free in every timetable keeping the locks.
  int sectionGapsBeforeLocked = 0;
  int lateStarts = 0;
  // Of the late starts, those at periods where no teacher of the section can teach (every
  // assignment of the section has a teacher marked there, or its subject is shut at the period):
  // the data keep the pupils waiting there, not the timetable.
  int lateStartsNoTeacher = 0;
  // Of the others, those of sections whose placed lessons are all locked: no move changes them.
  int lateStartsLocked = 0;
  // Of the others, those the section's locked lessons keep, as its gaps above.
  int lateStartsBeforeLocked = 0;
  // Of the rest, those the teachers or rooms cannot serve: at a period of a day, the sections that
  // come on the day and are open then, less the most of them that can have a lesson by then (the
  // largest matching of them to the teachers, and to the named rooms, free by then who could give
  // them one: each gives one lesson a period), is a least number of them without a lesson by then.
  int lateStartsTooFewTeachersOrRooms = 0;
  int repeats = 0;
  // The fewest repeats the placed lessons allow: an element's lessons beyond the days it can use.
  int leastRepeats = 0;
  int teacherDays = 0;  // days with at least one lesson, summed over the teachers
  // The fewest teacher days the lessons allow: each teacher's taught periods over the day's length,
  // rounded up, summed.
  int leastTeacherDays = 0;
  // The fewest teacher days under the rules the passes keep (each teacher's maximum for a day, the
  // periods he can work, the days of his locked lessons; engine/TeacherDaysBound.h): at least
  // leastTeacherDays. What lies between the two the rules hold, not the timetable.
  int leastTeacherDaysKept = 0;
  // Entry k: teachers who come in on k days (entry 0: teachers without a lesson).
  std::array<int, kMaxDays + 1> teachersByDays{};
};

TQuality MeasureQuality();
// The figures as the schedules window shows them, one a line.
std::string QualityText(const TQuality& q);

}  // namespace vantorel
