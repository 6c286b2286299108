/*
 * Builds school records from document elements and records them in TImportIndex by their document
 * identifiers. Each importer checks that the element is an object, reads its id, and returns early
 * if that id is already indexed, so for a repeated identifier the first element wins. A school
 * setting outside its range keeps the current value and adds a notice. A section whose grade was
 * not imported is deleted and raises, which ends the import.
 */
#include "exchange/ExchangeImportRecords.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/TextUtil.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionCode.h"
#include "model/Subject.h"
#include "model/TimeTable.h"
#include "school/School.h"

namespace vantorel {

namespace {

// A setting of the school the setter cannot take keeps its default; the person is told.
template <class Setter>
void SetSchoolNumber(const TExchangeJson& info, const char* name, int low, int high, int current, Setter set,
                     TImportIndex& index) {
  // An absent member is skipped without a notice. A present one outside its range is reported and
  // not set: first_day 9 against 1..7 keeps the current first day.
  if (info.find(name) == info.end()) return;
  const int value = WholeNumberMember(info, name);
  if (value < low || value > high) {
    index.Notice(Format("school_info %s=%s is outside %d..%d; the school keeps %d.", name, ShortJsonText(info.at(name)),
                        low, high, current));
    return;
  }
  set(value);
}

// A record is found by the identifier it answers to, which for an identifier of 0 is its position.
template <class T>
void Remember(std::unordered_map<int, T*>& byId, T* record) {
  // emplace never replaces an existing key, which keeps the first record for an identifier.
  byId.emplace(record->ID(), record);
}

}  // namespace

void TImportIndex::Notice(const std::string& text, const std::string& about) {
  TLog::WriteLine(text);
  // With no subject, the notice is the bare text; otherwise it reads "about: text".
  notices.push_back(about.empty() ? text : about + ": " + text);
}

void ImportSchoolInfo(const TExchangeJson& info, TImportIndex& index) {
  RequireObject(info, "school_info");
  TLog::WriteLine("parse school info.");
  TSchoolRec& rec = School().SchoolRec();
  rec.SetID(WholeNumberMember(info, "school_id"));
  rec.SetName(TextMember(info, "school_name"));
  SetSchoolNumber(
      info, "first_day", 1, 7, rec.FirstDay(), [&](int v) { rec.SetFirstDay(v); }, index);
  SetSchoolNumber(
      info, "day_count", 1, kMaxDays, rec.DayCount(), [&](int v) { rec.SetDayCount(v); }, index);
  SetSchoolNumber(
      info, "day_length", 1, kMaxPeriods, rec.DayLen(), [&](int v) { rec.SetDayLen(v); }, index);
  rec.SetSectionCode(scCustom);
}

void ImportSubject(const TExchangeJson& element, TImportIndex& index) {
  RequireObject(element, "a subject");
  const int id = WholeNumberMember(element, "subject_id");
  // A duplicate id returns before anything is created, so it leaves no stray record in the school.
  if (index.subjects.count(id) != 0) return;
  tSubject* subject = School().CreateSubject();
  subject->SetID(id);
  subject->SetName(TextMember(element, "subject_name"));
  const auto shared = element.find("shared");
  // Only a boolean value is taken; any other type leaves the subject's default.
  if (shared != element.end() && shared->is_boolean()) subject->Setshared(shared->get<bool>());
  Remember(index.subjects, subject);
  TLog::WriteLine(Format("id=%d, name=%s", subject->ID(), subject->name()));
}

void ImportGrade(const TExchangeJson& element, TImportIndex& index) {
  RequireObject(element, "a grade");
  const int id = WholeNumberMember(element, "grade_id");
  if (index.grades.count(id) != 0) return;
  TGrade* grade = School().CreateGrade();
  grade->SetID(id);
  grade->SetName(TextMember(element, "grade_name"));
  // FinishImport later sets the final total from index.gradeTotals, which starts from the value
  // set here.
  grade->SetTotalHours(0);
  Remember(index.grades, grade);
  TLog::WriteLine(Format("grade id=%d, %s", grade->ID(), grade->name()));
}

void ImportSection(const TExchangeJson& element, TImportIndex& index) {
  RequireObject(element, "a section");
  tSchool& school = School();
  const int id = WholeNumberMember(element, "section_id");
  if (index.sections.count(id) != 0) return;
  tSection* section = school.CreateSection();
  section->SetID(id);
  const int gradeId = WholeNumberMember(element, "grade_id");
  section->SetCode(TextMember(element, "section_code"));
  TLog::WriteLine(Format("id=%d, gradeID=%d, code=%s.", section->ID(), gradeId, section->customCode()));
  // The section already exists in the school at this point, so the failure path must delete it.
  // Remember runs only after SetGrade, so the index never holds a section without a grade.
  const auto grade = index.grades.find(gradeId);
  if (grade == index.grades.end()) {
    // A section without a grade cannot be saved in a readable data file; it does not stay.
    delete section;
    throw std::runtime_error("JSON Data Error: grade_id=" + std::to_string(gradeId) +
                             "not found while parsing a section!");
  }
  section->SetGrade(grade->second);
  Remember(index.sections, section);
}

}  // namespace vantorel
