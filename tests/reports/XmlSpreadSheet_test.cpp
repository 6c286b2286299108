/*
 * Tests for the XML spreadsheet writer: the exact text of a small two-sheet workbook, direction
 * switching, saving, the creation stamp, and the helpers that make text safe for XML. A TWorkBook
 * holds styles and worksheets in list order. Each TWorksheet has a Table of rows and columns, and
 * each row holds cells; every list is kept sorted by index, and a lookup either finds an existing
 * entry or creates one. TRange writes merged, styled blocks into a sheet. Document(time) renders
 * the whole book to one string, and save writes that string to a file.
 */
#include "reports/XmlSpreadSheet.h"

#include "base/InternalError.h"
#include "reports/XmlText.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <iterator>

namespace vantorel {
namespace {

using namespace std::chrono;

// The seconds are there to show they are dropped: 07:30:59 is written as "2024-09-01T07:30Z".
const system_clock::time_point kCreated = sys_days{2024y / September / 1} + 7h + 30min + 59s;

// Lines as the document ends them.
std::string JoinLines(std::initializer_list<std::string_view> lines) {
  // Every line, the last one included, ends in "\r\n", so the expected text ends with a CRLF after
  // </Workbook>.
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The next search starts after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Opened in binary mode so the CRLF line ends come back byte for byte.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the TInternalError that `action` throws, or "" when it throws none.
template <typename Action>
std::string InternalErrorOf(Action action) {
  // Only TInternalError is caught; any other exception escapes and fails the test on its own.
  try {
    action();
  } catch (const TInternalError& error) {
    return error.what();
  }
  return "";
}

std::vector<int> RowIndexes(const TTable& table) {
  // The indexes are in stored order, so a comparison checks the sorting as well as which rows
  // exist.
  std::vector<int> indexes;
  for (const auto& row : table.Rows()) indexes.push_back(row->Index());
  return indexes;
}

std::vector<int> CellIndexes(const TRow& row) {
  // The indexes are in stored order, so a comparison checks the sorting as well as which cells
  // exist.
  std::vector<int> indexes;
  for (const auto& cell : row.Cells()) indexes.push_back(cell->Index());
  return indexes;
}

// --- the whole document -------------------------------------------------------

// Two sheets in the timetable workbook's manner: a contents sheet linking to a
// timetable whose name holds a character that sheet names may not contain.
class SmallWorkbook : public ::testing::Test {
 protected:
  SmallWorkbook() {
    // The expected document shows what a new style starts with: centred alignment, Arial 14, and a
    // solid #D9E1F2 interior. Clearing the interior here leaves a bare <Interior/> element.
    book.AddStyle("Default", "Normal").Interior.clear();
    TStyle& title = book.AddStyle("sTitle", "TitleStyle");
    title.Alignment.Horizontal = enumHorizontal::hRight;
    title.Interior.Color = "#8EA9DB";
    // An empty name leaves out ss:Name. vGeneral, an empty family and a size of 0 leave out
    // ss:Vertical, x:Family and ss:Size.
    TStyle& grid = book.AddStyle("sGrid", "");
    grid.Alignment.Vertical = enumVertical::vGeneral;
    // Appends four borders in the order Left, Top, Right, Bottom, each of weight 2.
    grid.AddBorders(enumBorderLineStyle::continuous, 2);
    grid.Font.Family.clear();
    grid.Font.Size = 0;

    TWorksheet& contents = book.AddWorksheet("المحتويات");
    TWorksheet& plan = book.AddWorksheet("جدول 7/أ");
    TRange(contents).Fill(1, 1, 1, 11, "المحتويات", title, "");
    // plan.Name() is already the stored name with a look-alike in place of "/", so the link points
    // at the name the sheet really has. Filling columns 1 to 11 gives MergeAcross 10.
    TRange(contents).Fill(4, 1, 4, 11, "1" + plan.Name(), title, "#'" + plan.Name() + "'!A1");

    // Already escaped: valid entity references pass through unchanged and are not escaped a second
    // time.
    plan.PageSetup().HeaderData = "&amp;RSchool &amp; Co";
    plan.PageSetup().FooterData = "Page &amp;P";
    // A span counts the extra columns after the index: column 2 with Span 3 reaches column 5. That
    // gives ExpandedColumnCount 5, although no cell goes past column 4.
    TColumn& wide = plan.Table.getColumn(2);
    wide.Width = 88;
    wide.Span = 3;
    wide.Style = "sGrid";
    // Created with no settings, it is still written, as Index 1 with AutoFitWidth 0, and sorted
    // before column 2 even though it was made later.
    plan.Table.getColumn(1);
    TRange(plan).Fill(1, 1, 1, 4, "جدول الحصص", title, "");
    // Rows 3 to 5 in column 1 give MergeDown 2. Row 4 is created with no cells, and its height
    // comes out as 0.
    TRange(plan).Fill(3, 1, 5, 1, "الأحد", grid, "");
    TCell& lesson = plan.getCell(3, 2);
    // The &#10; is a line break, so row 3 is written 2 × 17 = 34 high.
    lesson.setText("رياضيات&#10;أحمد");
    lesson.StyleID = "sGrid";
    plan.getCell(3, 3).setNumber(5);
    TCell& twice = plan.getCell(3, 4);
    twice.Formula = "=RC[-1]*2";
    // The formula is written as an attribute, and the number stays as the cell's stored value.
    twice.setNumber(10);
    plan.getCell(5, 3).setText("a &amp; b");
  }

  TWorkBook book;
};

// The exact bytes matter: a UTF-8 byte order mark, CRLF line ends, </Cell> at the start of its
// line, and a space before ">" after ss:HRef.
const std::string kSmallWorkbookDocument =
    "\xEF\xBB\xBF" +
    JoinLines({
        R"(<?xml version="1.0"?>)",
        R"(<?mso-application progid="Excel.Sheet"?>)",
        R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")",
        R"( xmlns:o="urn:schemas-microsoft-com:office:office")",
        R"( xmlns:x="urn:schemas-microsoft-com:office:excel")",
        R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")",
        R"( xmlns:html="http://www.w3.org/TR/REC-html40">)",
        R"( <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)",
        R"(  <Author>Vantorel302</Author>)",
        R"(  <Created>2024-09-01T07:30Z</Created>)",
        R"( </DocumentProperties>)",
        R"( <ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel">)",
        R"( </ExcelWorkbook>)",
        R"( <Styles>)",
        R"(  <Style ss:ID="Default" ss:Name="Normal">)",
        R"(   <Alignment ss:Horizontal="Center" ss:Vertical="Center"/>)",
        R"(   <Borders>)",
        R"(   </Borders>)",
        R"(   <Font ss:FontName="Arial" x:Family="Swiss" ss:Size="14" ss:Color="#000000"/>)",
        R"(   <Interior/>)",
        R"(  </Style>)",
        R"(  <Style ss:ID="sTitle" ss:Name="TitleStyle">)",
        R"(   <Alignment ss:Horizontal="Right" ss:Vertical="Center"/>)",
        R"(   <Borders>)",
        R"(   </Borders>)",
        R"(   <Font ss:FontName="Arial" x:Family="Swiss" ss:Size="14" ss:Color="#000000"/>)",
        R"(   <Interior ss:Color="#8EA9DB" ss:Pattern="Solid"/>)",
        R"(  </Style>)",
        R"(  <Style ss:ID="sGrid">)",
        R"(   <Alignment ss:Horizontal="Center"/>)",
        R"(   <Borders>)",
        R"(    <Border ss:Position="Left" ss:LineStyle="Continuous" ss:Weight="2"/>)",
        R"(    <Border ss:Position="Top" ss:LineStyle="Continuous" ss:Weight="2"/>)",
        R"(    <Border ss:Position="Right" ss:LineStyle="Continuous" ss:Weight="2"/>)",
        R"(    <Border ss:Position="Bottom" ss:LineStyle="Continuous" ss:Weight="2"/>)",
        R"(   </Borders>)",
        R"(   <Font ss:FontName="Arial" ss:Color="#000000"/>)",
        R"(   <Interior ss:Color="#D9E1F2" ss:Pattern="Solid"/>)",
        R"(  </Style>)",
        R"( </Styles>)",
        R"( <Worksheet ss:Name="المحتويات" ss:RightToLeft="1">)",
        R"(  <Table ss:ExpandedColumnCount="11" ss:ExpandedRowCount="4" x:FullColumns="1" x:FullRows="1" ss:DefaultColumnWidth="54" ss:DefaultRowHeight="17">)",
        R"(   <Row ss:Index="1" ss:Height="17">)",
        R"(    <Cell ss:Index="1" ss:MergeAcross="10" ss:StyleID="sTitle">)",
        R"(     <Data ss:Type="String">المحتويات</Data>)",
        R"(</Cell>)",
        R"(   </Row>)",
        R"(   <Row ss:Index="4" ss:Height="17">)",
        R"(    <Cell ss:Index="1" ss:MergeAcross="10" ss:StyleID="sTitle" ss:HRef="#'جدول 7⁄أ'!A1" >)",
        R"(     <Data ss:Type="String">1جدول 7⁄أ</Data>)",
        R"(</Cell>)",
        R"(   </Row>)",
        R"(  </Table>)",
        R"(  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">)",
        R"(   <PageSetup>)",
        R"(   </PageSetup>)",
        R"(  <DisplayRightToLeft/>)",
        R"(  </WorksheetOptions>)",
        R"( </Worksheet>)",
        R"( <Worksheet ss:Name="جدول 7⁄أ" ss:RightToLeft="1">)",
        R"(  <Table ss:ExpandedColumnCount="5" ss:ExpandedRowCount="5" x:FullColumns="1" x:FullRows="1" ss:DefaultColumnWidth="54" ss:DefaultRowHeight="17">)",
        R"(   <Column ss:Index="1" ss:AutoFitWidth="0"/>)",
        R"(   <Column ss:Index="2" ss:StyleID="sGrid" ss:AutoFitWidth="0" ss:Width="88" ss:Span="3"/>)",
        R"(   <Row ss:Index="1" ss:Height="17">)",
        R"(    <Cell ss:Index="1" ss:MergeAcross="3" ss:StyleID="sTitle">)",
        R"(     <Data ss:Type="String">جدول الحصص</Data>)",
        R"(</Cell>)",
        R"(   </Row>)",
        R"(   <Row ss:Index="3" ss:Height="34">)",
        R"(    <Cell ss:Index="1" ss:MergeDown="2" ss:StyleID="sGrid">)",
        R"(     <Data ss:Type="String">الأحد</Data>)",
        R"(</Cell>)",
        R"(    <Cell ss:Index="2" ss:StyleID="sGrid">)",
        R"(     <Data ss:Type="String">رياضيات&#10;أحمد</Data>)",
        R"(</Cell>)",
        R"(    <Cell ss:Index="3">)",
        R"(     <Data ss:Type="Number">5</Data>)",
        R"(</Cell>)",
        R"(    <Cell ss:Index="4" ss:Formula="=RC[-1]*2">)",
        R"(     <Data ss:Type="Number">10</Data>)",
        R"(</Cell>)",
        R"(   </Row>)",
        R"(   <Row ss:Index="4" ss:Height="0">)",
        R"(   </Row>)",
        R"(   <Row ss:Index="5" ss:Height="17">)",
        R"(    <Cell ss:Index="3">)",
        R"(     <Data ss:Type="String">a &amp; b</Data>)",
        R"(</Cell>)",
        R"(   </Row>)",
        R"(  </Table>)",
        R"(  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">)",
        R"(   <PageSetup>)",
        R"(    <Header x:Data="&amp;RSchool &amp; Co"/>)",
        R"(    <Footer x:Data="Page &amp;P"/>)",
        R"(   </PageSetup>)",
        R"(  <DisplayRightToLeft/>)",
        R"(  </WorksheetOptions>)",
        R"( </Worksheet>)",
        R"(</Workbook>)",
    });

