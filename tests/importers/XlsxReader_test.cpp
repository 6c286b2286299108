// Reading .xlsx workbooks: what spreadsheet programs write (shared and inline strings, numbers,
// truth values, dates and formula results as text; LibreOffice's own files), and refusing what is
// not a workbook, is damaged or is built to harm (a part that unpacks to far more than its size, a
// document type declaration with entities).
#include "importers/XlsxReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

using Parts = std::vector<std::pair<std::string, std::string>>;

// A zip of the parts, as bytes.
std::string Zip(const Parts& parts) {
  // The archive is built in a folder from UniqueTestFolder, read back as bytes, and the folder is
  // removed. EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions
  // that return void.
  const fs::path file = UniqueTestFolder() / "made.zip";
  fs::create_directories(file.parent_path());
  int error = 0;
  // ZIP_TRUNCATE empties any existing file at this path. If the open fails, error receives
  // libzip's code.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, text] : parts) {
    // With freep 0 libzip does not own the buffer. The text must live until zip_close writes the
    // archive, which holds because parts outlives this call.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    // ZIP_FL_OVERWRITE replaces an entry of the same name instead of failing on it.
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::string bytes = ReadFileBytes(file);
  fs::remove_all(file.parent_path());
  return bytes;
}

// One target is relative to xl/ and the other absolute from the package root, so the reader must
// resolve both forms to the same folder.
const std::string kRels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                          R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
                          R"(<Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)";
const std::string kWorkbook =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
    R"(<sheet name="أولى" sheetId="1" r:id="rId1"/><sheet name="ثانية" sheetId="2" r:id="rId2"/></sheets></workbook>)";

// The prefix ends in a colon: "x:" gives <x:worksheet xmlns:x="..."><x:sheetData>, taking "x"
// through substr(0, 1). An empty prefix declares the default namespace instead.
std::string Sheet(const std::string& rows, const std::string& prefix = "") {
  return "<" + prefix + "worksheet xmlns" + (prefix.empty() ? "" : ":" + prefix.substr(0, prefix.size() - 1)) +
         R"(="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><)" + prefix + "sheetData>" + rows + "</" +
         prefix + "sheetData></" + prefix + "worksheet>";
}

Parts Workbook(const std::string& sheet1, const std::string& sheet2, const std::string& shared) {
  // The tests rely on these positions: workbook.xml is erased at index 0, and the relationships at
  // index 1 are replaced. The shared strings part is added only when its text is non-empty.
  Parts parts = {{"xl/workbook.xml", kWorkbook},
                 {"xl/_rels/workbook.xml.rels", kRels},
                 {"xl/worksheets/sheet1.xml", sheet1},
                 {"xl/worksheets/sheet2.xml", sheet2}};
  if (!shared.empty()) parts.emplace_back("xl/sharedStrings.xml", shared);
  return parts;
}

TEST(XlsxReader, ReadsTheCellKindsSpreadsheetsWrite) {
  const std::string shared =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>اسم المادة</t></si>)"
      R"(<si><r><t>الرياض</t></r><r><t>يات</t></r><rPh><t>phonetic</t></rPh></si></sst>)";
  const std::string first = Sheet(
      R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="inlineStr"><is><t>نص مباشر</t></is></c></row>)"
      R"(<row r="3"><c r="B3" t="s"><v>1</v></c><c r="C3"><v>5.0</v></c><c r="D3"><v>2.5</v></c>)"
      R"(<c r="E3" t="b"><v>1</v></c><c r="F3" t="str"><f>A1</f><v>حساب</v></c><c r="G3" t="d"><v>2024-09-01</v></c>)"
      R"(<c r="H3" t="e"><v>#N/A</v></c><c r="I3"><v>0.3125</v></c></row>)");
  // A writer that prefixes every element, and one that leaves out cell references.
  const std::string second =
      Sheet(R"(<x:row><x:c><x:v>7</x:v></x:c><x:c t="inlineStr"><x:is><x:t>ب</x:t></x:is></x:c></x:row>)", "x:");
  TSheetTables tables;
  TImportProblem problem;
  ASSERT_TRUE(ReadXlsxTables(Zip(Workbook(first, second, shared)), tables, problem)) << problem.english;
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "أولى");
  // A missing column or row becomes an empty cell or an empty row: B1 and A3 are "", and row 2 is
  // {}. The runs of the second shared string join into one text with its phonetic part left out,
  // 5.0 reads as "5", and the formula cell gives its cached text.
  const std::vector<std::vector<std::string>> rows = {
      {"اسم المادة", "", "نص مباشر"}, {}, {"", "الرياضيات", "5", "2.5", "1", "حساب", "2024-09-01", "#N/A", "0.3125"}};
  EXPECT_EQ(tables[0].rows, rows);
  EXPECT_EQ(tables[1].name, "ثانية");
  // Cells without references fill the row in document order, starting from the first column.
  EXPECT_EQ(tables[1].rows, (std::vector<std::vector<std::string>>{{"7", "ب"}}));
}

