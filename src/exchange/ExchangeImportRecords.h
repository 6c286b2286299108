#pragma once
// The import of each kind of element of an exchange document into the global school. Each logs what
// it took over; an element whose identifier is already known is skipped. Errors of the document
// are raised and end the import.
#include "exchange/ExchangeValues.h"

namespace vantorel {

// The school's name, week and day, with custom section codes so that the document's codes are kept.
void ImportSchoolInfo(const TExchangeJson& info);
void ImportSubject(const TExchangeJson& element);
// A new grade starts with no weekly periods; the teachers' quroums add them.
void ImportGrade(const TExchangeJson& element);
// Raises "JSON Data Error: grade_id=..." when the section's grade is not in the data set.
void ImportSection(const TExchangeJson& element);
// The teacher with the subjects, grade subjects and assignments of its quroums, and their sum as
// the teacher's weekly load.
void ImportTeacher(const TExchangeJson& element);

}  // namespace vantorel
