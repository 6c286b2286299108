#pragma once
// A synthetic school of a given size for benchmarks, demonstrations and the command-line program:
// grades of a few sections each, a fixed catalogue of subjects (some in blocks of two periods, one
// taught jointly by two teachers), teachers whose loads equal what they are assigned, a few busy
// marks and a few locked lessons. The same shape and seed always give the same school.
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
  // Every n-th teacher gets two busy marks; 0 for none.
  int busyTeacherEvery = 7;
  // In every n-th section one lesson is placed by hand and locked; 0 for none.
  int lockedSectionEvery = 10;
  uint64_t seed = 1;
};

// Fills `school`, which must be empty, with a consistent school of that shape.
void GenerateSchool(const TSchoolShape& shape, TDataManipulation& school);

}  // namespace vantorel