TEST_F(SmallWorkbook, WritesTheExactDocument) { EXPECT_EQ(book.Document(kCreated), kSmallWorkbookDocument); }

TEST_F(SmallWorkbook, LeftToRightTurnsEverySheet) {
  // The flag changes only two things in every sheet: the RightToLeft attribute and the
  // Display…ToLeft element. The rest of the document stays the same.
  book.LeftToRight = true;
  std::string expected = ReplaceAll(kSmallWorkbookDocument, R"(ss:RightToLeft="1")", R"(ss:RightToLeft="0")");
  expected = ReplaceAll(expected, "<DisplayRightToLeft/>", "<DisplayLeftToRight/>");
  EXPECT_EQ(book.Document(kCreated), expected);
}

TEST_F(SmallWorkbook, SaveWritesTheDocumentOfTheMomentAndReplacesTheFile) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "XmlSpreadSheet_save.xml";
  // The old content is longer than the new, so leftover tail bytes would make the comparison fail
  // unless save truncates the file.
  std::ofstream(file) << "an older, longer content that must disappear entirely";
  const auto before = system_clock::now();
  book.save(file);
  const auto after = system_clock::now();

  const std::string written = ReadFile(file);
  // The clock can pass a minute boundary during save, so the stamp may match either the minute
  // before or the minute after.
  EXPECT_TRUE(written == book.Document(before) || written == book.Document(after));
  std::filesystem::remove(file);
}

