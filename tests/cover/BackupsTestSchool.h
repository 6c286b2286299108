#pragma once
// A school for the substitute-duty tests: a week of a given size, a number of substitutes per period,
// and teachers named T1, T2, ... whose cells are made busy or given lessons by the tests.
#include <string>

#include "cover/BackupsRecursion.h"
#include "model/BackupHour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

class BackupsSchool : public SchoolFixture {
 public:  // the table-driven tests reach the helpers from their lambdas
  void MakeSchool(int days, int periods, int required, int teachers);
  tTeacher* T(int number) const;  // T(1) is the first teacher
  void MarkBusy(tTeacher* teacher, int day, int period);
  tSection* NewSection();
  // An assignment of one weekly period of a subject of its own to the section.
  tElement* Teach(tTeacher* teacher, tSection* section);
  // A one-period lesson of the teacher at the cell, in a section of its own.
  void PlaceLesson(tTeacher* teacher, int day, int period);
  // The first duty at the cell without a teacher (fails the test when there is none).
  TBackupHour* EmptyDutyAt(int day, int period) const;
  // The teachers of the cell's duties in list order, "-" for an empty duty: "T2,-,T1".
  std::string Cover(int day, int period) const;
  // AssignAllBackups, checking that it reports nothing.
  void AssignAll();

 private:
  SchoolBuilder fBuilder;  // works on whatever school object is current
};

inline void BackupsSchool::MakeSchool(int days, int periods, int required, int teachers) {
  fBuilder.Days(days, periods);
  school().SchoolRec().SetRequiredBackups(required);
  for (int i = 1; i <= teachers; ++i) {
    fBuilder.Teacher("T" + std::to_string(i));
    T(i)->SetMaxBackups(required);  // a new teacher's 3 is refused when fewer are required
  }
}

inline tTeacher* BackupsSchool::T(int number) const { return TestSchool().GetTeacher(number - 1); }

inline void BackupsSchool::MarkBusy(tTeacher* teacher, int day, int period) {
  teacher->SetState(day, period, tStateValue::TeacherBusy);
}

inline tSection* BackupsSchool::NewSection() {
  const std::string grade = "G" + std::to_string(school().GradeCount() + 1);
  fBuilder.Grade(grade, 1);
  return fBuilder.Section(grade);
}

inline tElement* BackupsSchool::Teach(tTeacher* teacher, tSection* section) {
  const std::string subject = "S" + std::to_string(school().SubjectCount() + 1);
  fBuilder.Subject(subject);
  return fBuilder.Assign(teacher->name(), subject, section, 1);
}

inline void BackupsSchool::PlaceLesson(tTeacher* teacher, int day, int period) {
  fBuilder.Place(Teach(teacher, NewSection()), day, period);
  ASSERT_TRUE(IsBooked(teacher->GetState(day, period)));
}

inline TBackupHour* BackupsSchool::EmptyDutyAt(int day, int period) const {
  for (TBackupHour* duty : TestSchool().Backups()) {
    if (duty->IsAt(day, period) && !duty->Done()) return duty;
  }
  ADD_FAILURE() << "no empty duty at " << day << "," << period;
  return nullptr;
}

inline std::string BackupsSchool::Cover(int day, int period) const {
  std::string text;
  for (const TBackupHour* duty : TestSchool().Backups()) {
    if (!duty->IsAt(day, period)) continue;
    if (!text.empty()) text += ",";
    text += duty->Done() ? duty->Teacher()->name() : "-";
  }
  return text;
}

inline void BackupsSchool::AssignAll() {
  std::string message = "not cleared";
  AssignAllBackups(message);
  EXPECT_EQ(message, "");
}

}  // namespace vantorel
