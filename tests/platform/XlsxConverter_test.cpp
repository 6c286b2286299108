/*
 * Tests the conversion of an XML spreadsheet workbook into an .xlsx package. Each test builds or
 * writes the input, calls ConvertToXlsx, unpacks the result with the unzip tool and reads its XML
 * parts back through pugixml. XlsxPackage caches each part after its first load and follows the
 * package's own links: from the workbook's sheet order to a relationship to a worksheet part, from
 * a cell's style index to a cell format and then to a font, fill and border, and from a string
 * cell to a shared string. The fixture keeps the input, the output and the unpacked parts in one
 * test folder and removes that folder afterwards. The cases cover content carried over, names and
 * texts the format limits, input from other writers, hostile input, bad input or target that must
 * leave an earlier workbook untouched, and a target reached through links.
 */
#include "platform/XlsxConverter.h"

#include "reports/XmlSpreadSheet.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// An .xlsx unpacked with the `unzip` tool, its parts read back as XML.
class XlsxPackage {
 public:
  // The paths go inside single quotes for the shell, -o lets a later unpack overwrite files in the
  // same folder without asking, and -q keeps the tool quiet; Unpacked records only whether the
  // tool exited with 0.
  XlsxPackage(const fs::path& xlsx, const fs::path& folder) : fFolder(folder) {
    const std::string command = "unzip -q -o '" + xlsx.string() + "' -d '" + folder.string() + "'";
    fUnpacked = std::system(command.c_str()) == 0;
  }

  bool Unpacked() const { return fUnpacked; }

  // Parts load on first request and stay in fParts under their path inside the package. A part
  // that failed to load has no document element, so it is tried again on the next request, each
  // failure is reported as a test failure, and the node returned is empty.
  pugi::xml_node Part(const std::string& name) {
    auto& document = fParts[name];
    if (!document.document_element()) {
      const pugi::xml_parse_result result = document.load_file((fFolder / name).c_str());
      EXPECT_TRUE(result) << name << ": " << result.description();
    }
    return document.document_element();
  }

  // Names come in the order the workbook part lists its sheet elements.
  std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    for (pugi::xml_node sheet : Part("xl/workbook.xml").child("sheets").children("sheet"))
      names.push_back(sheet.attribute("name").value());
    return names;
  }

  // The sheet at a 0-based position of the workbook, found through its relationship.
  pugi::xml_node Sheet(size_t position) {
    // std::next here is given no bound, so position must be below the sheet count. The sheet
    // element names its part only by a relationship id, and the Target found for it is read
    // relative to the xl folder: a target of worksheets/sheet1.xml gives xl/worksheets/sheet1.xml.
    const auto sheets = Part("xl/workbook.xml").child("sheets").children("sheet");
    const auto sheet = std::next(sheets.begin(), static_cast<std::ptrdiff_t>(position));
    const std::string id = sheet->attribute("r:id").value();
    const pugi::xml_node relation =
        Part("xl/_rels/workbook.xml.rels").find_child_by_attribute("Relationship", "Id", id.c_str());
    return Part("xl/" + std::string(relation.attribute("Target").value()));
  }

  // An XPath query on the r attribute, e.g. "B3"; when the sheet has no such cell the node is
  // empty and every later attribute read on it gives an empty value.
  static pugi::xml_node Cell(pugi::xml_node sheet, const std::string& ref) {
    return sheet.select_node(("sheetData/row/c[@r='" + ref + "']").c_str()).node();
  }

  // The text of a string cell, or the number of a number cell as written.
  std::string Value(pugi::xml_node sheet, const std::string& ref) {
    const pugi::xml_node cell = Cell(sheet, ref);
    // A cell without t="s" (number, truth value, formula) answers with its v element as written.
    // For a shared string, v is a 0-based index into the si list of the shared strings part, and
    // the answer is the t child of that entry.
    if (std::string_view(cell.attribute("t").value()) != "s") return cell.child_value("v");
    const auto strings = Part("xl/sharedStrings.xml").children("si");
    return std::next(strings.begin(), cell.child("v").text().as_int())->child_value("t");
  }

  // The cell format (xf) of a cell, and the font, fill and border it names.
  pugi::xml_node Format(pugi::xml_node sheet, const std::string& ref) {
    // The s attribute is a 0-based index into cellXfs, and a cell without it reads as 0, the first
    // format; Font, Fill and Border follow the format's ids into their own lists in the same way.
    return Nth(Part("xl/styles.xml").child("cellXfs"), Cell(sheet, ref).attribute("s").as_int());
  }
  pugi::xml_node Font(pugi::xml_node xf) {
    return Nth(Part("xl/styles.xml").child("fonts"), xf.attribute("fontId").as_int());
  }
  pugi::xml_node Fill(pugi::xml_node xf) {
    return Nth(Part("xl/styles.xml").child("fills"), xf.attribute("fillId").as_int());
  }
  pugi::xml_node Border(pugi::xml_node xf) {
    return Nth(Part("xl/styles.xml").child("borders"), xf.attribute("borderId").as_int());
  }

 private:
  // The walk stops at an empty node, so an index past the end yields an empty node, and an index
  // of 0 or less yields the first child.
  static pugi::xml_node Nth(pugi::xml_node list, int index) {
    auto child = list.first_child();
    for (int i = 0; i < index && child; ++i) child = child.next_sibling();
    return child;
  }

  fs::path fFolder;
  bool fUnpacked = false;
  // A std::map keeps each xml_document at a fixed address while further parts are added.
  std::map<std::string, pugi::xml_document> fParts;
};

