#pragma once
// Changes to the values of a school held in memory, as the value fuzzer makes them: counts, limits,
// the links between records (a link's teacher or subject, an assignment's sections, a section's
// grade, a duty's teacher), the days and periods of placed lessons and of duties, locks, busy marks.
// Where the program has an edit for a value (the school window's days, a subject's block length)
// the edit is used with its cascades; elsewhere the value is set as a file could hold it. Placed
// lessons whose grids a link change would leave stale are taken out first and put back after, so
// that the school in memory stays one the writer can write.
#include "FuzzBytes.h"

namespace vantorel {

class tSchool;

// Applies the changes the input asks for until it ends (at most `most` of them).
void MutateValues(TFuzzBytes& in, tSchool& school, int most);

}  // namespace vantorel
