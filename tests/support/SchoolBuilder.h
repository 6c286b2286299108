#pragma once
// Makes a school for a test in a few lines:
//
//   SchoolBuilder b;                       // works on the global school (fresh per SchoolFixture test)
//   b.Days(5, 7).Subject("math", 2).Teacher("zaid", 20).Grade("g1", 2);
//   tElement* e = b.Assign("zaid", "math", b.Section("g1", 1), 4);
//   b.Place(e, 1, 3);                      // the first unplaced session of e at day 1, period 3
//
// Call Days first: grades take the school's day length when they are created. Records are named so
// that later calls can refer to them; every call goes through the records' own setters, so the
// cascades run as they would from the windows.
#include <initializer_list>
#include <string>

#include "model/SchoolData.h"

namespace vantorel {

class TGrade;
class tElement;
class tHour;
class tSection;
class tSubject;
class tTeacher;

class SchoolBuilder {
 public:
  // Works on the global school object as it is at each call, so a builder made before the
  // fixture replaces the school stays valid.
  SchoolBuilder() = default;

  // Number of school days and periods a day.
  SchoolBuilder& Days(int dayCount, int dayLen);
  // A grade with `sections` sections; totalHours 0 keeps the grade's default (the whole week).
  SchoolBuilder& Grade(const std::string& name, int sections, int totalHours = 0);
  SchoolBuilder& Subject(const std::string& name, int sessionLen = 1);
  // A teacher; load -1 gives the whole week (so no day is limited below its length).
  SchoolBuilder& Teacher(const std::string& name, int load = -1);

  // The teacher teaches the subject to the section, `periods` periods a week: creates the link
  // (special) and the grade subject when missing, and the element with its sessions.
  tElement* Assign(const std::string& teacher, const std::string& subject, tSection* section, int periods);
  // A joint assignment: several teachers teach the subject to the section together.
  tElement* AssignJoint(std::initializer_list<std::string> teachers, const std::string& subject, tSection* section,
                        int periods);

  // Places the element's first unplaced session at (day, period), optionally locked.
  tHour* Place(tElement* element, int day, int period, bool locked = false);

  TGrade* GradeNamed(const std::string& name) const;
  // The k-th (1-based) section of the grade, in section-list order.
  tSection* Section(const std::string& grade, int k = 1) const;
  tSubject* SubjectNamed(const std::string& name) const;
  tTeacher* TeacherNamed(const std::string& name) const;

  TDataManipulation& school() const { return SchoolData(); }
};

}  // namespace vantorel
