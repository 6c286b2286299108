#pragma once
// The import of each kind of element of an exchange document into the global school. Each logs what
// it took over; an element whose identifier is already known is skipped. Errors of the document
// are raised and end the import.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "exchange/ExchangeValues.h"

namespace vantorel {

class TGrade;
class tElement;
class tGradeSubject;
class tSection;
class tSpecial;
class tSubject;
class tTeacher;

// An assignment the quroums ask for; it is made once the whole document is read.
struct TPendingElement {
  tSection* section;
  tSubject* subject;
  TGrade* grade;
  std::vector<tSpecial*> specials;  // several for a shared subject
};

// What the import has built so far, found by the document's identifiers and by pairs of records,
// so that every lookup takes the same short time however long the document is. Only the import
// adds records to the new data set, so these stay complete.
//
// The assignments and the grades' weekly totals are made at the end (FinishImport): each new grade
// subject and each new weekly total walks the data set's assignments and sections, which made the
// import take time with the square of the document's length.
struct TImportIndex {
  std::unordered_map<int, tSubject*> subjects;
  std::unordered_map<int, TGrade*> grades;
  std::unordered_map<int, tSection*> sections;
  std::unordered_map<int, tTeacher*> teachers;
  std::map<std::pair<const tTeacher*, const tSubject*>, tSpecial*> specials;
  std::map<std::pair<const TGrade*, const tSubject*>, tGradeSubject*> gradeSubjects;
  std::map<std::pair<const tSection*, const tSubject*>, size_t> elements;  // into pending
  std::vector<TPendingElement> pending;
  std::map<int, int> gradeTotals;  // by grade list position: the weekly totals so far
  // What of the document was not taken over as it stands, for the person.
  std::vector<std::string> notices;

  // Writes the text to the log, and keeps it for the person with what it is about.
  void Notice(const std::string& text, const std::string& about = {});
};

// The school's name, week and day, with custom section codes so that the document's codes are kept.
void ImportSchoolInfo(const TExchangeJson& info, TImportIndex& index);
// A subject marked shared may be taught to one section by several teachers together.
void ImportSubject(const TExchangeJson& element, TImportIndex& index);
// A new grade starts with no weekly periods; the teachers' quroums add them.
void ImportGrade(const TExchangeJson& element, TImportIndex& index);
// Raises "JSON Data Error: grade_id=..." when the section's grade is not in the data set.
void ImportSection(const TExchangeJson& element, TImportIndex& index);
// The teacher with the subjects, grade subjects and assignments of its quroums, and their sum as
// the teacher's weekly load.
void ImportTeacher(const TExchangeJson& element, TImportIndex& index);
// Gives the grades their weekly totals and makes the assignments, in document order; also after an
// import that stopped, so that what was read before the error is there.
void FinishImport(TImportIndex& index);

}  // namespace vantorel
