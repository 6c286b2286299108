/*
 * Checks two XLSX conversions: R1C1 formulas rewritten as A1 references relative to the formula's
 * own row and column, and hyperlink targets turned into internal sheet links, external files or
 * plain URLs. Each table of cases runs under SCOPED_TRACE so a failure names its input.
 */
#include "platform/XlsxFormula.h"
#include "platform/XlsxWorksheet.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(XlsxFormula, RewritesR1C1ReferencesAsA1References) {
  struct Case {
    const char* formula;
    long row, column;
    const char* expected;
  };
  // Relative parts add to the given cell: "=RC[-1]*2" at row 3, column 4 keeps row 3 and takes
  // column 3, giving C3. Absolute parts like R1C1 become $A$1. Text in quotes, quoted sheet names
  // and words like R2D2 stay as they are.
  const Case cases[] = {
      {"=RC[-1]*2", 3, 4, "=C3*2"},
      {"=SUM(R1C1:R[1]C)", 2, 2, "=SUM($A$1:B3)"},
      {"=R[-1]C[26]+R2C28", 2, 1, "=AA1+$AB$2"},
      {"=ROUND(RC1,0)", 5, 3, "=ROUND($A5,0)"},
      {"=SUM(R2)+SUM(C[1]:C[2])", 1, 1, "=SUM($2:$2)+SUM(B:C)"},
      {"=\"RC\"&R[-1]C", 2, 1, "=\"RC\"&A1"},
      {"='R1C1 ''x'''!RC", 1, 1, "='R1C1 ''x'''!A1"},
      {"=COUNT(R2C2:R3C3)+TRUE", 1, 1, "=COUNT($B$2:$C$3)+TRUE"},
      {"=R2D2+rc", 4, 4, "=R2D2+D4"},
      // Leading outside the sheet, or overflowing on the way: left as written.
      {"=R[-1]C+RC[-2]", 1, 2, "=R[-1]C+RC[-2]"},
      {"=R[9223372036854775807]C+R1048577C1", 2, 1, "=R[9223372036854775807]C+R1048577C1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(R1C1ToA1(c.formula, c.row, c.column), c.expected);
  }
}

TEST(XlsxLinkTarget, LeadsInternalLinksToTheSheetsAsNamedInTheXlsx) {
  // Each pair maps the name as written in links to the name stored in the workbook. The
  // 40-character name is stored as 31 x's.
  const XlsxSheetNames names = {
      {"جدول 7\u2044أ", "جدول 7\u2044أ"},
      {"Teacher's plan", "Teacher's plan"},
      {std::string(40, 'x'), std::string(31, 'x')},
  };
  struct Case {
    const char* href;
    std::string expected;
  };
  // "#TEACHER'S PLAN" matches the stored name regardless of case and is re-quoted with its
  // apostrophe doubled. An unknown sheet is still quoted. A target with no "!" stays unquoted.
  // URLs and mailto pass through, and a bare file name gets "external:".
  const Case cases[] = {
      {"#'جدول 7\u2044أ'!A1", "internal:'جدول 7\u2044أ'!A1"},
      {"#'Teacher''s plan'!B2", "internal:'Teacher''s plan'!B2"},
      {"#TEACHER'S PLAN!C3", "internal:'Teacher''s plan'!C3"},
      {"#'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'!A1", "internal:'" + std::string(31, 'x') + "'!A1"},
      {"#Unknown!A1", "internal:'Unknown'!A1"},
      {"#PrintArea", "internal:PrintArea"},
      {"https://example.com/a?b=1", "https://example.com/a?b=1"},
      {"mailto:office@example.com", "mailto:office@example.com"},
      {"report.xlsx", "external:report.xlsx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    EXPECT_EQ(XlsxLinkTarget(c.href, names), c.expected);
  }
}

}  // namespace
}  // namespace vantorel
