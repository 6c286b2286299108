#pragma once
// What a school book would do to the current data set, record kind by record kind, before anything
// is done: every record is found by its key (its name, or the names and cell it is made of, folded
// by base/ArabicFolding as the build finds them) and compared by value with the data set's own, so
// that "07:30" and a spreadsheet's time of the same minute, "٥" and "5", "5.0" and "5" are one value.
// A value the book leaves out keeps the data set's. Every reader's book (the workbook, a FET file)
// is planned by this one comparison; the workbook's preview marks its rows from it by the rows the
// book's records keep.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "importers/SchoolBook.h"

namespace vantorel {

enum class TRowChange { Added, Changed, Unchanged };

enum class TBookKind {
  School,
  Timings,
  Subjects,
  Grades,
  GradeSubjects,
  Teachers,
  Assignments,
  Busy,
  Closed,
  Lessons,
  Rooms,
  RoomsClosed
};

struct TKindPlan {
  TBookKind kind;
  const char* sheet;               // the workbook's sheet of the kind, which names it to the person
  std::map<int, TRowChange> rows;  // by the records' rows (a workbook's); a record of row 0 is counted only
  int added = 0;
  int changed = 0;
  int unchanged = 0;
  // Names written otherwise than the record they will be taken for: (in the book, taken for), the
  // data set's record or an earlier one of the book.
  std::vector<std::pair<std::string, std::string>> lookAlikes;
};

struct TBookPlan {
  // The school's settings, by the workbook's name of each (book_names); only those the book gives.
  std::map<std::string, TRowChange> settings;
  std::vector<TKindPlan> kinds;  // in the workbook's order of sheets, School first
};

// Compares the book with the current data set.
TBookPlan PlanSchoolBook(const TSchoolBook& book);

}  // namespace vantorel