TEST_F(SmallWorkbook, SaveIntoAMissingFolderThrows) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "no such folder" / "book.xml";
  // A file that cannot be opened raises std::runtime_error, not TInternalError.
  EXPECT_THROW(book.save(file), std::runtime_error);
}

TEST(XmlSpreadSheetDocument, CreatedIsTheUtcMinute) {
  TWorkBook book;
  // 23:59:59 is truncated to 23:59, not rounded up into the next day.
  const std::string document = book.Document(sys_days{1999y / December / 31} + 23h + 59min + 59s);
  EXPECT_NE(document.find("\r\n  <Created>1999-12-31T23:59Z</Created>\r\n"), std::string::npos);
}

TEST(XmlSpreadSheetDocument, ANewSheetHasRowOneWithOneEmptyText) {
  TWorkBook book;
  book.AddWorksheet("Empty");
  // A new sheet already has row 1 with cell 1 holding an empty String, so both expanded counts are
  // 1 before anything is added.
  const std::string document = book.Document(kCreated);
  const std::string table = JoinLines({
      R"(  <Table ss:ExpandedColumnCount="1" ss:ExpandedRowCount="1" x:FullColumns="1" x:FullRows="1" ss:DefaultColumnWidth="54" ss:DefaultRowHeight="17">)",
      R"(   <Row ss:Index="1" ss:Height="17">)",
      R"(    <Cell ss:Index="1">)",
      R"(     <Data ss:Type="String"></Data>)",
      R"(</Cell>)",
      R"(   </Row>)",
      R"(  </Table>)",
  });
  EXPECT_NE(document.find(table), std::string::npos) << document;
}

