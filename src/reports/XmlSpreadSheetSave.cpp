// Serialising the workbook: the document is collected line by line in memory and
// written in one piece, so a failure never leaves half a workbook behind.

#include "base/AtomicFile.h"
#include "reports/ProductInfo.h"
#include "reports/XmlSpreadSheet.h"
#include "reports/XmlText.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vantorel {

namespace {

// Put in once by the writer's constructor, before the XML declaration, so it is the first three
// bytes of the document.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
// The same text a TCell holds when its style was never set, so such cells are written without a
// StyleID attribute.
constexpr std::string_view kDefaultStyleId = "Default";
// Points per line of text, the height of a row of one line.
constexpr int kLineHeight = 17;

// hGeneral maps to an empty text, but writeStyle leaves the attribute out for hGeneral, so that
// empty text is never written; VerticalText treats vGeneral the same way.
std::string_view HorizontalText(enumHorizontal value) {
  switch (value) {
    case enumHorizontal::hLeft: return "Left";
    case enumHorizontal::hCenter: return "Center";
    case enumHorizontal::hRight: return "Right";
    case enumHorizontal::hGeneral: break;
  }
  return "";
}

std::string_view VerticalText(enumVertical value) {
  switch (value) {
    case enumVertical::vTop: return "Top";
    case enumVertical::vCenter: return "Center";
    case enumVertical::vBottom: return "Bottom";
    case enumVertical::vGeneral: break;
  }
  return "";
}

std::string_view PositionText(enumBorderPosition value) {
  switch (value) {
    case enumBorderPosition::left: return "Left";
    case enumBorderPosition::top: return "Top";
    case enumBorderPosition::right: return "Right";
    case enumBorderPosition::bottom: return "Bottom";
  }
  // Reached only by a value outside the enumerators; LineStyleText ends the same way.
  return "";
}

std::string_view LineStyleText(enumBorderLineStyle value) {
  switch (value) {
    case enumBorderLineStyle::continuous: return "Continuous";
  }
  return "";
}

// UTC, as the closing "Z" says; the format wants no seconds here.
std::string CreatedText(std::chrono::system_clock::time_point created) {
  using namespace std::chrono;
  // Flooring to the minute before the day drops the seconds, and floor, unlike a truncating cast,
  // keeps times before the epoch on the right day; a time of 13:07:45 prints as T13:07Z.
  const auto minute = floor<minutes>(created);
  const auto day = floor<days>(minute);
  const year_month_day date{day};
  const hh_mm_ss time{minute - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}Z", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     time.hours().count(), time.minutes().count());
}

// One element start: "<Name", then attributes, each written as its text up to
// the opening quote, the value and the closing quote.
class TElementStart {
 public:
  explicit TElementStart(std::string_view name) : fText("<") { fText += name; }

  // attributeText carries the leading space, the name and the opening quote, so add(R"(
  // ss:Index=")", 3) appends ss:Index="3"; the value goes through XmlSafeText for an attribute,
  // which keeps valid references and turns a double quote into &quot;, so a stored value cannot
  // end the attribute early.
  TElementStart& add(std::string_view attributeText, std::string_view value) {
    fText += attributeText;
    fText += XmlSafeText(value, XmlTextPlace::attribute);
    fText += '"';
    return *this;
  }
  TElementStart& add(std::string_view attributeText, int value) { return add(attributeText, std::to_string(value)); }
  // A false condition returns the element unchanged, which is how optional attributes with empty
  // or zero values are left out.
  TElementStart& addIf(bool condition, std::string_view attributeText, std::string_view value) {
    return condition ? add(attributeText, value) : *this;
  }
  TElementStart& addIf(bool condition, std::string_view attributeText, int value) {
    return condition ? add(attributeText, value) : *this;
  }
  // Appends with no escaping, so it is given only fixed attribute text written in this file.
  TElementStart& addText(std::string_view text) {
    fText += text;
    return *this;
  }
  // Returns a copy, so the element start stays usable; the ending is ">" for an element with
  // children or "/>" for an empty one.
  std::string close(std::string_view ending) const { return fText + std::string(ending); }

 private:
  std::string fText;
};

// Builds the document in fText; Document drives it with writeProlog, writeStyles, one
// writeWorksheet per sheet and then finish, in that order, which fixes the element order of the
// output.
class TWorkbookWriter {
 public:
  explicit TWorkbookWriter(bool leftToRight) : fLeftToRight(leftToRight) { fText = kByteOrderMark; }