// A UTF-16 text of ASCII, as a little-endian file with its byte-order mark.
std::string Utf16(const std::string& ascii) {
  // FF FE is the byte-order mark of little-endian UTF-16.
  std::string out = "\xFF\xFE";
  // Each ASCII byte is followed by a zero byte, which is its UTF-16 little-endian code unit.
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

// Every kind of refusal; a small budget shows where a file would need far more to pass the real one.
TEST(XlsxReader, RefusesWhatIsNoWorkbookOrIsBuiltToHarm) {
  const std::string plain = Sheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row>)");
  // The expected message speaks of the declaration itself, so any document type is refused,
  // whatever its entities.
  const std::string laughs =
      R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;">]>)" + plain;
  // Two megabytes of one letter pack into a few kilobytes.
  const std::string huge =
      Sheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + std::string(2 << 20, 'a') + R"(</t></is></c></row>)");
  Parts noWorkbook = Workbook(plain, plain, "");
  // Removes xl/workbook.xml, the first part.
  noWorkbook.erase(noWorkbook.begin());
  TXlsxLimits small;
  small.largestPart = 1 << 20;
  TXlsxLimits tiny;
  // The input below is 1001 bytes against a cap of 1000. The message gives the cap in whole
  // megabytes, so it shows as 0 MB.
  tiny.largestFile = 1000;
  // One cell far to the left on each of many rows: few cells, a thousand slots a row.
  std::string wide;
  // AMJ is column 1024 (1·676 + 13·26 + 10), the last one allowed. Each of the 40 rows counts 1024
  // slots, so 40,960 slots go past the budget of 10,000.
  for (int r = 1; r <= 40; ++r) wide += "<row r=\"" + std::to_string(r) + "\"><c r=\"AMJ" + std::to_string(r) + "\"><v>1</v></c></row>";
  std::string emptyShared = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
  // 20,000 empty shared strings also go past the 10,000 budget, though they hold no text.
  for (int i = 0; i < 20'000; ++i) emptyShared += "<si/>";
  emptyShared += "</sst>";
  Parts onePartTwice = Workbook(plain, plain, "");
  // The relative and the absolute target resolve to the same part, which the reader refuses.
  onePartTwice[1].second = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
                           R"(<Relationship Id="rId2" Target="/xl/worksheets/sheet1.xml"/></Relationships>)";
  TXlsxLimits budget;
  budget.mostSlots = 10'000;
  const std::string prefix = "the workbook cannot be read: ";
  const std::string slots = prefix + "it holds more than 10000 rows, cells and shared texts, empty ones between them included";
  struct Case {
    const char* what;
    std::string bytes;
    TXlsxLimits limits;
    std::string english;
  };
  // A case with {} uses the default limits. The "not a zip" bytes begin with PK, the letters a zip
  // begins with, so only a real parse refuses them. Row 1048576 counts the empty rows before it
  // and goes past the default 1,000,000 slots. A sheet index must be a whole decimal number, so
  // 0x10 and 0.9 are refused instead of being read loosely. Without a sharedStrings part, index 3
  // is out of range of 0.
  const Case cases[] = {
      {"a file too large", std::string(1001, 'x'), tiny, "the workbook cannot be read: it is larger than 0 MB"},
      {"not a zip",
       "PK but not really a zip archive",
       {},
       "the workbook cannot be read: it is not an .xlsx file (not a zip archive)"},
      {"no workbook part", Zip(noWorkbook), {}, "the workbook cannot be read: the part \"xl/workbook.xml\" is missing"},
      {"entities",
       Zip(Workbook(laughs, plain, "")),
       {},
       "the workbook cannot be read: the part \"xl/worksheets/sheet1.xml\" declares a document type, which "
       "spreadsheets never write"},
      {"unpacks beyond the cap", Zip(Workbook(plain, huge, "")), small,
       "the workbook cannot be read: the part \"xl/worksheets/sheet2.xml\" unpacks to more than 1 MB"},
      {"shared string out of range",
       Zip(Workbook(Sheet(R"(<row><c t="s"><v>3</v></c></row>)"), plain, "")),
       {},
       "the workbook cannot be read: a cell names shared string 3 of 0"},
      {"cell far to the left",
       Zip(Workbook(Sheet(R"(<row><c r="XFD1"><v>1</v></c></row>)"), plain, "")),
       {},
       "the workbook cannot be read: a cell lies beyond column 1024"},
      {"broken XML",
       Zip(Workbook("<worksheet><sheetData>", plain, "")),
       {},
       "the workbook cannot be read: the part \"xl/worksheets/sheet1.xml\" is not well-formed XML (Start-end tags "
       "mismatch at byte 21)"},
      {"the last row of a sheet", Zip(Workbook(Sheet(R"(<row r="1048576"><c><v>1</v></c></row>)"), plain, "")), {},
       prefix + "it holds more than 1000000 rows, cells and shared texts, empty ones between them included"},
      {"a far column on every row", Zip(Workbook(Sheet(wide), plain, "")), budget, slots},
      {"empty shared strings", Zip(Workbook(plain, plain, emptyShared)), budget, slots},
      {"one part for two sheets", Zip(onePartTwice), {},
       prefix + "two sheets name the part \"xl/worksheets/sheet1.xml\""},
      {"row zero", Zip(Workbook(Sheet(R"(<row r="0"><c><v>1</v></c></row>)"), plain, "")), {},
       prefix + "a row of \"xl/worksheets/sheet1.xml\" is numbered \"0\"; rows are numbered from 1 to 1048576"},
      {"a row in hexadecimal", Zip(Workbook(Sheet(R"(<row r="0x10"><c><v>1</v></c></row>)"), plain, "")), {},
       prefix + "a row of \"xl/worksheets/sheet1.xml\" is numbered \"0x10\"; rows are numbered from 1 to 1048576"},
      {"a shared string index with a fraction",
       Zip(Workbook(Sheet(R"(<row><c t="s"><v>0.9</v></c></row>)"), plain,
                    R"(<sst><si><t>a</t></si></sst>)")),
       {}, prefix + "a cell names shared string 0.9 of 1"},
      {"a document type in UTF-16",
       Zip(Workbook(Utf16(R"(<?xml version="1.0" encoding="UTF-16"?><!DOCTYPE x [<!ENTITY a "b">]>)") + Utf16(plain),
                    plain, "")),
       {},
       prefix + "the part \"xl/worksheets/sheet1.xml\" declares a document type, which spreadsheets never write"},
      {"a part in UTF-16", Zip(Workbook(Utf16(plain), plain, "")), {},
       prefix + "the part \"xl/worksheets/sheet1.xml\" is not written in UTF-8, which spreadsheets always use"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSheetTables tables;
    TImportProblem problem;
    // Each refusal returns false and sets both texts of problem.
    EXPECT_FALSE(ReadXlsxTables(c.bytes, tables, problem, c.limits));
    EXPECT_EQ(problem.english, c.english);
    // rfind from position 0 matches only at the start, so this checks that the Arabic text begins
    // with the fixed prefix.
    EXPECT_EQ(problem.arabic.rfind("لا يمكن قراءة ملف إكسل: ", 0), 0u) << problem.arabic;
  }
  // A document type written in UTF-16 is still found.
  EXPECT_TRUE(HasDocumentType(Utf16("<!DOCTYPE x>"))) << "the guard FET files share";
}

}  // namespace
}  // namespace vantorel