// Texts that would break the document, stored raw everywhere the writer puts a
// text, still give a well-formed document that reads back as stored.
TEST(XmlSpreadSheetDocument, RawTextsStillGiveAWellFormedDocument) {
  // The text holds an ampersand, angle brackets, a double quote, a CDATA end, a tab and a line
  // feed. Each of these would need escaping in some place the writer puts text.
  const std::string hostile = "R&D <1> \"q\" ]]> tab\tline\nend";
  TWorkBook book;
  TStyle& style = book.AddStyle(hostile, hostile);
  style.Font.FontName = hostile;
  style.Interior.Color = hostile;
  TWorksheet& sheet = book.AddWorksheet(hostile);
  sheet.PageSetup().HeaderData = hostile;
  sheet.Table.getColumn(1).Style = hostile;
  TCell& cell = sheet.getCell(1, 1);
  cell.setText(hostile);
  cell.StyleID = hostile;
  cell.Formula = hostile;
  cell.HRef = hostile;

  const std::string document = book.Document(kCreated);
  pugi::xml_document xml;
  // load_buffer reports the first point where the XML is not well formed; that offset is printed
  // when it fails.
  const pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
  ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset;

  const pugi::xml_node workbook = xml.child("Workbook");
  const pugi::xml_node styleNode = workbook.child("Styles").child("Style");
  EXPECT_EQ(styleNode.attribute("ss:ID").value(), hostile);
  EXPECT_EQ(styleNode.attribute("ss:Name").value(), hostile);
  EXPECT_EQ(styleNode.child("Font").attribute("ss:FontName").value(), hostile);
  EXPECT_EQ(styleNode.child("Interior").attribute("ss:Color").value(), hostile);
  const pugi::xml_node sheetNode = workbook.child("Worksheet");
  EXPECT_EQ(sheetNode.attribute("ss:Name").value(), sheet.Name());  // "]" has a look-alike there
  EXPECT_EQ(sheetNode.child("WorksheetOptions").child("PageSetup").child("Header").attribute("x:Data").value(),
            hostile);
  const pugi::xml_node table = sheetNode.child("Table");
  EXPECT_EQ(table.child("Column").attribute("ss:StyleID").value(), hostile);
  const pugi::xml_node cellNode = table.child("Row").child("Cell");
  for (const char* attribute : {"ss:StyleID", "ss:Formula", "ss:HRef"}) {
    SCOPED_TRACE(attribute);
    EXPECT_EQ(cellNode.attribute(attribute).value(), hostile);
  }
  // The parser decodes the references back, so equality means every escape round-trips to the
  // stored text.
  EXPECT_EQ(std::string(cellNode.child("Data").text().get()), hostile);
  // The raw line feed is a line break, so the row is two lines high.
  EXPECT_EQ(table.child("Row").attribute("ss:Height").as_int(), 34);
}

// --- text in XML form ---------------------------------------------------------

