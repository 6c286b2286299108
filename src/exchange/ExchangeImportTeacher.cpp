// A teacher of an exchange document with its quroums: each names a subject, a section and the
// weekly periods the teacher teaches it there.
#include <algorithm>

#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "exchange/ExchangeImportRecords.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/ValueRanges.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The longest piece of an entry written to the log: an entry's members are few and short.
constexpr size_t kLoggedEntryChars = 300;
// The longest piece of a teacher's name in a notice.
constexpr size_t kShownNameChars = 60;

template <class Map, class Key>
auto Found(const Map& map, const Key& key) -> typename Map::mapped_type {
  const auto found = map.find(key);
  return found != map.end() ? found->second : nullptr;
}

int PeriodCountOf(const TImportIndex& index, const TGrade* grade, const tSubject* subject) {
  const tGradeSubject* gradeSubject = Found(index.gradeSubjects, std::make_pair(grade, subject));
  return gradeSubject != nullptr ? gradeSubject->PeriodCount() : 0;
}

tSpecial* SpecialOf(TImportIndex& index, tTeacher* teacher, tSubject* subject) {
  tSpecial*& special = index.specials[{teacher, subject}];
  if (special == nullptr) special = School().CreateSpecial(teacher, subject);
  return special;
}

// Takes over one quroum entry and answers the periods it adds to the teacher's load.
// `whose` names the teacher in the notices.
int ImportQuroum(tTeacher* teacher, const std::string& whose, const TExchangeJson& entry, int loadSoFar,
                 TImportIndex& index) {
  tSchool& school = School();
  TLog::WriteLine("- " + ShortJsonText(entry, kLoggedEntryChars));
  RequireObject(entry, "a quroum entry");
  const int subjectId = WholeNumberMember(entry, "subject_id");
  tSubject* subject = Found(index.subjects, subjectId);
  if (subject == nullptr) {
    index.Notice(Format("subject#%d not found. \"ParseTeacher\"", subjectId), whose);
    return 0;
  }
  const int sectionId = WholeNumberMember(entry, "section_id");
  tSection* section = Found(index.sections, sectionId);
  if (section == nullptr) {
    index.Notice(Format("section#%d not found. \"ParseTeacher\"", sectionId), whose);
    return 0;
  }
  const int quroum = WholeNumberMember(entry, "quroum");
  TGrade* grade = section->Grade();
  const int existing = PeriodCountOf(index, grade, subject);
  // A count the data file cannot hold would make that many sessions, and a file that is refused
  // when read back.
  if (quroum < 0 || quroum > kMaxCount) {
    index.Notice(Format("quroum %s is outside 0..%d where subjectID=%d, sectionID=%d; entry skipped. \"ParseTeacher\"",
                        ShortJsonText(entry.at("quroum"), kLoggedEntryChars), kMaxCount, subjectId, sectionId),
                 whose);
    return 0;
  }
  // Nothing would give the assignment a period count: it would be an assignment of no lessons.
  if (quroum == 0 && existing == 0) {
    index.Notice(Format("quroum 0 and no period count where subjectID=%d, sectionID=%d, gradeID=%d; entry skipped. "
                        "\"ParseTeacher\"",
                        subjectId, sectionId, grade->ID()),
                 whose);
    return 0;
  }
  // Weekly totals beyond what the data file holds would make a saved file that cannot be read back.
  int& total = index.gradeTotals.try_emplace(grade->ndx(), grade->TotalHours()).first->second;
  const int gradeTotal = total + (existing == 0 ? quroum : 0);
  if (gradeTotal > kMaxCount || loadSoFar + quroum > kMaxCount) {
    index.Notice(Format("quroum %d takes a weekly total beyond %d where subjectID=%d, sectionID=%d, gradeID=%d; "
                        "entry skipped. \"ParseTeacher\"",
                        quroum, kMaxCount, subjectId, sectionId, grade->ID()),
                 whose);
    return 0;
  }
  tSpecial* special = SpecialOf(index, teacher, subject);
  if (existing == 0) {
    // No assignment exists yet (they are made at the end), so the grade subject's cascade is short.
    index.gradeSubjects[{grade, subject}] = school.CreateGradeSubject(grade, subject, quroum);
    total = gradeTotal;
  } else if (existing != quroum) {
    index.Notice(Format("quroum new value %d <> existing value %d where subjectID=%d, sectionID=%d, gradeID=%d. "
                        "\"ParseTeacher\"",
                        quroum, existing, subjectId, sectionId, grade->ID()),
                 whose);
  }
  const auto [found, added] = index.elements.try_emplace({section, subject}, index.pending.size());
  if (added) {
    index.pending.push_back({section, subject, grade, {special}});
    return quroum;
  }
  std::vector<tSpecial*>& specials = index.pending[found->second].specials;
  // A shared subject is taught to one section by its teachers together, as the export writes it:
  // the teacher joins the lessons instead of losing them.
  if (subject->shared() && std::find(specials.begin(), specials.end(), special) == specials.end()) {
    specials.push_back(special);
    return quroum;
  }
  ShowInfo(Format("subject %d is repeated in section %d", subjectId, sectionId));
  return quroum;
}

}  // namespace

void ImportTeacher(const TExchangeJson& element, TImportIndex& index) {
  RequireObject(element, "a teacher");
  const int id = WholeNumberMember(element, "teacher_id");
  if (index.teachers.count(id) != 0) return;
  tTeacher* teacher = School().CreateTeacher();
  teacher->SetID(id);
  teacher->SetName(TextMember(element, "teacher_name"));
  index.teachers.emplace(teacher->ID(), teacher);
  TLog::WriteLine(Format("Teacher.ID=%d, %s", teacher->ID(), teacher->name()));
  const std::string whose = Format("teacher %d (%s)", teacher->ID(), ShortText(teacher->name(), kShownNameChars));
  int load = 0;
  const auto quroums = element.find("quroums");
  if (quroums != element.end() && !quroums->is_null()) {
    for (const TExchangeJson& entry : RequireArray(*quroums, "quroums")) {
      load += ImportQuroum(teacher, whose, entry, load, index);
    }
  }
  // The setter keeps the default load for a sum of 0.
  teacher->SetTotalHours(load);
}

void FinishImport(TImportIndex& index) {
  tSchool& school = School();
  for (const auto& [gradeNdx, total] : index.gradeTotals) school.GetGrade(gradeNdx)->SetTotalHours(total);
  for (const TPendingElement& pending : index.pending) {
    // Made without lessons first, so that the sessions are made once, for all its teachers.
    tElement* element = school.CreateElement(pending.specials.front(), pending.section, 0);
    for (size_t i = 1; i < pending.specials.size(); ++i) element->addUpSpecial(pending.specials[i]);
    element->SetPeriodCount(PeriodCountOf(index, pending.grade, pending.subject));
  }
  index.gradeTotals.clear();
  index.pending.clear();
  index.elements.clear();
}

}  // namespace vantorel