  void writeProlog(std::chrono::system_clock::time_point created) {
    line(0, R"(<?xml version="1.0"?>)");
    line(0, R"(<?mso-application progid="Excel.Sheet"?>)");
    line(0, R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")");
    line(0, R"( xmlns:o="urn:schemas-microsoft-com:office:office")");
    line(0, R"( xmlns:x="urn:schemas-microsoft-com:office:excel")");
    line(0, R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")");
    line(0, R"( xmlns:html="http://www.w3.org/TR/REC-html40">)");
    line(1, R"(<DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)");
    line(2, fmt::format("<Author>Vantorel{}</Author>", kProgramRelease));
    line(2, fmt::format("<Created>{}</Created>", CreatedText(created)));
    line(1, "</DocumentProperties>");
    line(1, R"(<ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel">)");
    line(1, "</ExcelWorkbook>");
  }

  void writeStyles(const std::vector<std::unique_ptr<TStyle>>& styles) {
    line(1, "<Styles>");
    for (const auto& style : styles) writeStyle(*style);
    line(1, "</Styles>");
  }

  // RightToLeft is 1 unless the workbook is set LeftToRight, matching the Display element that
  // writeOptions picks from the same flag.
  void writeWorksheet(const TWorksheet& sheet) {
    line(1, TElementStart("Worksheet")
                .add(R"( ss:Name=")", sheet.Name())
                .add(R"( ss:RightToLeft=")", fLeftToRight ? 0 : 1)
                .close(">"));
    writeTable(sheet.Table);
    writeOptions(sheet.WorksheetOptions);
    line(1, "</Worksheet>");
  }

  // Closes the root element and moves the text out, so the writer holds nothing after this call.
  std::string finish() {
    line(0, "</Workbook>");
    return std::move(fText);
  }

 private:
  // Indents by level spaces and ends the line with CR LF; line(1, "<Styles>") appends one space,
  // the tag and CR LF.
  void line(int level, std::string_view text) {
    fText.append(static_cast<size_t>(level), ' ');
    fText += text;
    fText += kLineEnd;
  }

  void writeStyle(const TStyle& style) {
    line(2, TElementStart("Style")
                .add(R"( ss:ID=")", style.Id)
                .addIf(!style.Name.empty(), R"( ss:Name=")", style.Name)
                .close(">"));
    const TAlignment& alignment = style.Alignment;
    line(3,
         TElementStart("Alignment")
             .addIf(alignment.Horizontal != enumHorizontal::hGeneral, R"( ss:Horizontal=")",
                    HorizontalText(alignment.Horizontal))
             .addIf(alignment.Vertical != enumVertical::vGeneral, R"( ss:Vertical=")", VerticalText(alignment.Vertical))
             .close("/>"));
    // The Borders element is written even for a style with no borders, as an empty pair.
    line(3, "<Borders>");
    for (const TBorder& border : style.Borders)
      line(4, TElementStart("Border")
                  .add(R"( ss:Position=")", PositionText(border.Position))
                  .add(R"( ss:LineStyle=")", LineStyleText(border.LineStyle))
                  .add(R"( ss:Weight=")", border.Weight)
                  .close("/>"));
    line(3, "</Borders>");
    // Empty names and a size of 0 or less are left out; after TInterior::clear the Interior below
    // likewise has no attributes.
    const TFont& font = style.Font;
    line(3, TElementStart("Font")
                .addIf(!font.FontName.empty(), R"( ss:FontName=")", font.FontName)
                .addIf(!font.Family.empty(), R"( x:Family=")", font.Family)
                .addIf(font.Size > 0, R"( ss:Size=")", font.Size)
                .addIf(!font.Color.empty(), R"( ss:Color=")", font.Color)
                .close("/>"));
    const TInterior& interior = style.Interior;
    line(3, TElementStart("Interior")
                .addIf(!interior.Color.empty(), R"( ss:Color=")", interior.Color)
                .addIf(!interior.Pattern.empty(), R"( ss:Pattern=")", interior.Pattern)
                .close("/>"));
    line(2, "</Style>");
  }