// Each mergeCell ref, such as "A1:K1"; a set lets the tests compare merges without regard to their
// order.
std::set<std::string> MergedRanges(pugi::xml_node sheet) {
  std::set<std::string> ranges;
  for (pugi::xml_node merge : sheet.child("mergeCells").children("mergeCell"))
    ranges.insert(merge.attribute("ref").value());
  return ranges;
}

// A column's width as the spreadsheet program draws it, in pixels: the stored width
// counts characters of 7 pixels, the cell's padding included.
long ColumnPixels(pugi::xml_node sheet, int column) {
  // The first col element whose min..max span holds the 1-based column gives the answer, and -1
  // means no col element covers it. Worked example: a stored width of 10 gives (2560 + 18) / 256 =
  // 10.0703, times 7 is 70.49, floored to 70 pixels.
  for (pugi::xml_node col : sheet.child("cols").children("col"))
    if (col.attribute("min").as_int() <= column && column <= col.attribute("max").as_int())
      return std::lround(std::floor((256 * col.attribute("width").as_double() + 18) / 256 * 7));
  return -1;
}

class XlsxConverterTest : public ::testing::Test {
 protected:
  XlsxConverterTest() { fs::create_directories(fDir); }
  // The error_code overload keeps a failed cleanup from throwing out of the destructor.
  ~XlsxConverterTest() override {
    std::error_code ec;
    fs::remove_all(fDir, ec);
  }

  // Saves the workbook, converts it and unpacks the result.
  XlsxPackage Convert(const TWorkBook& book) {
    // save writes the workbook as an XML spreadsheet into fXml. EXPECT rather than ASSERT lets the
    // test go on and report every later mismatch. The result is always unpacked into the same
    // "unpacked" folder, so a second call would unpack over the first one's files.
    book.save(fXml);
    std::string error;
    EXPECT_TRUE(ConvertToXlsx(fXml, fXlsx, &error)) << error;
    XlsxPackage package(fXlsx, fDir / "unpacked");
    EXPECT_TRUE(package.Unpacked());
    return package;
  }

  const fs::path fDir = UniqueTestFolder();
  const fs::path fXml = fDir / "VantorelResult.xml";
  const fs::path fXlsx = fDir / "VantorelResult.xlsx";
};

