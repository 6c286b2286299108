/*
 * Marks the workbook's rows from the plan of the book read from it, giving one preview per
 * workbook sheet that the plan names. It also lists names that fold alike within a book from
 * another source.
 */
#include "importers/SchoolBookPreview.h"

#include "base/ArabicFolding.h"
#include "base/TextUtil.h"
#include "importers/SchoolBookNames.h"

namespace vantorel {
namespace {

using namespace book_names;

bool EmptyRow(const std::vector<std::string>& row) {
  for (const std::string& cell : row)
    if (!Trim(cell).empty()) return false;
  return true;
}

// The school sheet's rows by the setting each names; a setting left empty leaves it as it is.
std::map<int, TRowChange> SettingRows(const TSheetTable& table, const std::map<std::string, TRowChange>& settings) {
  std::map<int, TRowChange> rows;
  if (table.rows.empty()) return rows;
  size_t item = 0;
  // The item column is the last heading equal to kItem after trimming, or column 0 when no heading
  // matches.
  for (size_t c = 0; c < table.rows[0].size(); ++c)
    if (Trim(table.rows[0][c]) == kItem) item = c;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    if (EmptyRow(table.rows[r])) continue;
    // A row too short to reach that column, or one naming no setting the book gives, is marked
    // unchanged.
    const std::string name = item < table.rows[r].size() ? Trim(table.rows[r][item]) : std::string();
    const auto found = settings.find(name);
    // r counts from 0 with the heading at 0, so the first setting row, r = 1, is the sheet's row
    // 2.
    rows[static_cast<int>(r) + 1] = found != settings.end() ? found->second : TRowChange::Unchanged;
  }
  return rows;
}

}  // namespace

std::vector<TSheetPreview> PreviewSchoolBook(const TSheetTables& workbook, const TSchoolBook& book) {
  const TBookPlan plan = PlanSchoolBook(book);
  std::vector<TSheetPreview> out;
  for (const TSheetTable& table : workbook)
    for (const TKindPlan& kind : plan.kinds) {
      // Sheet names must match exactly. A workbook sheet that the plan does not name gets no
      // entry.
      if (table.name != kind.sheet) continue;
      TSheetPreview sheet{table.name, kind.rows, 0, 0, 0, kind.lookAlikes};
      if (kind.kind == TBookKind::School) sheet.rows = SettingRows(table, plan.settings);
      // Counts come from the marks, not from the kind's counters, so records of row 0 are not
      // counted here.
      for (const auto& [row, change] : sheet.rows)
        ++(change == TRowChange::Added ? sheet.added : change == TRowChange::Changed ? sheet.changed : sheet.unchanged);
      out.push_back(std::move(sheet));
    }
  return out;
}

std::vector<std::pair<std::string, std::string>> BookLookAlikes(const TSchoolBook& book) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto walk = [&pairs](const auto& records) {
    // A fresh map is used for each kind, so names only meet others of their kind, and the first
    // spelling met is the one later ones are taken for.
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
