#pragma once
// Builds a school workbook into the data set: into a new, empty one, or into the current one, where
// a record of the same name (a section of the same code) takes the workbook's values and other
// records are added. Records are made through the same creators and setters as in the windows, so
// every cascade runs as it does there.
//
// All or nothing: the names the workbook's rows point to, the numbers against the school's week,
// the lessons' places are checked as they are built, and the first problem puts the data set back
// as it was before.
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/SchoolBook.h"

namespace vantorel {

enum class TBookTarget { NewDataSet, CurrentDataSet };

struct TBookApplyResult {
  bool applied = false;
  TImportProblem problem;       // when not applied
  int lessonsLeftUnplaced = 0;  // with lessonsWhereTheyFit
};

TBookApplyResult ApplySchoolBook(const TSchoolBook& book, TBookTarget target);

// Builds the workbook and puts the data set back as it was whatever happened: the problem the
// import would meet, or an empty one (so that a preview is shown only for what can be done).
TImportProblem CheckSchoolBook(const TSchoolBook& book, TBookTarget target);

}  // namespace vantorel