// Two sheets in the timetable workbook's manner: contents with a link to a
// timetable whose name holds a character that sheet names may not contain.
TEST_F(XlsxConverterTest, CarriesSheetsCellsStylesMergesLinksAndSizesOver) {
  TWorkBook book;
  book.AddStyle("Default", "Normal").Interior.clear();
  TStyle& title = book.AddStyle("sTitle", "TitleStyle");
  title.Alignment.Horizontal = enumHorizontal::hRight;
  title.Interior.Color = "#8EA9DB";
  TStyle& grid = book.AddStyle("sGrid", "");
  // A continuous border of weight 2 is expected back as the "medium" style on all four sides of
  // B3.
  grid.AddBorders(enumBorderLineStyle::continuous, 2);
  grid.Interior.Color = "#B4C6E7";
  grid.Font.Color = "#C00000";

  TWorksheet& contents = book.AddWorksheet("المحتويات");
  // A slash cannot stay in an .xlsx sheet name; the expectations read it back as U+2044, the
  // fraction slash, both in the tab name and in the link that points to this sheet.
  TWorksheet& plan = book.AddWorksheet("جدول 7/أ");
  // Fill's arguments run first row, first column, last row, last column, text, style and link
  // target, and an area of more than one cell comes out merged: row 1 from column 1 to 11 is
  // A1:K1, and rows 3 to 5 of column 1 are A3:A5.
  TRange(contents).Fill(1, 1, 1, 11, "المحتويات", title, "");
  // A target starting with # points into the workbook, so it is expected as a location attribute
  // with no relationship id.
  TRange(contents).Fill(4, 1, 4, 11, "1" + plan.Name(), title, "#'" + plan.Name() + "'!A1");
  // The header is given in escaped form and must read back in the package with a single ampersand,
  // where &R places the text in the right-hand section.
  plan.PageSetup().HeaderData = "&amp;RVantorel 0123";
  // Widths are in points: 87 points are 87 × 4/3 = 116 pixels and 42 points are 56 pixels, the
  // figures ColumnPixels must read back.
  plan.Table.getColumn(2).Width = 87;
  plan.Table.getColumn(3).Width = 42;
  TRange(plan).Fill(1, 1, 1, 4, "جدول الحصص", title, "");
  TRange(plan).Fill(3, 1, 5, 1, "الأحد", grid, "");
  TCell& lesson = plan.getCell(3, 2);
  // The &#10; reference comes back as a line break; B3 is then expected to wrap, and row 3 to take
  // two lines of height.
  lesson.setText("رياضيات&#10;أحمد");
  lesson.StyleID = "sGrid";
  plan.getCell(3, 3).setNumber(5);
  TCell& twice = plan.getCell(3, 5);
  // In R1C1 form, RC[-2] in row 3, column 5 means the same row two columns to the left, column 3,
  // so the expected A1 formula is C3*2, stored without the leading equals sign; setNumber(10)
  // gives the cached result read back as the cell's value.
  twice.Formula = "=RC[-2]*2";
  twice.setNumber(10);

  XlsxPackage xlsx = Convert(book);
  EXPECT_EQ(xlsx.SheetNames(), (std::vector<std::string>{"المحتويات", "جدول 7\u2044أ"}));

  const pugi::xml_node first = xlsx.Sheet(0);
  const pugi::xml_node second = xlsx.Sheet(1);
  // Neither sheet sets a direction, so right to left is what a TWorkBook gives by default, which
  // the LeftToRight test checks from the other side.
  for (pugi::xml_node sheet : {first, second})
    EXPECT_STREQ(sheet.child("sheetViews").child("sheetView").attribute("rightToLeft").value(), "1");

  EXPECT_EQ(MergedRanges(first), (std::set<std::string>{"A1:K1", "A4:K4"}));
  EXPECT_EQ(MergedRanges(second), (std::set<std::string>{"A1:D1", "A3:A5"}));
  const pugi::xml_node link = first.child("hyperlinks").child("hyperlink");
  EXPECT_STREQ(link.attribute("ref").value(), "A4");
  EXPECT_STREQ(link.attribute("location").value(), "'جدول 7\u2044أ'!A1");
  EXPECT_FALSE(link.attribute("r:id")) << "an internal link needs no relationship";
  // The text of A4 was built from plan.Name(), and it reads back with the fraction slash as well.
  EXPECT_EQ(xlsx.Value(first, "A4"), "1جدول 7\u2044أ");

  EXPECT_EQ(xlsx.Value(second, "A3"), "الأحد");
  EXPECT_EQ(xlsx.Value(second, "B3"), "رياضيات\nأحمد");
  EXPECT_EQ(xlsx.Value(second, "C3"), "5");
  // A number cell has no t attribute; a string cell carries t="s".
  EXPECT_FALSE(XlsxPackage::Cell(second, "C3").attribute("t")) << "a number stays a number";
  EXPECT_STREQ(XlsxPackage::Cell(second, "E3").child_value("f"), "C3*2");
  EXPECT_EQ(xlsx.Value(second, "E3"), "10");

  // Widths in points come out as the same pixels (4/3 of the points); the table's
  // default of 54 points covers every column without a width of its own.
  EXPECT_EQ(ColumnPixels(second, 2), 116);
  EXPECT_EQ(ColumnPixels(second, 3), 56);
  // Columns 1, 4 and 200 have no width of their own, and the table default of 54 points is 72
  // pixels, so some col element must cover column 200, far past the last used column.
  for (const int column : {1, 4, 200}) EXPECT_EQ(ColumnPixels(second, column), 72) << column;
  // Two lines of 17 points; row 4, under the merged cell only, has no line, and a
  // row of no height is a hidden row.
  const pugi::xml_node row3 = second.select_node("sheetData/row[@r='3']").node();
  // Row 3 holds the two-line text of B3, so its height is 2 × 17 = 34 points, marked custom.
  EXPECT_STREQ(row3.attribute("ht").value(), "34");
  EXPECT_STREQ(row3.attribute("customHeight").value(), "1");
  EXPECT_STREQ(second.select_node("sheetData/row[@r='4']").node().attribute("hidden").value(), "1");
  EXPECT_STREQ(second.child("sheetFormatPr").attribute("defaultRowHeight").value(), "17");

  // B3 uses sGrid, so its format is followed into styles.xml for font, fill, borders and
  // alignment.
  const pugi::xml_node lessonFormat = xlsx.Format(second, "B3");
  const pugi::xml_node font = xlsx.Font(lessonFormat);
  EXPECT_STREQ(font.child("name").attribute("val").value(), "Arial");
  EXPECT_STREQ(font.child("sz").attribute("val").value(), "14");
  // Colors come back as ARGB: "#C00000" gains an opaque FF alpha in front, giving FFC00000.
  EXPECT_STREQ(font.child("color").attribute("rgb").value(), "FFC00000");
  const pugi::xml_node fill = xlsx.Fill(lessonFormat).child("patternFill");
  EXPECT_STREQ(fill.attribute("patternType").value(), "solid");
  EXPECT_STREQ(fill.child("fgColor").attribute("rgb").value(), "FFB4C6E7");
  for (const char* side : {"left", "right", "top", "bottom"}) {
    SCOPED_TRACE(side);
    EXPECT_STREQ(xlsx.Border(lessonFormat).child(side).attribute("style").value(), "medium");
  }
  const pugi::xml_node alignment = lessonFormat.child("alignment");
  EXPECT_STREQ(alignment.attribute("horizontal").value(), "center");
  EXPECT_STREQ(alignment.attribute("vertical").value(), "center");
  EXPECT_STREQ(alignment.attribute("wrapText").value(), "1") << "a text of two lines shows as two lines";
  // Cells without a style of their own take the workbook's "Default" style.
  EXPECT_STREQ(xlsx.Font(xlsx.Format(second, "C3")).child("name").attribute("val").value(), "Arial");
  EXPECT_STREQ(xlsx.Format(first, "A1").child("alignment").attribute("horizontal").value(), "right");
  EXPECT_STREQ(xlsx.Fill(xlsx.Format(first, "A1")).child("patternFill").child("fgColor").attribute("rgb").value(),
               "FF8EA9DB");

  EXPECT_STREQ(second.child("headerFooter").child_value("oddHeader"), "&RVantorel 0123");
  // A successful conversion must leave no file named after the target with ".partial" appended.
  EXPECT_FALSE(fs::exists(fs::path(fXlsx).concat(".partial")));
}