TEST(XmlText, SafeTextKeepsValidTextAndRepairsTheRest) {
  // Each case gives the stored text, then its form as element content, then its form as an
  // attribute value.
  struct Case {
    std::string_view stored;
    std::string_view content;
    std::string_view attribute;
  };
  // Five kinds of input are covered. Valid named references and decimal or lowercase-hex
  // references to allowed characters are kept. References that are unknown, zero, surrogate,
  // uppercase-X, empty or unterminated get their "&" escaped. In content, ">" is escaped only as
  // part of "]]>", and quotes are left alone; in attributes, "\"" becomes &quot;. Tab, LF and CR
  // become numeric references. Disallowed control characters and invalid UTF-8 bytes become
  // U+FFFD.
  const Case cases[] = {
      {"الفسحة", "الفسحة", "الفسحة"},
      {"a &amp; b &lt;&gt;&quot;&apos;", "a &amp; b &lt;&gt;&quot;&apos;", "a &amp; b &lt;&gt;&quot;&apos;"},
      {"x&#10;y&#x41;&#1575;", "x&#10;y&#x41;&#1575;", "x&#10;y&#x41;&#1575;"},
      {"R&D", "R&amp;D", "R&amp;D"},
      {"&nbsp; &#0; &#xD800; &#X41; &#; &#10", "&amp;nbsp; &amp;#0; &amp;#xD800; &amp;#X41; &amp;#; &amp;#10",
       "&amp;nbsp; &amp;#0; &amp;#xD800; &amp;#X41; &amp;#; &amp;#10"},
      {"<b> \"q\" 'a'", "&lt;b> \"q\" 'a'", "&lt;b> &quot;q&quot; 'a'"},
      {"]]> ]>", "]]&gt; ]>", "]]> ]>"},
      {"1\t2\n3\r", "1&#9;2&#10;3&#13;", "1&#9;2&#10;3&#13;"},
      {"bell\x07 bad\xFF end\xD8", "bell\uFFFD bad\uFFFD end\uFFFD", "bell\uFFFD bad\uFFFD end\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(XmlSafeText(c.stored, XmlTextPlace::content), c.content);
    EXPECT_EQ(XmlSafeText(c.stored, XmlTextPlace::attribute), c.attribute);
  }
}

TEST(XmlText, EscapeTurnsPlainTextIntoXmlText) {
  // Unlike XmlSafeText, XmlEscape escapes every "&", even one that begins an entity, so "&amp;"
  // becomes "&amp;amp;". A raw newline becomes &#10;.
  EXPECT_EQ(XmlEscape("Ali & Sons <\"Co\"> &amp;\nمعلم"), "Ali &amp; Sons &lt;&quot;Co&quot;&gt; &amp;amp;&#10;معلم");
  // Escaped text is what the writer writes unchanged.
  const std::string escaped = XmlEscape("a<b & \"c\" ]]>\n");
  // XmlEscape's output is left unchanged by XmlSafeText, so escaping and then writing does not
  // escape twice.
  EXPECT_EQ(XmlSafeText(escaped, XmlTextPlace::attribute), escaped);
}

TEST(XmlText, NumOfLinesCountsLineBreaks) {
  // The count is 1 plus each "&#10;" reference or raw "\n": "&#10;&#10;" gives 3, and empty text
  // still counts as one line. "&#10b" without its semicolon and "&#100;" are not breaks.
  const std::pair<std::string_view, int> cases[] = {
      {"", 1}, {"one", 1}, {"a&#10;b&#10;c", 3}, {"a\nb", 2}, {"&#10;&#10;", 3}, {"a&#10b &#100;", 1},
  };
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(text);
    TData data;
    data.DataValue = text;
    EXPECT_EQ(data.NumOfLines(), lines);
  }
}

// --- sorted lists and merged cells --------------------------------------------

TEST(XmlSpreadSheetTable, FindOrCreateKeepsRowsColumnsAndCellsSorted) {
  TWorksheet sheet("s");
  TTable& table = sheet.Table;
  // The reference is kept so that a repeated getRow(5) can be shown to return the same row rather
  // than a new one.
  TRow& five = table.getRow(5);
  table.getRow(2);
  table.getRow(9);
  EXPECT_EQ(&table.getRow(5), &five);
  // Row 1 comes with every new sheet, and the rest are sorted whatever order they were created in.
  EXPECT_EQ(RowIndexes(table), (std::vector<int>{1, 2, 5, 9}));

  TColumn& four = table.getColumn(4);
  table.getColumn(7);
  table.getColumn(1);
  EXPECT_EQ(&table.getColumn(4), &four);
  // Unlike rows, a new table has no columns, so only the three requested exist.
  ASSERT_EQ(table.Columns().size(), 3u);
  EXPECT_EQ(table.Columns()[0]->Index(), 1);
  EXPECT_EQ(table.Columns()[2]->Index(), 7);

  TCell& six = five.getCell(6);
  five.getCell(2);
  five.getCell(8);
  five.getCell(3);
  EXPECT_EQ(&five.getCell(6), &six);
  EXPECT_EQ(CellIndexes(five), (std::vector<int>{2, 3, 6, 8}));
}

TEST(XmlSpreadSheetTable, ACellInsideAMergedSpanIsTheMergedCell) {
  TWorksheet sheet("s");
  TRow& row = sheet.Table.getRow(2);
  // MergeAcross 2 from column 3 covers columns 3 to 5. Lookups inside that span return the merged
  // cell instead of creating one. Column 6 is outside the span, so getCell creates a new cell
  // there.
  TCell& merged = row.getCell(3);
  merged.setText("merged");
  merged.MergeAcross = 2;
  EXPECT_EQ(&row.getCell(4), &merged);
  EXPECT_EQ(&sheet.getCell(2, 5), &merged);
  sheet.getCell(2, 5).setText("over");
  EXPECT_EQ(merged.Text(), "over");
  EXPECT_NE(&row.getCell(6), &merged);
  EXPECT_EQ(CellIndexes(row), (std::vector<int>{3, 6}));
}

TEST(XmlSpreadSheetTable, IndexesBelowOneAreProgrammingErrors) {
  TWorksheet sheet("s");
  // Each index below 1 raises TInternalError with a message naming the method.
  EXPECT_EQ(InternalErrorOf([&] { sheet.Table.getRow(1).getCell(0); }), "P_error: cell index < 1 in TRow.GetCell.");
  EXPECT_EQ(InternalErrorOf([&] { sheet.Table.getRow(-1); }), "P_error: row index < 1 in TTable.GetRow.");
  EXPECT_EQ(InternalErrorOf([&] { sheet.Table.getColumn(0); }), "P_error: column index < 1 in TTable.GetColumn.");
}

