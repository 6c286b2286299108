#include "exchange/ExchangeImportRecords.h"

#include "base/Log.h"
#include "base/TextUtil.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionCode.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {

void ImportSchoolInfo(const TExchangeJson& info) {
  RequireObject(info, "school_info");
  TLog::WriteLine("parse school info.");
  TSchoolRec& rec = School().SchoolRec();
  rec.SetID(WholeNumberMember(info, "school_id"));
  rec.SetName(TextMember(info, "school_name"));
  rec.SetFirstDay(WholeNumberMember(info, "first_day"));
  rec.SetDayCount(WholeNumberMember(info, "day_count"));
  rec.SetDayLen(WholeNumberMember(info, "day_length"));
  rec.SetSectionCode(scCustom);
}

void ImportSubject(const TExchangeJson& element) {
  RequireObject(element, "a subject");
  tSchool& school = School();
  const int id = WholeNumberMember(element, "subject_id");
  if (school.GetSubjectById(id) != nullptr) return;
  tSubject* subject = school.CreateSubject();
  subject->SetID(id);
  subject->SetName(TextMember(element, "subject_name"));
  TLog::WriteLine(Format("id=%d, name=%s", subject->ID(), subject->name()));
}

void ImportGrade(const TExchangeJson& element) {
  RequireObject(element, "a grade");
  tSchool& school = School();
  const int id = WholeNumberMember(element, "grade_id");
  if (school.GetGradeById(id) != nullptr) return;
  TGrade* grade = school.CreateGrade();
  grade->SetID(id);
  grade->SetName(TextMember(element, "grade_name"));
  grade->SetTotalHours(0);
  TLog::WriteLine(Format("grade id=%d, %s", grade->ID(), grade->name()));
}

void ImportSection(const TExchangeJson& element) {
  RequireObject(element, "a section");
  tSchool& school = School();
  const int id = WholeNumberMember(element, "section_id");
  if (school.GetSectionById(id) != nullptr) return;
  tSection* section = school.CreateSection();
  section->SetID(id);
  const int gradeId = WholeNumberMember(element, "grade_id");
  section->SetCode(TextMember(element, "section_code"));
  TLog::WriteLine(Format("id=%d, gradeID=%d, code=%s.", section->ID(), gradeId, section->customCode()));
  try {
    section->Setgrade_id(gradeId);
  } catch (...) {
    // A section without a grade cannot be saved in a readable data file; it does not stay.
    delete section;
    throw;
  }
}

}  // namespace vantorel
