#include "importers/SchoolBookPreview.h"

#include "base/TextUtil.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookLayout.h"

namespace vantorel {
namespace {

using Row = std::vector<std::string>;

std::map<std::string, size_t> Headings(const TSheetTable& table) {
  std::map<std::string, size_t> headings;
  if (!table.rows.empty())
    for (size_t i = 0; i < table.rows[0].size(); ++i) headings.emplace(Trim(table.rows[0][i]), i);
  return headings;
}

std::string Cell(const Row& row, const std::map<std::string, size_t>& headings, const std::string& column) {
  const auto found = headings.find(column);
  return found != headings.end() && found->second < row.size() ? Trim(row[found->second]) : std::string();
}

std::string Key(const Row& row, const std::map<std::string, size_t>& headings, const TSheetSpec& spec) {
  std::string key;
  for (const char* column : spec.key) key += Cell(row, headings, column) + '\x1f';
  return key;
}

TSheetPreview Compare(const TSheetTable& incoming, const TSheetTable* current, const TSheetSpec& spec) {
  TSheetPreview preview{incoming.name, {}, 0, 0, 0};
  const auto inHeadings = Headings(incoming);
  std::map<std::string, const Row*> known;
  std::map<std::string, size_t> currentHeadings;
  if (current != nullptr) {
    currentHeadings = Headings(*current);
    for (size_t r = 1; r < current->rows.size(); ++r)
      known.emplace(Key(current->rows[r], currentHeadings, spec), &current->rows[r]);
  }
  for (size_t r = 1; r < incoming.rows.size(); ++r) {
    const Row& row = incoming.rows[r];
    bool empty = true;
    for (const std::string& cell : row) empty = empty && Trim(cell).empty();
    if (empty) continue;
    TRowChange change = TRowChange::Added;
    if (const auto found = known.find(Key(row, inHeadings, spec)); found != known.end()) {
      change = TRowChange::Unchanged;
      // An empty cell keeps the data set's value.
      for (const auto& [column, index] : inHeadings) {
        const std::string value = index < row.size() ? Trim(row[index]) : std::string();
        if (!value.empty() && value != Cell(*found->second, currentHeadings, column)) change = TRowChange::Changed;
      }
    }
    preview.rows[static_cast<int>(r) + 1] = change;
    ++(change == TRowChange::Added     ? preview.added
       : change == TRowChange::Changed ? preview.changed
                                       : preview.unchanged);
  }
  return preview;
}

}  // namespace

std::vector<TSheetPreview> PreviewSchoolBook(const TSheetTables& workbook) {
  const TSheetTables current = SchoolBookTables(SchoolBookOfDataSet());
  std::vector<TSheetPreview> out;
  for (const TSheetTable& table : workbook)
    for (const TSheetSpec& spec : SchoolBookSheets())
      if (table.name == spec.name) out.push_back(Compare(table, FindSheet(current, table.name), spec));
  return out;
}

}  // namespace vantorel