TEST(XmlSpreadSheetTable, ExpandedCountsCoverCellsMergesAndColumns) {
  // The expanded counts are the furthest column and row that anything reaches. For columns that is
  // a cell's index plus its MergeAcross, or a column's index plus its Span. For rows it is a row's
  // index plus any cell's MergeDown. Each is at least 1.
  struct Case {
    const char* name;
    void (*build)(TWorksheet&);
    int columns;
    int rows;
  };
  const Case cases[] = {
      {"new sheet", [](TWorksheet&) {}, 1, 1},
      {"cells",
       [](TWorksheet& s) {
         s.getCell(4, 3);
         s.getCell(2, 6);
       },
       6, 4},
      {"merge across", [](TWorksheet& s) { TRange(s).Fill(2, 2, 2, 9, "t", TStyle("x", ""), ""); }, 9, 2},
      {"merge down creates its rows", [](TWorksheet& s) { TRange(s).Fill(3, 1, 5, 1, "t", TStyle("x", ""), ""); }, 1,
       5},
      {"merge down set by hand", [](TWorksheet& s) { s.getCell(2, 1).MergeDown = 4; }, 1, 6},
      {"column span", [](TWorksheet& s) { s.Table.getColumn(2).Span = 5; }, 7, 1},
      {"a row without cells", [](TWorksheet& s) { s.Table.getRow(8); }, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWorksheet sheet("s");
    c.build(sheet);
    EXPECT_EQ(sheet.Table.ExpandedColumnCount(), c.columns);
    EXPECT_EQ(sheet.Table.ExpandedRowCount(), c.rows);
  }
}

TEST(XmlSpreadSheetTable, RowHeightFollowsTheTallestCell) {
  TWorksheet sheet("s");
  sheet.getCell(2, 1).setText("one");
  sheet.getCell(2, 2).setText("a&#10;b&#10;c");
  // MaxNumOfLines takes the largest NumOfLines among the row's cells: 3 here. A row with no cells
  // gives 0.
  EXPECT_EQ(sheet.Table.getRow(2).MaxNumOfLines(), 3);
  EXPECT_EQ(sheet.Table.getRow(3).MaxNumOfLines(), 0);

  TWorkBook book;
  book.AddWorksheet("s").getCell(1, 1).setText("a&#10;b&#10;c");
  // Three lines at 17 each gives a height of 51.
  EXPECT_NE(book.Document(kCreated).find(R"(<Row ss:Index="1" ss:Height="51">)"), std::string::npos);
}

// --- ranges -------------------------------------------------------------------

class XmlSpreadSheetRange : public ::testing::Test {
 protected:
  TWorksheet sheet{"s"};
  TRange range{sheet};
  // The style is never added to a workbook; Fill only copies its Id "sGrid" into the cell.
  TStyle grid{"sGrid", ""};
};

TEST_F(XmlSpreadSheetRange, FillMergesAndStylesOnlyTheCornerCell) {
  // The corners are normalised to rows 3 to 5 and columns 2 to 4, which gives MergeAcross 2 and
  // MergeDown 2 on the cell at (3,2). Rows 4 and 5 are created with no cells.
  range.Fill(5, 4, 3, 2, "day", grid, "#'x'!A1");  // corners in any order
  EXPECT_EQ(RowIndexes(sheet.Table), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_TRUE(sheet.Table.getRow(4).Cells().empty());
  TRow& first = sheet.Table.getRow(3);
  ASSERT_EQ(CellIndexes(first), (std::vector<int>{2}));
  const TCell& merged = *first.Cells()[0];
  EXPECT_EQ(merged.MergeAcross, 2);
  EXPECT_EQ(merged.MergeDown, 2);
  EXPECT_EQ(merged.Text(), "day");
  EXPECT_EQ(merged.Data.DataType, "String");
  EXPECT_EQ(merged.StyleID, "sGrid");
  EXPECT_EQ(merged.HRef, "#'x'!A1");
}

TEST_F(XmlSpreadSheetRange, MergeRemovesTheCellsItHides) {
  sheet.getCell(2, 1).setText("left of the range");
  sheet.getCell(2, 3).setText("under");
  sheet.getCell(3, 2).setText("under too");
  sheet.getCell(3, 5).setText("right of the range");
  // The range covers rows 2 to 3 and columns 2 to 4. The cells under it at (2,3) and (3,2) are
  // deleted. The cells beside it at columns 1 and 5 stay.
  range.Fill(2, 2, 3, 4, "merged", grid, "");
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(2)), (std::vector<int>{1, 2}));
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(3)), (std::vector<int>{5}));
  EXPECT_EQ(sheet.getCell(2, 1).Text(), "left of the range");
  EXPECT_EQ(sheet.getCell(2, 2).Text(), "merged");
}

