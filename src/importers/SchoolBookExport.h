#pragma once
// The current data set as a school workbook: every record by name, so that building a data set
// from the workbook gives the same data set back.
#include "importers/SchoolBook.h"

namespace vantorel {

TSchoolBook SchoolBookOfDataSet();

}  // namespace vantorel
