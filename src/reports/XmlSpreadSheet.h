#pragma once

// A small in-memory model of a workbook in the XML Spreadsheet 2003 format, the
// XML workbook that the spreadsheet application opens and converts. It knows
// nothing of schools: the timetable workbook builds styles, sheets, merged ranges
// and links with it and saves the result once at the end.
//
// Row, column and cell indexes are 1-based, as in the format. Texts are stored in
// their XML form (see reports/XmlText.h); the writer repairs what would break
// the document but otherwise writes them as stored.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

enum class enumHorizontal { hGeneral, hLeft, hCenter, hRight };
enum class enumVertical { vGeneral, vTop, vCenter, vBottom };
enum class enumBorderPosition { left, top, right, bottom };
enum class enumBorderLineStyle { continuous };

struct TAlignment {
  enumHorizontal Horizontal = enumHorizontal::hCenter;
  enumVertical Vertical = enumVertical::vCenter;

  void copyFrom(const TAlignment& anAlignment) { *this = anAlignment; }
};

struct TBorder {
  enumBorderPosition Position;
  enumBorderLineStyle LineStyle;
  int Weight;
};

struct TFont {
  std::string FontName = "Arial";
  std::string Family = "Swiss";
  int Size = 14;
  std::string Color = "#000000";

  void copyFrom(const TFont& aFont) { *this = aFont; }
};

struct TInterior {
  std::string Color = "#D9E1F2";
  std::string Pattern = "Solid";

  void copyFrom(const TInterior& anInterior) { *this = anInterior; }
  // No fill: the element is then written without attributes.
  void clear();
};

struct TStyle {
  TStyle(std::string aId, std::string aName);

  std::string Id;
  std::string Name;  // may be empty
  TAlignment Alignment;
  std::vector<TBorder> Borders;
  TFont Font;
  TInterior Interior;

  // Appends the four borders left, top, right, bottom with the same line.
  void AddBorders(enumBorderLineStyle aLineStyle, int aWeight);
  // Takes over alignment, font and interior, and appends aStyle's borders.
  void copyFrom(const TStyle& aStyle);
  void copyBordersTo(std::vector<TBorder>& aBorderList) const;
};

struct TData {
  std::string DataType;   // "String" or "Number"; empty until a value is set
  std::string DataValue;  // XML text

  int NumOfLines() const;
};

class TCell {
 public:
  explicit TCell(int anIndex) : fIndex(anIndex) {}

  int Index() const { return fIndex; }

  // Stores an XML text as a "String".
  void setText(std::string aText);
  const std::string& Text() const { return Data.DataValue; }
  // Stores the decimal text of aNumber as a "Number".
  void setNumber(int aNumber);
  int Number() const;

  int MergeAcross = 0;  // the cell covers the columns Index..Index+MergeAcross
  int MergeDown = 0;    // and the rows below it down to its row + MergeDown
  std::string StyleID = "Default";
  std::string Formula;
  std::string HRef;
  TData Data;

 private:
  int fIndex;
};

class TRow {
 public:
  explicit TRow(int anIndex) : fIndex(anIndex) {}

  int Index() const { return fIndex; }
  const std::vector<std::unique_ptr<TCell>>& Cells() const { return fCells; }

  // Find-or-create; an index inside a merged cell's span gives that cell.
  TCell& getCell(int cellIndex);
  int MaxNumOfLines() const;
  // Removes the cells starting at firstIndex..lastIndex, except `keep`.
  void removeCells(int firstIndex, int lastIndex, const TCell* keep);

 private:
  int fIndex;
  std::vector<std::unique_ptr<TCell>> fCells;  // ascending by Index, spans never overlap
};

class TColumn {
 public:
  TColumn(int anIndex, int aWidth) : Width(aWidth), fIndex(anIndex) {}

  int Index() const { return fIndex; }

  std::string Style;  // a style id, may be empty
  int Width;          // points; 0 leaves the default
  int Span = 0;       // the next Span columns share this column's settings

 private:
  int fIndex;
};

class TTable {
 public:
  const std::vector<std::unique_ptr<TColumn>>& Columns() const { return fColumns; }
  const std::vector<std::unique_ptr<TRow>>& Rows() const { return fRows; }