TEST_F(XmlSpreadSheetRange, MergingAgainAtTheSameCornerReshapesTheCell) {
  range.Fill(2, 2, 4, 2, "free", grid, "");
  // A second Fill at the same corner replaces the text and shrinks MergeDown from 2 to 1; no
  // second cell is created.
  range.Fill(2, 2, 3, 2, "duty", grid, "");
  const TCell& cell = sheet.getCell(2, 2);
  EXPECT_EQ(cell.Text(), "duty");
  EXPECT_EQ(cell.MergeDown, 1);
}

TEST_F(XmlSpreadSheetRange, MergeFromInsideAMergedCellIsAProgrammingError) {
  range.Fill(1, 1, 1, 5, "title", grid, "");
  // The range starts at (1,3), which lies inside the title spanning columns 1 to 5, so Fill throws
  // and the title keeps MergeAcross 4.
  EXPECT_EQ(InternalErrorOf([&] { range.Fill(1, 3, 1, 4, "t", grid, ""); }),
            "P_error: the range starts inside a merged cell in TRange.Merge.");
  EXPECT_EQ(sheet.getCell(1, 1).MergeAcross, 4);
}

TEST_F(XmlSpreadSheetRange, SettersChangeExistingCellsOnly) {
  sheet.getCell(2, 2).setText("in");
  sheet.getCell(2, 6).setText("out");
  // The selection covers rows 2 to 7 and columns 1 to 4. Setters create nothing: no rows 3 to 7
  // appear, and cell (2,6) lies outside the columns, so it keeps the defaults ("Default" style,
  // empty link).
  range.select(2, 1, 7, 4);
  range.SetText("new");
  range.setStyleID("sGrid");
  range.setHRef("#'y'!B2");
  EXPECT_EQ(RowIndexes(sheet.Table), (std::vector<int>{1, 2}));
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(2)), (std::vector<int>{2, 6}));
  const TCell& in = sheet.getCell(2, 2);
  EXPECT_EQ(in.Text(), "new");
  EXPECT_EQ(in.StyleID, "sGrid");
  EXPECT_EQ(in.HRef, "#'y'!B2");
  const TCell& out = sheet.getCell(2, 6);
  EXPECT_EQ(out.Text(), "out");
  EXPECT_EQ(out.StyleID, "Default");
  EXPECT_EQ(out.HRef, "");
}

TEST_F(XmlSpreadSheetRange, IncludeEmptyCellsFillsAllButMergedAreas) {
  // The merged corner at (2,2) covers (2,3), (3,2) and (3,3).
  range.Fill(2, 2, 3, 3, "merged", grid, "");
  range.select(2, 1, 4, 3);
  // Creates every missing cell in the selection except positions covered by a merged cell. That
  // leaves rows 2 and 3 with only column 1 added, and row 4 with all three columns.
  range.IncludeEmptyCells();
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(2)), (std::vector<int>{1, 2}));
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(3)), (std::vector<int>{1}));
  EXPECT_EQ(CellIndexes(sheet.Table.getRow(4)), (std::vector<int>{1, 2, 3}));
}

// --- cells and styles ---------------------------------------------------------

TEST(XmlSpreadSheetCell, TextAndNumberSetTheDataType) {
  TCell cell(1);
  // A new cell has the "Default" style and no data type; the setters set the type to "Number" or
  // "String".
  EXPECT_EQ(cell.StyleID, "Default");
  EXPECT_EQ(cell.Data.DataType, "");
  cell.setNumber(-42);
  EXPECT_EQ(cell.Data.DataType, "Number");
  EXPECT_EQ(cell.Text(), "-42");
  EXPECT_EQ(cell.Number(), -42);
  cell.setText("17");
  EXPECT_EQ(cell.Data.DataType, "String");
  // Number() parses the text as a whole number whatever the data type, so a String "17" gives 17,
  // while "17a" throws.
  EXPECT_EQ(cell.Number(), 17);
  cell.setText("17a");
  EXPECT_EQ(InternalErrorOf([&] { (void)cell.Number(); }), "P_error: the cell holds no whole number in TCell.Number.");
}

