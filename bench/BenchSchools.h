#pragma once
// The generated schools of the tables in docs/performance.md, in their order; a benchmark's argument
// is the row.
#include <array>

#include "generator/SchoolGenerator.h"
#include "school/School.h"

namespace vantorel::bench {

struct TBenchSchool {
  const char* name;
  TSchoolShape shape;
};

inline TSchoolShape Sections(int sections) {
  TSchoolShape shape;
  shape.sections = sections;
  return shape;
}

// The long day of 11 periods with the default catalogue (blocks of two, nearly full sections).
inline TSchoolShape LongDay(int sections) {
  TSchoolShape shape = Sections(sections);
  shape.dayLen = 11;
  return shape;
}

// What real secondary schools have: one-period lessons only, sections in shifts of a day of 11
// periods, many teachers with 48 periods of 66, every teacher unavailable at some periods.
inline TSchoolShape Shifts(int sections, int sectionPeriods, int loadCap) {
  TSchoolShape shape = LongDay(sections);
  shape.maxSessionLen = 1;
  shape.sectionPeriods = sectionPeriods;
  shape.teacherLoadCap = loadCap;
  shape.highLoadCap = 48;
  shape.unavailablePerTeacher = 4;
  return shape;
}

inline TSchoolShape Attached(int sections) {
  TSchoolShape shape = Sections(sections);
  shape.distribution = 1;
  return shape;
}

inline const std::array<TBenchSchool, 8> kSchools{{
    {"g10", Sections(10)},
    {"g30", Sections(30)},
    {"g60", Sections(60)},
    {"g120", Sections(120)},
    {"g35-6x11", LongDay(35)},
    {"shifts35", Shifts(35, 39, 22)},
    {"shifts60", Shifts(60, 33, 12)},
    {"attached30", Attached(30)},
}};

inline void MakeSchool(const TBenchSchool& school) {
  ResetSchool();
  GenerateSchool(school.shape, School());
}

// The school made, checked and scheduled by the run: where the passes, the windows and the outputs
// that follow a run start from.
inline void MakeScheduledSchool(const TSchoolShape& shape) {
  MakeSchool({"", shape});
  School().DataOk();
  School().RunAll();
}

}  // namespace vantorel::bench
