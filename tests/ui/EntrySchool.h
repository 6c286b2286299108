#pragma once
// A small school for the tests of the subjects, periods-per-subject, teachers and assignment
// windows: 5 days of 6 periods, breaks before periods 4 and 6, two grades of 8 periods a week.
//
//   subjects   رياضيات (single periods), علوم (blocks of two), نشاط (shared), فنون (no grade has it)
//   teachers   زيد 10, أمل 6, هدى 4
//   periods    السابع: رياضيات 4, علوم 2, نشاط 2      الثامن: رياضيات 4
//   assigned   زيد رياضيات 7/1 and 7/2, هدى علوم 7/1, زيد with أمل نشاط 7/2
#include "DataFormFixture.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

class EntrySchoolTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    SchoolBuilder b;
    b.Days(5, 6);
    School().CreateTiming();
    b.Grade("السابع", 2, 8).Grade("الثامن", 1, 8);
    b.GradeNamed("السابع")->SetCode("7/");
    b.GradeNamed("الثامن")->SetCode("8/");
    b.Subject("رياضيات").Subject("علوم", 2).Subject("نشاط").Subject("فنون");
    b.SubjectNamed("نشاط")->Setshared(true);
    b.Teacher("زيد", 10).Teacher("أمل", 6).Teacher("هدى", 4);
    b.Assign("زيد", "رياضيات", b.Section("السابع", 1), 4);
    b.Assign("زيد", "رياضيات", b.Section("السابع", 2), 4);
    b.Assign("هدى", "علوم", b.Section("السابع", 1), 2);
    b.AssignJoint({"زيد", "أمل"}, "نشاط", b.Section("السابع", 2), 2);
    School().CreateGradeSubject(b.GradeNamed("الثامن"), b.SubjectNamed("رياضيات"), 4);
    AsLoaded();
  }

  static tSubject* SubjectNamed(const std::string& name) { return SchoolBuilder().SubjectNamed(name); }
  static tTeacher* TeacherNamed(const std::string& name) { return SchoolBuilder().TeacherNamed(name); }
  static TGrade* GradeNamed(const std::string& name) { return SchoolBuilder().GradeNamed(name); }
  static tSection* SectionOf(const std::string& grade, int k) { return SchoolBuilder().Section(grade, k); }
  static tSpecial* Link(const std::string& teacher, const std::string& subject) {
    return School().FindSpecial(TeacherNamed(teacher), SubjectNamed(subject));
  }
  static tElement* ElementOf(const std::string& grade, int k, const std::string& subject) {
    return School().FindElement(SectionOf(grade, k), SubjectNamed(subject));
  }
  // Places the assignment's first unplaced session, as the schedules window would.
  static tHour* Place(tElement* element, int day, int period, bool locked = false) {
    return SchoolBuilder().Place(element, day, period, locked);
  }
  // The lock message of the data check.
  static std::string LockedText(const std::string& subject, const tSection* section) {
    return "بعض حصص مادة \"" + subject + "\" مقفولة في الشُعبة \"" + section->code() +
           "\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"";
  }
};

}  // namespace vantorel