TEST_F(XlsxConverterTest, ALeftToRightWorkbookStaysLeftToRight) {
  TWorkBook book;
  book.AddStyle("Default", "Normal");
  book.AddWorksheet("Sheet");
  // With LeftToRight set, the sheet view must carry no rightToLeft attribute at all.
  book.LeftToRight = true;
  XlsxPackage xlsx = Convert(book);
  EXPECT_FALSE(xlsx.Sheet(0).child("sheetViews").child("sheetView").attribute("rightToLeft"));
}

// Sheet names longer than an .xlsx allows are shortened, told apart when they then
// clash, and links follow them; quotes may not end a name.
TEST_F(XlsxConverterTest, ShortensLongSheetNamesAndLinksFollowThem) {
  // The limit of 31 is counted in characters, not UTF-8 bytes: common plus one letter is 32
  // characters, so each of the first two names is cut to common itself, and the two clash.
  const std::string common = "جدول الصف الأول المتوسط الشعبة ";  // 31 characters
  TWorkBook book;
  const TStyle& style = book.AddStyle("Default", "Normal");
  TWorksheet& first = book.AddWorksheet(common + "أ");
  TWorksheet& second = book.AddWorksheet(common + "ب");
  // 30 'z' plus "'tail" is 35 characters; cut to 31 it would end in a quote, which is dropped,
  // leaving 30 'z'.
  book.AddWorksheet(std::string(30, 'z') + "'tail");
  // A name made only of quotes is expected to come out as Sheet4.
  book.AddWorksheet("'''");
  // The link is built from second.Name() before conversion, so it must be rewritten to follow the
  // renamed sheet.
  TRange(first).Fill(2, 1, 2, 3, "→", style, "#'" + second.Name() + "'!B2");

  XlsxPackage xlsx = Convert(book);
  // The clash suffix " (2)" takes four characters, so to stay at 31 the name keeps only the first
  // 27 characters of common.
  const std::string shortened = "جدول الصف الأول المتوسط الش (2)";
  EXPECT_EQ(xlsx.SheetNames(), (std::vector<std::string>{common, shortened, std::string(30, 'z'), "Sheet4"}));
  EXPECT_EQ(xlsx.Sheet(0).child("hyperlinks").child("hyperlink").attribute("location").value(),
            "'" + shortened + "'!B2");
}

// Texts the format would misread or refuse: a literal "_x000D_" would read back as a carriage
// return, and a text over 32,767 characters makes the whole workbook unreadable.
TEST_F(XlsxConverterTest, CellTextsReadBackAsWrittenAndLongOnesAreCutWithAnEllipsis) {
  // 40000 characters are over the limit of 32,767 for a cell text; the expected cut keeps 32,766
  // of them and appends one ellipsis character, U+2026, ending at exactly 32,767.
  const std::string longText = std::string(40000, 'a');
  // A bare carriage return is written as _x000D_. A literal _x with four hex digits and an
  // underscore has its leading underscore written as _x005F_, so it reads back as itself. _X0041_,
  // with its upper-case X, and _x12_, with only two digits, are not such sequences and stay as
  // they are.
  const struct {
    std::string text;
    std::string stored;
  } cases[] = {
      {"a\rb", "a_x000D_b"},
      {"a_x000D_b", "a_x005F_x000D_b"},
      {"_x0041_ and _X0041_ and _x12_", "_x005F_x0041_ and _X0041_ and _x12_"},
      {longText, std::string(32766, 'a') + "\u2026"},
  };
  TWorkBook book;
  const TStyle& style = book.AddStyle("Default", "Normal");
  TWorksheet& sheet = book.AddWorksheet("cells");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Each case gets its own row of column A, so case i lands in cell A(i + 1).
    TRange(sheet).Fill(row, 1, row, 1, cases[i].text, style, "");
  }
  XlsxPackage xlsx = Convert(book);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text.substr(0, 40));
    const auto strings = xlsx.Part("xl/sharedStrings.xml").children("si");
    const std::string ref = "A" + std::to_string(i + 1);
    const pugi::xml_node cell = XlsxPackage::Cell(xlsx.Sheet(0), ref);
    // text().get() gives the t element as stored, with XML escapes undone by pugixml but _x
    // sequences left as they are, so the escapes themselves are compared.
    EXPECT_EQ(std::string(std::next(strings.begin(), cell.child("v").text().as_int())->child("t").text().get()),
              cases[i].stored);
  }
}

