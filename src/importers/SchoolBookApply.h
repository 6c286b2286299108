#pragma once
// Builds a school workbook into the data set: into a new, empty one, or into the current one, where
// a record of the same name (a section of the same code) takes the workbook's values and other
// records are added. Records are made through the same creators and setters as in the windows, so
// every cascade runs as it does there.
//
// All or nothing: the names the workbook's rows point to, the numbers against the school's week,
// the lessons' places are checked as they are built; a row with a problem is passed over and the
// build goes on, so that every problem is found in one go, and then the data set is put back as it
// was before. `found`: the problems already met in reading the book, told first; with any, nothing
// is kept.
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/ProblemList.h"
#include "importers/SchoolBook.h"

namespace vantorel {

enum class TBookTarget { NewDataSet, CurrentDataSet };

struct TBookApplyResult {
  bool applied = false;
  TImportProblem problem;       // when not applied
  int lessonsLeftUnplaced = 0;  // with lessonsWhereTheyFit
};

TBookApplyResult ApplySchoolBook(const TSchoolBook& book, TBookTarget target, const TProblemList& found = {});

// Builds the workbook and puts the data set back as it was whatever happened: the problems the
// import would meet (after `found`), or an empty one (so that a preview is shown only for what can
// be done).
TImportProblem CheckSchoolBook(const TSchoolBook& book, TBookTarget target, const TProblemList& found = {});

}  // namespace vantorel
