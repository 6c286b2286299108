// A teacher of an exchange document with its quroums: each names a subject, a section and the
// weekly periods the teacher teaches it there.
#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "exchange/ExchangeImportRecords.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/io/DataFileFormat.h"
#include "school/School.h"

namespace vantorel {
namespace {

// Takes over one quroum entry and answers the periods it adds to the teacher's load.
int ImportQuroum(tTeacher* teacher, const TExchangeJson& entry, int loadSoFar) {
  tSchool& school = School();
  TLog::WriteLine("- " + entry.dump());
  RequireObject(entry, "a quroum entry");
  const int subjectId = WholeNumberMember(entry, "subject_id");
  tSubject* subject = school.GetSubjectById(subjectId);
  if (subject == nullptr) {
    TLog::WriteLine(Format("subject#%d not found. \"ParseTeacher\"", subjectId));
    return 0;
  }
  const int sectionId = WholeNumberMember(entry, "section_id");
  tSection* section = school.GetSectionById(sectionId);
  if (section == nullptr) {
    TLog::WriteLine(Format("section#%d not found. \"ParseTeacher\"", sectionId));
    return 0;
  }
  const int quroum = WholeNumberMember(entry, "quroum");
  TGrade* grade = section->Grade();
  const int existing = school.GetPeriodCountOf(grade, subject);
  // A count the data file cannot hold would make that many sessions, and a file that is refused
  // when read back.
  if (quroum < 0 || quroum > kMaxCount) {
    TLog::WriteLine(
        Format("quroum %d is outside 0..%d where subjectID=%d, sectionID=%d; entry skipped. \"ParseTeacher\"", quroum,
               kMaxCount, subjectId, sectionId));
    return 0;
  }
  // Nothing would give the assignment a period count: it would be an assignment of no lessons.
  if (quroum == 0 && existing == 0) {
    TLog::WriteLine(
        Format("quroum 0 and no period count where subjectID=%d, sectionID=%d, gradeID=%d; entry skipped. "
               "\"ParseTeacher\"",
               subjectId, sectionId, grade->ID()));
    return 0;
  }
  // Weekly totals beyond what the data file holds would make a saved file that cannot be read back.
  const int gradeTotal = grade->TotalHours() + (existing == 0 ? quroum : 0);
  if (gradeTotal > kMaxCount || loadSoFar + quroum > kMaxCount) {
    TLog::WriteLine(
        Format("quroum %d takes a weekly total beyond %d where subjectID=%d, sectionID=%d, gradeID=%d; "
               "entry skipped. \"ParseTeacher\"",
               quroum, kMaxCount, subjectId, sectionId, grade->ID()));
    return 0;
  }
  teacher->AddSubject(subject);
  tSpecial* special = school.FindSpecial(teacher, subject);
  if (existing == 0) {
    school.SetPeriodCountOf(grade, subject, quroum);
    grade->SetTotalHours(grade->TotalHours() + quroum);
  } else if (existing != quroum) {
    TLog::WriteLine(
        Format("quroum new value %d <> existing value %d where subjectID=%d, sectionID=%d, gradeID=%d. "
               "\"ParseTeacher\"",
               quroum, existing, subjectId, sectionId, grade->ID()));
  }
  if (school.FindElement(section, subject) != nullptr) {
    ShowInfo(Format("subject %d is repeated in section %d", subjectId, sectionId));
    return quroum;
  }
  school.CreateElement(special, section, school.GetPeriodCountOf(grade, subject));
  return quroum;
}

}  // namespace

void ImportTeacher(const TExchangeJson& element) {
  RequireObject(element, "a teacher");
  tSchool& school = School();
  const int id = WholeNumberMember(element, "teacher_id");
  if (school.GetTeacherById(id) != nullptr) return;
  tTeacher* teacher = school.CreateTeacher();
  teacher->SetID(id);
  teacher->SetName(TextMember(element, "teacher_name"));
  TLog::WriteLine(Format("Teacher.ID=%d, %s", teacher->ID(), teacher->name()));
  int load = 0;
  const auto quroums = element.find("quroums");
  if (quroums != element.end() && !quroums->is_null()) {
    for (const TExchangeJson& entry : RequireArray(*quroums, "quroums")) load += ImportQuroum(teacher, entry, load);
  }
  // The setter keeps the default load for a sum of 0.
  teacher->SetTotalHours(load);
}

}  // namespace vantorel