// What other writers of the format put in: prefixed elements, indexes left out,
// a style inheriting from a parent, bold and underlined fonts, wrapping, a number
// format, truth values, an external link, a comment, a formula, landscape pages,
// frozen rows.
TEST_F(XlsxConverterTest, ReadsWhatOtherWritersOfTheFormatUse) {
  // Every element here carries an ss: or x: prefix instead of a default namespace, and conversion
  // is still expected to succeed.
  WriteFileBytes(fXml, R"xml(<?xml version="1.0"?>
<ss:Workbook xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet" xmlns:x="urn:schemas-microsoft-com:office:excel">
 <ss:Styles>
  <ss:Style ss:ID="Default" ss:Name="Normal"><ss:Font ss:FontName="Tahoma" ss:Size="10"/></ss:Style>
  <ss:Style ss:ID="head">
   <ss:Font ss:Bold="1" ss:Italic="1" ss:Underline="Single"/><ss:Alignment ss:Vertical="Top" ss:WrapText="1"/>
  </ss:Style>
  <ss:Style ss:ID="headFilled" ss:Parent="head">
   <ss:Interior ss:Color="#FFFF00" ss:Pattern="Solid"/>
   <ss:Borders><ss:Border ss:Position="Bottom" ss:LineStyle="Double" ss:Weight="3" ss:Color="#FF0000"/></ss:Borders>
  </ss:Style>
  <ss:Style ss:ID="money"><ss:NumberFormat ss:Format="Fixed"/></ss:Style>
 </ss:Styles>
 <ss:Worksheet ss:Name="Data">
  <ss:Table>
   <ss:Column ss:Width="30" ss:Span="1"/>
   <ss:Column ss:Width="60"/>
   <ss:Row ss:Height="25">
    <ss:Cell ss:MergeAcross="1" ss:StyleID="headFilled"><ss:Data ss:Type="String">Head</ss:Data></ss:Cell>
    <ss:Cell ss:StyleID="money"><ss:Data ss:Type="Number">3.5</ss:Data></ss:Cell>
    <ss:Cell><ss:Data ss:Type="Boolean">1</ss:Data></ss:Cell>
   </ss:Row>
   <ss:Row ss:Index="3">
    <ss:Cell ss:Index="2" ss:HRef="http://example.com/x"><ss:Data ss:Type="String">site</ss:Data></ss:Cell>
    <ss:Cell><ss:Data ss:Type="Number">not a number</ss:Data>
     <ss:Comment ss:Author="Mona"><ss:Data>check this</ss:Data></ss:Comment></ss:Cell>
    <ss:Cell ss:Formula="=SUM(R1C3:R[-2]C)"><ss:Data ss:Type="Number">3.5</ss:Data></ss:Cell>
   </ss:Row>
  </ss:Table>
  <x:WorksheetOptions>
   <x:PageSetup>
    <x:Layout x:Orientation="Landscape"/>
    <x:Footer x:Margin="0.2" x:Data="&amp;CPage &amp;P"/>
    <x:PageMargins x:Bottom="1" x:Left="0.5" x:Right="0.5" x:Top="1"/>
   </x:PageSetup>
   <x:Print><x:PaperSizeIndex>9</x:PaperSizeIndex></x:Print>
   <x:FreezePanes/><x:SplitHorizontal>1</x:SplitHorizontal><x:TopRowBottomPane>1</x:TopRowBottomPane>
  </x:WorksheetOptions>
 </ss:Worksheet>
</ss:Workbook>
)xml");
  std::string error;
  // ASSERT here ends the test at once, since every check below reads the unpacked package.
  ASSERT_TRUE(ConvertToXlsx(fXml, fXlsx, &error)) << error;
  XlsxPackage xlsx(fXlsx, fDir / "unpacked");
  ASSERT_TRUE(xlsx.Unpacked());
  const pugi::xml_node sheet = xlsx.Sheet(0);

  // MergeAcross="1" on the first cell spans A1:B1, so the next cell of row 1 lands in C1 and the
  // one after it in D1.
  EXPECT_EQ(MergedRanges(sheet), std::set<std::string>{"A1:B1"});
  EXPECT_EQ(xlsx.Value(sheet, "A1"), "Head");
  // headFilled names head as its parent, and its own Interior and Border come on top of what head
  // gives.
  const pugi::xml_node head = xlsx.Format(sheet, "A1");
  const pugi::xml_node font = xlsx.Font(head);
  EXPECT_TRUE(font.child("b") && font.child("i")) << "bold and italic from the parent style";
  EXPECT_STREQ(font.child("u").attribute("val").value(), "") << "a single underline is the element alone";
  EXPECT_TRUE(font.child("u"));
  EXPECT_STREQ(font.child("name").attribute("val").value(), "Tahoma") << "the rest from the Default style";
  EXPECT_STREQ(font.child("sz").attribute("val").value(), "10");
  EXPECT_STREQ(head.child("alignment").attribute("vertical").value(), "top");
  EXPECT_STREQ(head.child("alignment").attribute("wrapText").value(), "1");
  // "#FFFF00" is expected as FFFFFF00, with the opaque alpha in front.
  EXPECT_STREQ(xlsx.Fill(head).child("patternFill").child("fgColor").attribute("rgb").value(), "FFFFFF00");
  const pugi::xml_node bottom = xlsx.Border(head).child("bottom");
  // LineStyle Double with Weight 3 maps to the double border style, and its "#FF0000" color gains
  // the FF alpha.
  EXPECT_STREQ(bottom.attribute("style").value(), "double");
  EXPECT_STREQ(bottom.child("color").attribute("rgb").value(), "FFFF0000");

  EXPECT_EQ(xlsx.Value(sheet, "C1"), "3.5");
  // A named format is written as a numFmt entry of its own, so the cell's numFmtId is looked up in
  // numFmts to read its code.
  const std::string numberFormat = xlsx.Format(sheet, "C1").attribute("numFmtId").value();
  EXPECT_STREQ(xlsx.Part("xl/styles.xml")
                   .child("numFmts")
                   .find_child_by_attribute("numFmt", "numFmtId", numberFormat.c_str())
                   .attribute("formatCode")
                   .value(),
               "0.00")
      << "the named format Fixed";
  // Boolean data is stored as a t="b" cell whose value is 1.
  EXPECT_STREQ(XlsxPackage::Cell(sheet, "D1").attribute("t").value(), "b");
  EXPECT_EQ(xlsx.Value(sheet, "D1"), "1");
  // Row Index 3 and cell Index 2 put the link in B3, so the next cell, whose data does not parse
  // as a number, is C3, and the formula cell after it is D3.
  EXPECT_EQ(xlsx.Value(sheet, "C3"), "not a number") << "a number that does not read as one stays visible";
  // The note on C3 goes into xl/comments1.xml, where each author is listed under authors and a
  // comment refers to one by a 0-based authorId.
  const pugi::xml_node comments = xlsx.Part("xl/comments1.xml");
  const pugi::xml_node comment = comments.child("commentList").child("comment");
  EXPECT_STREQ(comment.attribute("ref").value(), "C3");
  EXPECT_STREQ(comment.child("text").child("r").child_value("t"), "check this");
  const auto authors = comments.child("authors").children("author");
  EXPECT_STREQ(std::next(authors.begin(), comment.attribute("authorId").as_int())->child_value(), "Mona");
  // R1C3 is absolute, giving $C$1; R[-2]C from D3 is two rows up in the same column, giving D1.
  EXPECT_STREQ(XlsxPackage::Cell(sheet, "D3").child_value("f"), "SUM($C$1:D1)");

  const pugi::xml_node link = sheet.child("hyperlinks").child("hyperlink");
  EXPECT_STREQ(link.attribute("ref").value(), "B3");
  // An external link, unlike the internal one of the first test, needs a relationship in the
  // sheet's own rels part, marked External.
  const pugi::xml_node target = xlsx.Part("xl/worksheets/_rels/sheet1.xml.rels")
                                    .find_child_by_attribute("Relationship", "Id", link.attribute("r:id").value());
  EXPECT_STREQ(target.attribute("Target").value(), "http://example.com/x");
  EXPECT_STREQ(target.attribute("TargetMode").value(), "External");

  // Span="1" makes the first Column cover two columns, 30 points or 40 pixels each; the next
  // Column, of 60 points, then falls on column 3 at 80 pixels.
  EXPECT_EQ(ColumnPixels(sheet, 1), 40);
  EXPECT_EQ(ColumnPixels(sheet, 2), 40);
  EXPECT_EQ(ColumnPixels(sheet, 3), 80);
  EXPECT_STREQ(sheet.select_node("sheetData/row[@r='1']").node().attribute("ht").value(), "25");
  // Nothing in this input asks for right to left, so no rightToLeft attribute is expected.
  EXPECT_FALSE(sheet.child("sheetViews").child("sheetView").attribute("rightToLeft"));

  const pugi::xml_node page = sheet.child("pageSetup");
  EXPECT_STREQ(page.attribute("orientation").value(), "landscape");
  // PaperSizeIndex is expected to pass through as the same number.
  EXPECT_STREQ(page.attribute("paperSize").value(), "9");
  // The &amp; entities here are XML escaping in the file, so the footer reads back as "&CPage &P".
  EXPECT_STREQ(sheet.child("headerFooter").child_value("oddFooter"), "&CPage &P");
  EXPECT_STREQ(sheet.child("pageMargins").attribute("left").value(), "0.5");
  // The Footer's x:Margin is expected as the footer margin, apart from the four page margins.
  EXPECT_STREQ(sheet.child("pageMargins").attribute("footer").value(), "0.2");
  const pugi::xml_node pane = sheet.child("sheetViews").child("sheetView").child("pane");
  // FreezePanes with SplitHorizontal 1 freezes one row at the top, giving a pane with ySplit 1 in
  // the frozen state.
  EXPECT_STREQ(pane.attribute("ySplit").value(), "1");
  EXPECT_STREQ(pane.attribute("state").value(), "frozen");
}