TEST(XmlSpreadSheetStyle, CopyFromTakesEverythingAndAppendsBorders) {
  TStyle source("a", "A");
  source.Alignment = {enumHorizontal::hLeft, enumVertical::vBottom};
  source.AddBorders(enumBorderLineStyle::continuous, 3);
  source.Font.FontName = "Amiri";
  source.Font.Size = 11;
  source.Interior.clear();

  TStyle copy("b", "B");
  copy.AddBorders(enumBorderLineStyle::continuous, 1);
  // Alignment, font and interior are taken from the source, Id and Name are kept, and borders are
  // appended after the existing ones. That gives four of weight 1 and then four of weight 3.
  copy.copyFrom(source);
  EXPECT_EQ(copy.Id, "b");
  EXPECT_EQ(copy.Name, "B");
  EXPECT_EQ(copy.Alignment.Horizontal, enumHorizontal::hLeft);
  EXPECT_EQ(copy.Alignment.Vertical, enumVertical::vBottom);
  EXPECT_EQ(copy.Font.FontName, "Amiri");
  EXPECT_EQ(copy.Font.Size, 11);
  EXPECT_EQ(copy.Interior.Color, "");
  EXPECT_EQ(copy.Interior.Pattern, "");
  ASSERT_EQ(copy.Borders.size(), 8u);
  const enumBorderPosition order[] = {enumBorderPosition::left, enumBorderPosition::top, enumBorderPosition::right,
                                      enumBorderPosition::bottom};
  for (size_t i = 0; i < copy.Borders.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copy.Borders[i].Position, order[i % 4]);
    EXPECT_EQ(copy.Borders[i].Weight, i < 4 ? 1 : 3);
  }

  // A self-copy appends the four borders that were there when it began, once, so 4 becomes 8 and
  // does not keep growing.
  source.copyFrom(source);  // its own borders, appended once
  EXPECT_EQ(source.Borders.size(), 8u);
}

// --- workbook lists -----------------------------------------------------------

TEST(XmlSpreadSheetWorkbook, SheetsAndStylesInListOrder) {
  TWorkBook book;
  TStyle& first = book.AddStyle("s1", "");
  book.AddStyle("s2", "");
  EXPECT_EQ(book.StyleCount(), 2);
  EXPECT_EQ(&book.getStyle(0), &first);
  EXPECT_EQ(book.getStyle(1).Id, "s2");

  book.AddWorksheet("b");
  book.AddWorksheet("d");
  // InsertWorksheet(i) places the sheet before index i. An index equal to the count appends, so 4
  // with four sheets puts "e" last.
  book.InsertWorksheet(0, "a");
  book.InsertWorksheet(2, "c");
  book.InsertWorksheet(4, "e");
  std::vector<std::string> names;
  for (int i = 0; i < book.WorksheetCount(); ++i) names.push_back(book.getWorksheet(i).Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(XmlSpreadSheetWorkbook, IndexesOutOfRangeAreReported) {
  TWorkBook book;
  book.AddStyle("s", "");
  book.AddWorksheet("w");
  EXPECT_EQ(InternalErrorOf([&] { book.getStyle(1); }), "Style index=1 out of range");
  EXPECT_EQ(InternalErrorOf([&] { book.getStyle(-1); }), "Style index=-1 out of range");
  EXPECT_EQ(InternalErrorOf([&] { book.getWorksheet(1); }), "WorksheetIndex=1 out of range");
  EXPECT_EQ(InternalErrorOf([&] { book.getWorksheet(-2); }), "WorksheetIndex=-2 out of range");
  // Inserting at 2 with one sheet is past the end and throws; the failed insert leaves the count
  // at 1.
  EXPECT_EQ(InternalErrorOf([&] { book.InsertWorksheet(2, "x"); }), "WorksheetIndex=2 out of range");
  EXPECT_EQ(book.WorksheetCount(), 1);
}

TEST(XmlSpreadSheetWorkbook, SheetNamesGetLookAlikesForForbiddenCharacters) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"7/A: Sun", "7\u2044A\uFE55 Sun"},
      {"a\\b?c*d[e]f", "a\uFF3Cb\uFF1Fc\u2217d\uFF3Be\uFF3Df"},
      {"//", "\u2044\u2044"},
      {"جداول الشعب", "جداول الشعب"},
      {"a name far longer than the thirty-one characters a sheet may show",
       "a name far longer than the thirty-one characters a sheet may show"},
  };
  for (const auto& [given, stored] : cases) {
    SCOPED_TRACE(given);
    EXPECT_EQ(TWorksheet(given).Name(), stored);
  }
}

TEST(XmlSpreadSheetWorkbook, SheetsAreFoundByNameIgnoringCase) {
  // The two names differ only in case; a lookup returns the first sheet added.
  TWorkBook book;
  TWorksheet& upper = book.AddWorksheet("Grade 7/A");
  book.AddWorksheet("grade 7/a");
  TWorksheet& arabic = book.AddWorksheet("الصف السابع");
  // The lookup matches even though the stored name has a look-alike for "/", so the name searched
  // for is converted the same way before the case-ignoring comparison.
  EXPECT_EQ(book.getWorksheetByName("GRADE 7/A"), &upper);
  EXPECT_EQ(book.getWorksheetByName(upper.Name()), &upper);
  EXPECT_EQ(book.getWorksheetByName("الصف السابع"), &arabic);
  // There is no prefix matching: "Grade 7" finds nothing.
  EXPECT_EQ(book.getWorksheetByName("Grade 7"), nullptr);
}

}  // namespace
}  // namespace vantorel
