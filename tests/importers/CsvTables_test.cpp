// The .csv form of the school workbook: fields as spreadsheet programs quote them, line ends of
// every kind, the byte-order mark, and a text written then read back unchanged.
#include "importers/CsvTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

// Each case pairs raw text with the rows read. The last case shows that trailing empty cells are
// dropped: "a,,c,," gives three cells, and a line of commas alone gives an empty row. An empty
// cell between others stays.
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
    // The second argument is the sheet name that error messages quote, as the unclosed-quote test
    // shows.
    EXPECT_EQ(ParseCsv(c.text, "s"), c.rows);
  }
}

TEST(CsvTables, WritesWhatItReads) {
  const Rows rows = {{"اسم المادة", "الحد لكل حصة"}, {"الرياضيات، \"المتقدمة\"", "5 5 1"}, {"a\r\nb", ""}};
  const std::string text = CsvText(rows);
  // CsvText starts with the UTF-8 byte-order mark, and the reader strips it again, so row 0
  // compares equal.
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  Rows read = ParseCsv(text, "s");
  EXPECT_EQ(read[0], rows[0]);
  EXPECT_EQ(read[1], rows[1]);
  // The empty last cell of row 2 is dropped on reading, so only the field holding CR LF comes
  // back. The line break inside it survives because it was quoted.
  EXPECT_EQ(read[2], Rows({{"a\r\nb"}})[0]);
}

TEST(CsvTables, AnUnclosedQuoteNamesItsRow) {
  try {
    // The quote opens on the second line and runs to the end of the text. The message names that
    // second row, where the field began, and the sheet passed in.
    ParseCsv("a\n\"open,b\n", "المواد");
    FAIL() << "read";
  } catch (const TImportFailure& failure) {
    EXPECT_EQ(failure.problem().english, "sheet \"المواد\", row 2: a quoted field is not closed");
  }
}


TEST(CsvTables, FieldsASpreadsheetWouldRunAreWrittenAsTextAndReadBackAsTheyWere) {
  // A field starting with @, +, -, =, tab or CR gets a leading apostrophe, and one already
  // starting with an apostrophe gets another. A field holding a quote or CR is also wrapped in
  // quotes, with inner quotes doubled.
  const std::pair<std::string, std::string> cases[] = {
      {"@SUM(1)", "'@SUM(1)"},
      {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
      {"=HYPERLINK(\"http://example.com\",\"y\")", "\"'=HYPERLINK(\"\"http://example.com\"\",\"\"y\"\")\""},
      {"-2+3", "'-2+3"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"'=marked by the person", "''=marked by the person"},
      {"plain", "plain"},
      {"it's", "it's"},
  };
  Rows rows;
  for (const auto& [field, written] : cases) {
    SCOPED_TRACE(field);
    EXPECT_EQ(CsvText({{field}}), "\xEF\xBB\xBF" + written + "\r\n");
    rows.push_back({field, "x"});
  }
  // Read back as one sheet, every field comes back as it was, so the reader removes exactly the
  // one apostrophe the writer added.
  EXPECT_EQ(ParseCsv(CsvText(rows), "s"), rows);
  // A person's own apostrophe before a field that is no formula stays as typed.
  EXPECT_EQ(ParseCsv("'plain,'\n", "s"), (Rows{{"'plain", "'"}}));
}

// The sheet name is the file name without its extension, which matches in any letter case. A link
// to a file outside the folder is refused, and so are files too large together.
TEST(CsvTables, AFolderIsReadOnlyFromItsOwnFilesAndWithinOneCap) {
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder / "in");
  WriteFileBytes(folder / "secret.txt", "first line of a secret\n");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool read;
    std::string sheets;  // the sheets read, or what the refusal must not show
  };
  const std::vector<Case> cases = {
      {"upper-case extension", [](const fs::path& f) { WriteFileBytes(f / "أ.CSV", "x\n"); }, true, "أ"},
      {"a link to a file elsewhere",
       [&](const fs::path& f) { fs::create_symlink(folder / "secret.txt", f / "ب.csv"); }, false,
       "first line of a secret"},
      {"files larger together than a workbook",
       [](const fs::path& f) {
         // 40u << 20 is 41,943,040 bytes, so each file is 40 MiB and the two make 80 MiB together.
         WriteFileBytes(f / "أ.csv", std::string(40u << 20, 'a'));
         WriteFileBytes(f / "ب.csv", std::string(40u << 20, 'b'));
       },
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path in = folder / "in";
    // The input folder is made anew for every case, so no file of an earlier case is read with
    // this one.
    fs::remove_all(in);
    fs::create_directories(in);
    c.make(in);
    TSheetTables tables;
    TImportProblem problem;
    EXPECT_EQ(ReadCsvFolder(in, tables, problem), c.read) << problem.english;
    if (c.read) {
      ASSERT_EQ(tables.size(), 1U);
      EXPECT_EQ(tables[0].name, c.sheets);
    } else {
      EXPECT_FALSE(problem.empty());
      // For the linked file, `sheets` holds that file's content, which the refusal text must not
      // contain.
      if (!c.sheets.empty()) {
        EXPECT_EQ(problem.english.find(c.sheets), std::string::npos) << problem.english;
      }
    }
  }
  fs::remove_all(folder);
}

TEST(CsvTables, ALineBreakIsARowAndCountsAgainstTheBudget) {
  // 5000 line ends make 5000 empty rows against a budget of 1000. Empty rows are counted too, so
  // reading throws.
  TSlotBudget budget(1000);
  EXPECT_THROW(ParseCsv(std::string(5000, '\n'), "s", budget), TImportFailure);
}


TEST(CsvTables, AFolderExportIsReplacedWholeOrNotAtAll) {
  const fs::path root = UniqueTestFolder();
  const fs::path folder = root / "export";
  std::string error;
  ASSERT_TRUE(WriteCsvFolder({{"أ", {{"old"}}}, {"ب", {{"old"}}}}, folder, error)) << error;
  WriteFileBytes(folder / "notes.txt", "mine");
  const auto sheet = [&](const char* name) { return ParseCsv(ReadFileBytes(folder / (std::string(name) + ".csv")), name); };

  // The second sheet cannot be written (as on a full disk): the first is not replaced either.
  EXPECT_FALSE(WriteCsvFolder({{"أ", {{"new"}}}, {"no/such", {{"new"}}}}, folder, error));
  // Both sheets of the earlier export still read "old" after the failed write.
  EXPECT_EQ(sheet("أ"), (Rows{{"old"}}));
  EXPECT_EQ(sheet("ب"), (Rows{{"old"}}));

  // A successful write removes .csv sheets that are not in the new set, but leaves files of other
  // kinds in the folder.
  ASSERT_TRUE(WriteCsvFolder({{"أ", {{"new"}}}}, folder, error)) << error;
  EXPECT_EQ(sheet("أ"), (Rows{{"new"}}));
  EXPECT_FALSE(fs::exists(folder / "ب.csv")) << "a sheet of the older export would be read as this school's";
  EXPECT_EQ(ReadFileBytes(folder / "notes.txt"), "mine");
  // The root holds only the export folder, so neither write leaves a temporary folder beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
  EXPECT_EQ(entries, 1);
  fs::remove_all(root);
}

}  // namespace
}  // namespace vantorel