// A style that is its own ancestor and text nested as deep as a document may nest
// it are converted without a hang or a stack overflow.
TEST_F(XlsxConverterTest, SurvivesStyleLoopsAndDeeplyNestedText) {
  // The text sits inside 200000 levels of B elements, and styles a and b each name the other as
  // parent; the test passes only if both the nesting and the parent loop are handled.
  const int depth = 200000;
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += "<B>";
  nested += "deep";
  for (int i = 0; i < depth; ++i) nested += "</B>";
  WriteFileBytes(fXml, R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" )"
                       R"(xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Styles>)"
                       R"(<Style ss:ID="a" ss:Parent="b"><Font ss:Bold="1"/></Style>)"
                       R"(<Style ss:ID="b" ss:Parent="a"><Font ss:Italic="1"/></Style></Styles>)"
                       R"(<Worksheet ss:Name="S"><Table><Row><Cell ss:StyleID="a"><ss:Data ss:Type="String">)" +
                           nested + "</ss:Data></Cell></Row></Table></Worksheet></Workbook>");
  std::string error;
  ASSERT_TRUE(ConvertToXlsx(fXml, fXlsx, &error)) << error;
  XlsxPackage xlsx(fXlsx, fDir / "unpacked");
  ASSERT_TRUE(xlsx.Unpacked());
  const pugi::xml_node sheet = xlsx.Sheet(0);
  // The text inside all the B elements is expected as the cell's plain text.
  EXPECT_EQ(xlsx.Value(sheet, "A1"), "deep");
  // Bold comes from style a's own Font, which the loop through b must not lose.
  EXPECT_TRUE(xlsx.Font(xlsx.Format(sheet, "A1")).child("b"));
}

