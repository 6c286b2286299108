#pragma once
// The steps of building a school workbook into the data set (see SchoolBookApply.h), in the order
// the records depend on each other: the school's week, bell schedules, subjects, grades with their
// sections and periods, teachers, assignments, busy and closed periods, rooms, and placed lessons
// last.
#include <map>
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/ProblemList.h"
#include "importers/SchoolBook.h"

namespace vantorel {

class TGrade;
class tElement;
class tGradeSubject;
class tRoom;
class tSection;
class tSpecial;
class tSubject;
class tTeacher;
class TTiming;

// Names seen so far on one sheet, with their rows: a name given twice is refused at its second row.
class TNamesSeen {
 public:
  TNamesSeen(const char* sheet, const char* column, TProblemList& problems)
      : fSheet(sheet), fColumn(column), fProblems(problems) {}
  void Add(int row, const std::string& name);

 private:
  const char* fSheet;
  const char* fColumn;
  TProblemList& fProblems;
  std::map<std::string, int> fRows;
};

class TBookBuilder {
 public:
  // Every problem met goes to `problems`, and the row that has it is left out, so that one build
  // finds them all; the data set is then half built, for the caller to put back.
  TBookBuilder(const TSchoolBook& book, TProblemList& problems) : fBook(book), fProblems(problems) {}
  void Build();
  int LessonsLeftUnplaced() const { return fUnplaced; }

 private:
  void BuildWeek();
  // The data set's only bell schedule when no grade uses it and the book brings others, else null.
  TTiming* SpareTiming();
  void BuildTimings();
  void BuildSubjects();
  void BuildGrades();
  void BuildGradeSubjects();
  void BuildTeachers();
  void BuildAssignments();
  void BuildJointSections();
  void BuildTeacherLimits();
  void BuildBusy();
  void BuildClosed();
  // Rooms after the sections and subjects they name (BookBuilderRooms.cpp).
  void BuildRooms();
  void BuildLessons();

  void Refuse(const TCellPlace& place, const std::string& english, const std::string& arabic) const {
    fProblems.AddAt(place, english, arabic);
  }
  // A list of one value for all, or one value for each of `count`; false (and refused) otherwise.
  bool ListFits(const TCellPlace& place, const std::vector<int>& values, int count, const char* what) const;
  // The records a row names, or null (0 for a day or period) when refused.
  tSubject* Subject(const TCellPlace& place, const std::string& name) const;
  tTeacher* Teacher(const TCellPlace& place, const std::string& name) const;
  tSection* Section(const TCellPlace& place, const std::string& code) const;
  // A room by its name or short code.
  tRoom* RoomNamed(const TCellPlace& place, const std::string& name) const;
  int Day(const TCellPlace& place, const std::string& text) const;
  int Period(const TCellPlace& place, int period, int dayLen) const;
  // The links, assignments and periods of the data set by their keys, so that every row is found
  // at once rather than by a walk of the whole list. Taken afresh by each step that uses them (an
  // earlier step may have deleted records), and kept as the step adds to them.
  void IndexRecords();
  tSpecial* SpecialOf(tTeacher* teacher, tSubject* subject);
  tElement* ElementOf(const tSection* section, const tSubject* subject) const;

  const TSchoolBook& fBook;
  TProblemList& fProblems;
  std::map<std::string, TTiming*> fTimings;
  std::map<std::string, tSubject*> fSubjects;
  std::map<std::string, TGrade*> fGrades;
  std::map<std::string, tTeacher*> fTeachers;
  std::map<std::string, tSection*> fSections;
  std::map<std::pair<const tTeacher*, const tSubject*>, tSpecial*> fSpecials;
  std::map<std::pair<const tSection*, const tSubject*>, tElement*> fElements;
  std::map<std::pair<const TGrade*, const tSubject*>, tGradeSubject*> fGradeSubjects;
  int fUnplaced = 0;
};

}  // namespace vantorel
