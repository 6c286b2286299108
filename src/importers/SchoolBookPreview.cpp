#include "importers/SchoolBookPreview.h"

#include "base/ArabicFolding.h"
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

// The record's name as written: the key columns, apart.
std::string Name(const Row& row, const std::map<std::string, size_t>& headings, const TSheetSpec& spec) {
  std::string name;
  for (const char* column : spec.key) name += (name.empty() ? "" : " / ") + Cell(row, headings, column);
  return name;
}

std::string Key(const Row& row, const std::map<std::string, size_t>& headings, const TSheetSpec& spec) {
  std::string key;
  for (const char* column : spec.key) key += FoldArabic(Cell(row, headings, column)) + '\x1f';
  return key;
}

TSheetPreview Compare(const TSheetTable& incoming, const TSheetTable* current, const TSheetSpec& spec) {
  TSheetPreview preview{incoming.name, {}, 0, 0, 0, {}};
  const auto inHeadings = Headings(incoming);
  std::map<std::string, const Row*> known;
  std::map<std::string, size_t> currentHeadings;
  if (current != nullptr) {
    currentHeadings = Headings(*current);
    for (size_t r = 1; r < current->rows.size(); ++r)
      known.emplace(Key(current->rows[r], currentHeadings, spec), &current->rows[r]);
  }
  std::map<std::string, std::string> seen;  // folded key → the name of its first row
  for (size_t r = 1; r < incoming.rows.size(); ++r) {
    const Row& row = incoming.rows[r];
    bool empty = true;
    for (const std::string& cell : row) empty = empty && Trim(cell).empty();
    if (empty) continue;
    TRowChange change = TRowChange::Added;
    const std::string key = Key(row, inHeadings, spec);
    const std::string name = Name(row, inHeadings, spec);
    if (const auto earlier = seen.emplace(key, name).first->second; earlier != name)
      preview.lookAlikes.emplace_back(name, earlier);
    if (const auto found = known.find(key); found != known.end()) {
      if (const std::string existing = Name(*found->second, currentHeadings, spec); existing != name)
        preview.lookAlikes.emplace_back(name, existing);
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

std::vector<std::pair<std::string, std::string>> BookLookAlikes(const TSchoolBook& book) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto walk = [&pairs](const auto& records) {
    std::map<std::string, std::string> first;
    for (const auto& record : records)
      if (const std::string taken = first.emplace(FoldArabic(record.name), record.name).first->second;
          taken != record.name)
        pairs.emplace_back(record.name, taken);
  };
  walk(book.subjects);
  walk(book.grades);
  walk(book.teachers);
  walk(book.rooms);
  return pairs;
}

}  // namespace vantorel
