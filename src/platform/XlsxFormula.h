#pragma once
// Formulas of an XML spreadsheet are written with R1C1 references ("=RC[-1]*2"),
// those of an .xlsx with A1 references ("=A3*2").
#include <string>
#include <string_view>

namespace vantorel {

// `formula` with its R1C1 references rewritten as A1 references, seen from the
// cell at the 1-based `row` and `column`: a bracketed offset becomes a relative
// reference, a plain number an absolute one ("$B$2"); a row or column alone
// ("R2", "C[1]") becomes a whole row or column ("$2:$2", "C:C"). Text in quotes
// is left as it is.
std::string R1C1ToA1(std::string_view formula, long row, long column);

}  // namespace vantorel
