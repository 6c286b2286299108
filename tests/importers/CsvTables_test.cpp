// The .csv form of the school workbook: fields as spreadsheet programs quote them, line ends of
// every kind, the byte-order mark, and a text written then read back unchanged.
#include "importers/CsvTables.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTables, ReadsWhatSpreadsheetProgramsWrite) {
  struct Case {
    const char* what;
    std::string text;
    Rows rows;
  };
  const Case cases[] = {
      {"plain, with a byte-order mark", "\xEF\xBB\xBFأ,ب\n1,2\n", {{"أ", "ب"}, {"1", "2"}}},
      {"CR LF and no last line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"quoted comma, quote and line break",
       "\"x, y\",\"he said \"\"no\"\"\",\"two\nlines\"\n",
       {{"x, y", "he said \"no\"", "two\nlines"}}},
      {"empty cells and trailing commas", "a,,c,,\n,,\n", {{"a", "", "c"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseCsv(c.text, "s"), c.rows);
  }
}

TEST(CsvTables, WritesWhatItReads) {
  const Rows rows = {{"اسم المادة", "الحد لكل حصة"}, {"الرياضيات، \"المتقدمة\"", "5 5 1"}, {"a\r\nb", ""}};
  const std::string text = CsvText(rows);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  Rows read = ParseCsv(text, "s");
  EXPECT_EQ(read[0], rows[0]);
  EXPECT_EQ(read[1], rows[1]);
  EXPECT_EQ(read[2], Rows({{"a\r\nb"}})[0]);
}

TEST(CsvTables, AnUnclosedQuoteNamesItsRow) {
  try {
    ParseCsv("a\n\"open,b\n", "المواد");
    FAIL() << "read";
  } catch (const TImportFailure& failure) {
    EXPECT_EQ(failure.problem().english, "sheet \"المواد\", row 2: a quoted field is not closed");
  }
}

}  // namespace
}  // namespace vantorel
