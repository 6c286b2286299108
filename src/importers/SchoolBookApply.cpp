/*
 * Builds a workbook into the data set once and decides whether the result stays. The data set's
 * bytes and modified flag are saved first, and the builder adds its problems to a copy of those
 * met in reading. Any problem, any exception, or a caller that asks not to keep puts both back.
 */
#include "importers/SchoolBookApply.h"

#include <fmt/format.h>

#include <map>

#include "base/Utils.h"
#include "importers/BookBuilder.h"
#include "importers/SchoolBookNames.h"
#include "model/Globals.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {

namespace {

TBookApplyResult Apply(const TSchoolBook& book, TBookTarget target, bool keep, const TProblemList& found) {
  tSchool& school = School();
  // The data set as it was, to go back to when the workbook cannot be built.
  const std::string before = WriteDataFileBytes(school, school.Header);
  const bool wasModified = DataModified;
  TProblemList problems = found;
  try {
    if (target == TBookTarget::NewDataSet) school.Empty();
    TBookBuilder builder(book, problems);
    builder.Build();
    if (!problems.empty()) throw TImportFailure(problems.Joined());
    DataModified = true;
    // A check, or an import after reading problems, only wants the problems, so even a clean build
    // is undone.
    if (!keep) {
      school.LoadFromBytes(before);
      DataModified = wasModified;
    }
    return {true, {}, builder.LessonsLeftUnplaced()};
  } catch (const TImportFailure& failure) {
    school.LoadFromBytes(before);
    DataModified = wasModified;
    return {false, failure.problem()};
  } catch (...) {
    school.LoadFromBytes(before);
    DataModified = wasModified;
    throw;
  }
}

}  // namespace

TBookApplyResult ApplySchoolBook(const TSchoolBook& book, TBookTarget target, const TProblemList& found) {
  // The build is kept only when reading met no problem.
  return Apply(book, target, found.empty(), found);
}

TImportProblem CheckSchoolBook(const TSchoolBook& book, TBookTarget target, const TProblemList& found) {
  return Apply(book, target, false, found).problem;
}

}  // namespace vantorel