  // The expanded counts are computed from the table itself, so every cell, merged area and column
  // lies within the extent declared here.
  void writeTable(const TTable& table) {
    line(2, TElementStart("Table")
                .add(R"( ss:ExpandedColumnCount=")", table.ExpandedColumnCount())
                .add(R"( ss:ExpandedRowCount=")", table.ExpandedRowCount())
                .addText(R"( x:FullColumns="1" x:FullRows="1")")
                .add(R"( ss:DefaultColumnWidth=")", table.DefaultColumnWidth)
                .add(R"( ss:DefaultRowHeight=")", table.DefaultRowHeight)
                .close(">"));
    // A Width of 0 leaves out ss:Width so the table's DefaultColumnWidth applies, and a Span of 0
    // leaves out ss:Span.
    for (const auto& column : table.Columns())
      line(3, TElementStart("Column")
                  .add(R"( ss:Index=")", column->Index())
                  .addIf(!column->Style.empty(), R"( ss:StyleID=")", column->Style)
                  .addText(R"( ss:AutoFitWidth="0")")
                  .addIf(column->Width > 0, R"( ss:Width=")", column->Width)
                  .addIf(column->Span > 0, R"( ss:Span=")", column->Span)
                  .close("/>"));
    for (const auto& row : table.Rows()) writeRow(*row);
    line(2, "</Table>");
  }

  // The height grows with the tallest text: a row whose MaxNumOfLines is 3 gets Height 51, three
  // lines of 17 points.
  void writeRow(const TRow& row) {
    line(3, TElementStart("Row")
                .add(R"( ss:Index=")", row.Index())
                .add(R"( ss:Height=")", kLineHeight * row.MaxNumOfLines())
                .close(">"));
    for (const auto& cell : row.Cells()) writeCell(*cell);
    line(3, "</Row>");
  }

  void writeCell(const TCell& cell) {
    TElementStart start("Cell");
    start.add(R"( ss:Index=")", cell.Index())
        .addIf(cell.MergeAcross > 0, R"( ss:MergeAcross=")", cell.MergeAcross)
        .addIf(cell.MergeDown > 0, R"( ss:MergeDown=")", cell.MergeDown)
        .addIf(cell.StyleID != kDefaultStyleId, R"( ss:StyleID=")", cell.StyleID)
        .addIf(!cell.Formula.empty(), R"( ss:Formula=")", cell.Formula);
    if (!cell.HRef.empty()) start.add(R"( ss:HRef=")", cell.HRef).addText(" ");
    line(4, start.close(">"));
    // A cell that never got a value is an empty text: the format has no
    // data element without a type.
    const std::string_view type = cell.Data.DataType.empty() ? std::string_view("String") : cell.Data.DataType;
    // The type is made safe as an attribute and the value as content, so a stored value keeps its
    // references while a stray < or & is escaped; a value "a&#10;b" is written as it stands and
    // still shows two lines.
    line(5, fmt::format(R"(<Data ss:Type="{}">{}</Data>)", XmlSafeText(type, XmlTextPlace::attribute),
                        XmlSafeText(cell.Data.DataValue, XmlTextPlace::content)));
    line(0, "</Cell>");
  }

  void writeOptions(const TWorksheetOptions& options) {
    line(2, R"(<WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">)");
    // PageSetup is written even when empty; the header and footer appear only when they hold text.
    line(3, "<PageSetup>");
    const TPageSetup& page = options.PageSetup;
    if (!page.HeaderData.empty()) line(4, TElementStart("Header").add(R"( x:Data=")", page.HeaderData).close("/>"));
    if (!page.FooterData.empty()) line(4, TElementStart("Footer").add(R"( x:Data=")", page.FooterData).close("/>"));
    line(3, "</PageSetup>");
    line(2, fLeftToRight ? "<DisplayLeftToRight/>" : "<DisplayRightToLeft/>");
    line(2, "</WorksheetOptions>");
  }

  bool fLeftToRight;
  std::string fText;
};

}  // namespace

// The result depends only on the workbook and created, so the same workbook and time give the same
// text; save passes the current time.
std::string TWorkBook::Document(std::chrono::system_clock::time_point created) const {
  TWorkbookWriter writer(LeftToRight);
  writer.writeProlog(created);
  writer.writeStyles(fStyles);
  for (const auto& sheet : fWorksheets) writer.writeWorksheet(*sheet);
  return writer.finish();
}

// WriteFileAtomically fills error when it fails, and the exception text carries the path together
// with that message.
void TWorkBook::save(const std::filesystem::path& fileName) const {
  std::string error;
  if (!WriteFileAtomically(fileName, Document(std::chrono::system_clock::now()), &error))
    throw std::runtime_error(fmt::format("Cannot write the workbook {}: {}", fileName.string(), error));
}

}  // namespace vantorel