  // Find-or-create, keeping the lists sorted by index.
  TRow& getRow(int rowIndex);
  TColumn& getColumn(int colIndex);
  // Find only.
  TRow* findRow(int rowIndex);
  // The cell whose merged area covers (rowNo, colNo), whether it starts there
  // or above and to the left; nullptr when none.
  const TCell* cellCovering(int rowNo, int colNo) const;

  // The extent the spreadsheet application must reserve: it refuses a table
  // whose cells, merged areas or columns reach beyond these counts.
  int ExpandedColumnCount() const;
  int ExpandedRowCount() const;

  int DefaultColumnWidth = 54;
  int DefaultRowHeight = 17;

 private:
  std::vector<std::unique_ptr<TColumn>> fColumns;
  std::vector<std::unique_ptr<TRow>> fRows;
};

struct TPageSetup {
  std::string HeaderData;  // XML text, may be empty
  std::string FooterData;
};

struct TWorksheetOptions {
  TPageSetup PageSetup;
};

class TWorksheet {
 public:
  // Every sheet starts with an empty text in cell (1, 1), so it has row 1.
  explicit TWorksheet(std::string_view aName);

  // aName with the characters that sheet names may not hold replaced by
  // look-alikes.
  const std::string& Name() const { return fName; }
  TCell& getCell(int rowNo, int colNo) { return Table.getRow(rowNo).getCell(colNo); }
  TPageSetup& PageSetup() { return WorksheetOptions.PageSetup; }
  const TPageSetup& PageSetup() const { return WorksheetOptions.PageSetup; }

  TTable Table;
  TWorksheetOptions WorksheetOptions;

 private:
  std::string fName;
};

// A rectangle of one worksheet, to merge and fill in one step.
class TRange {
 public:
  explicit TRange(TWorksheet& aWorksheet) : Worksheet(aWorksheet) {}

  // Corners in any order; they are stored as first <= last.
  void select(int row1, int col1, int row2, int col2);
  // Makes the range one merged cell: the cell at its first row and column spans
  // it, every row of it is created, and cells created earlier inside it are
  // removed, since the merged cell hides them.
  void Merge();
  // These change only the cells that exist inside the range.
  void SetText(const std::string& aText);
  void setStyleID(const std::string& aStyleID);
  void setHRef(const std::string& aHRef);
  // Creates every cell of the range not hidden under a merged cell.
  void IncludeEmptyCells();
  // select, Merge, then text, style and link of the merged cell.
  void Fill(int row1, int col1, int row2, int col2, const std::string& aText, const TStyle& aStyle,
            const std::string& aHRef);

  TWorksheet& Worksheet;
  int FirstRowNo = 1;
  int FirstColNo = 1;
  int LastRowNo = 1;
  int LastColNo = 1;

 private:
  template <typename Change>
  void forExistingCells(Change change);
};

struct TDocumentProperties {};
struct TExcelWorkbook {};

class TWorkBook {
 public:
  TStyle& AddStyle(std::string aId, std::string aName);
  TWorksheet& AddWorksheet(std::string_view aName);
  // anIndex is the 0-based position of the new sheet, 0..WorksheetCount().
  TWorksheet& InsertWorksheet(int anIndex, std::string_view aName);

  // 0-based; an index out of range throws.
  TStyle& getStyle(int index);
  TWorksheet& getWorksheet(int index);
  // The first sheet of that name (taken through the same character
  // substitution), ignoring the case of Latin letters; nullptr when none.
  TWorksheet* getWorksheetByName(std::string_view aName);
  int StyleCount() const { return static_cast<int>(fStyles.size()); }
  int WorksheetCount() const { return static_cast<int>(fWorksheets.size()); }

  // The whole document: UTF-8 with a byte-order mark, every line ended by CR LF.
  std::string Document(std::chrono::system_clock::time_point created) const;
  // Writes Document(now) to fileName, replacing it only once the new file is
  // complete. Throws std::runtime_error when the file cannot be written.
  void save(const std::filesystem::path& fileName) const;

  TDocumentProperties DocumentProperties;
  TExcelWorkbook ExcelWorkbook;
  // The sheets read left to right instead of right to left.
  bool LeftToRight = false;

 private:
  std::vector<std::unique_ptr<TStyle>> fStyles;
  std::vector<std::unique_ptr<TWorksheet>> fWorksheets;
};

}  // namespace vantorel
