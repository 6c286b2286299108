#pragma once
// A synthetic school of a given size for benchmarks, demonstrations and the command-line program:
// grades of a few sections each, a fixed catalogue of subjects (some in blocks of two periods, one
// taught jointly by two teachers), teachers whose loads equal what they are assigned, a few busy
// marks and a few locked lessons. The shape can also make what real schools have and that default
// lacks: one-period lessons only, fewer lessons than the week's periods, teachers with high loads
// and teachers unavailable at some periods. The same shape and seed always give the same school.
#include <cstdint>

namespace vantorel {

class TDataManipulation;

struct TSchoolShape {
  int sections = 10;
  int dayCount = 6;
  int dayLen = 8;
  int sectionsPerGrade = 4;
  // Most periods a week one teacher takes before another teacher of the subject is hired.
  int teacherLoadCap = 22;
  // When above 0, the first teacher of every subject and every second one after him take up to this
  // many periods a week instead (the heavily loaded teachers of real schools).
  int highLoadCap = 0;
  // Every n-th teacher gets two busy marks; 0 for none.
  int busyTeacherEvery = 7;
  // In every n-th section one lesson is placed by hand and locked; 0 for none.
  int lockedSectionEvery = 10;
  uint64_t seed = 1;
  // Longest session of any subject: 1 puts every lesson in a single period; 0 keeps the catalogue's
  // blocks of two.
  int maxSessionLen = 0;
  // Weekly periods of every section; 0 for the whole week less the late periods of a short last day.
  int sectionPeriods = 0;
  // Every teacher is unavailable (busy) at this many periods of the days before the last, as far as
  // his load leaves room for it.
  int unavailablePerTeacher = 0;
  // The school's distribution setting: 0 distributed lessons, 1 attached lessons.
  int distribution = 0;
  // Build a full timetable first and the data from it: every section's week is laid out with its
  // lessons, teachers are hired so that none teaches two lessons at once, and their loads, daily
  // limits, busy marks (only where they are free) and the locked lessons follow from it. Such a
  // school is known to have a timetable with every lesson placed. Only the lessons locked stay
  // placed.
  bool timetableFirst = false;
};

// Fills `school`, which must be empty, with a consistent school of that shape.
void GenerateSchool(const TSchoolShape& shape, TDataManipulation& school);

}  // namespace vantorel