// Whatever is wrong with the input or the target, the answer is false with a
// message naming the file at fault, and an earlier workbook at the target stays as it was.
TEST_F(XlsxConverterTest, ABadInputOrTargetIsReportedAndLeavesTheTargetAlone) {
  const std::string spreadsheetStart =
      R"(<?xml version="1.0"?><Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" )"
      R"(xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">)";
  struct Case {
    const char* name;
    const char* content;  // nullptr: no input file at all
    fs::path target;
    std::string expected;
  };
  // A target inside a folder that does not exist, so the fault lies in the target, and the error
  // must name it instead of the input.
  const fs::path missingFolder = fDir / "no such folder" / "out.xlsx";
  const Case cases[] = {
      {"missing file", nullptr, fXlsx, "does not exist"},
      {"empty file", "", fXlsx, "is not an XML document"},
      {"not XML", "PK\x03\x04 this is a zip, not XML", fXlsx, "is not an XML document"},
      {"broken XML", "<Workbook><Worksheet></Workbook>", fXlsx, "is not an XML document"},
      {"another document", R"(<?xml version="1.0"?><html><body/></html>)", fXlsx,
       "is not an XML spreadsheet workbook: its document element is <html>"},
      {"Workbook of another namespace", R"(<Workbook xmlns="urn:example"><Worksheet/></Workbook>)", fXlsx,
       "is not an XML spreadsheet workbook"},
      {"no sheets", "", fXlsx, "has no worksheet"},
      {"row beyond a worksheet", "", fXlsx, "row 1048577 is outside a worksheet"},
      {"cell index 0", "", fXlsx, "row 1, cell 0: column 0 is outside a worksheet"},
      {"merged area beyond the sheet", "", fXlsx, "cell XFD1: it reaches past the last column (16384) of a worksheet"},
      {"huge span", "", fXlsx, "column 3: it reaches past the last column (16384) of a worksheet"},
      {"overlapping merged areas", "", fXlsx, "cell B2: its merged area B2:C2 overlaps the merged area A1:B3"},
      {"rows out of order", "", fXlsx, "row 2: it does not come after the row before it"},
      {"missing target folder", "", missingFolder, "cannot be written: the folder"},
  };
  // These inputs start as valid workbooks and break only a worksheet rule: row 1048577 is one past
  // the last row, XFD is column 16384, so MergeAcross="1" there reaches 16385, and the span is the
  // largest signed 64-bit value. A1 with MergeAcross 1 and MergeDown 2 covers A1:B3, which B2:C2
  // overlaps.
  const std::map<std::string, std::string> spreadsheets = {
      {"no sheets", spreadsheetStart + "<Styles/></Workbook>"},
      {"row beyond a worksheet",
       spreadsheetStart + R"(<Worksheet ss:Name="S"><Table><Row ss:Index="1048577"><Cell><Data ss:Type="String">x)"
                          R"(</Data></Cell></Row></Table></Worksheet></Workbook>)"},
      {"cell index 0", spreadsheetStart +
                           R"(<Worksheet ss:Name="S"><Table><Row><Cell ss:Index="0"/></Row></Table></Worksheet>)"
                           R"(</Workbook>)"},
      {"merged area beyond the sheet",
       spreadsheetStart + R"(<Worksheet ss:Name="S"><Table><Row><Cell ss:Index="16384" ss:MergeAcross="1"/></Row>)"
                          R"(</Table></Worksheet></Workbook>)"},
      {"huge span", spreadsheetStart + R"(<Worksheet ss:Name="S"><Table><Column ss:Index="3" )"
                                       R"(ss:Span="9223372036854775807"/></Table></Worksheet></Workbook>)"},
      {"overlapping merged areas",
       spreadsheetStart + R"(<Worksheet ss:Name="S"><Table><Row><Cell ss:MergeAcross="1" ss:MergeDown="2"/></Row>)"
                          R"(<Row><Cell ss:Index="2" ss:MergeAcross="1"/></Row></Table></Worksheet></Workbook>)"},
      {"rows out of order", spreadsheetStart +
                                R"(<Worksheet ss:Name="S"><Table><Row ss:Index="3"/><Row ss:Index="2"/></Table>)"
                                R"(</Worksheet></Workbook>)"},
      {"missing target folder", spreadsheetStart + R"(<Worksheet ss:Name="S"/></Workbook>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fXml);
    // Input from the map wins over content; "empty file" writes an empty file, and "missing file",
    // with no content, leaves no input at all.
    if (spreadsheets.contains(c.name))
      WriteFileBytes(fXml, spreadsheets.at(c.name));
    else if (c.content)
      WriteFileBytes(fXml, c.content);
    // The earlier workbook is written again every round, so each case checks on its own that it is
    // left untouched.
    WriteFileBytes(fXlsx, "the earlier workbook");

    std::string error;
    EXPECT_FALSE(ConvertToXlsx(fXml, c.target, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The error must name the input, except in the missing-folder case, whose fault lies in the
    // target path.
    const fs::path named = c.target == fXlsx ? fXml : c.target;
    EXPECT_NE(error.find(named.string()), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(fXlsx), "the earlier workbook");
    // No unfinished workbook is left beside the target.
    for (const auto& entry : fs::directory_iterator(fDir))
      EXPECT_TRUE(entry.path() == fXml || entry.path() == fXlsx) << entry.path();
  }
}

// A workbook saved over an earlier one changes its content, never what the file is: the desktop
// saves to a name the person chose, which may be private, a link into a shared folder, or a file
// with a second name.
TEST_F(XlsxConverterTest, TheReplacedWorkbookKeepsItsPermissionsAndLinks) {
  TWorkBook book;
  // Sheet S gets the text "new" in A1; the XML is saved once and converted anew in each case.
  book.AddWorksheet("S").getCell(1, 1).setText("new");
  book.save(fXml);
  const fs::path real = fDir / "shared" / "result.xlsx";
  // Only the permission bits are compared, masked out of the file's status.
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> expect;
  } cases[] = {
      {"a private workbook stays private",
       [&] { fs::permissions(fXlsx, fs::perms::owner_read | fs::perms::owner_write); },
       [&] { EXPECT_EQ(mode(fXlsx), fs::perms::owner_read | fs::perms::owner_write); }},
      {"a symbolic link stays and its file gets the workbook",
       [&] {
         fs::create_directories(real.parent_path());
         WriteFileBytes(real, "the earlier workbook");
         // The regular file just written is replaced by a symbolic link to a file in another
         // folder, so conversion must write through the link into that file.
         fs::remove(fXlsx);
         fs::create_symlink(real, fXlsx);
       },
       [&] {
         EXPECT_TRUE(fs::is_symlink(fXlsx));
         // Unpacking real succeeds only if the linked file now holds a package and no longer the
         // earlier text.
         EXPECT_TRUE(XlsxPackage(real, fDir / "unpacked").Unpacked());
       }},
      {"a second name sees the new workbook",
       [&] {
         fs::create_directories(real.parent_path());
         fs::remove(real);
         // real becomes a second name of the very file at fXlsx; the link count of 2 afterwards
         // shows fXlsx is still that file, and unpacking real shows it holds the new workbook.
         fs::create_hard_link(fXlsx, real);
       },
       [&] {
         EXPECT_EQ(fs::hard_link_count(fXlsx), 2U);
         EXPECT_TRUE(XlsxPackage(real, fDir / "unpacked").Unpacked());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from a regular file holding the earlier workbook text, with no shared
    // folder or unpacked parts left from the round before.
    fs::remove_all(fDir / "shared");
    fs::remove_all(fDir / "unpacked");
    fs::remove(fXlsx);
    WriteFileBytes(fXlsx, "the earlier workbook");
    c.prepare();
    std::string error;
    ASSERT_TRUE(ConvertToXlsx(fXml, fXlsx, &error)) << error;
    // The target is unpacked into a folder of its own and cleared at once, so the expect step can
    // unpack into "unpacked" without meeting these files.
    EXPECT_TRUE(XlsxPackage(fXlsx, fDir / "unpacked2").Unpacked());
    fs::remove_all(fDir / "unpacked2");
    c.expect();
  }
}

}  // namespace
}  // namespace vantorel
