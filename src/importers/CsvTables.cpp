/*
 * Reads and writes sheets as CSV text and as folders of .csv files. ParseCsv works through the
 * text one character at a time: it splits on commas and line breaks, honours double quotes, skips
 * a leading byte-order mark and takes the guarding apostrophe off fields. CsvText writes rows back
 * in the same form. ReadCsvFolder collects the folder's .csv files in sorted order and parses each
 * under one shared slot budget and one byte allowance, turning a TImportFailure thrown on the way
 * into a returned problem. WriteCsvFolder writes every sheet into a fresh folder beside the
 * target, then swaps it in.
 */
#include "importers/CsvTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "base/FolderSwap.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// One file and the whole folder: far beyond a school's workbook.
constexpr std::uintmax_t kLargestCsvFolder = 64u << 20;

// What a spreadsheet starts a formula with (OWASP's list for CSV injection).
bool StartsAsFormula(std::string_view field) {
  // Leading apostrophes are skipped, so "''=A1" also counts as a formula. This lets Defused add,
  // and Restored remove, exactly one apostrophe. An empty field, or one of only apostrophes, does
  // not count.
  const size_t first = field.find_first_not_of('\'');
  return first != std::string_view::npos && std::string_view("=+-@\t\r").find(field[first]) != std::string_view::npos;
}

// The apostrophe is written before such a field, and before one that already starts with
// apostrophes and then a formula's sign, so that reading takes exactly one off every field.
std::string Defused(const std::string& field) { return StartsAsFormula(field) ? "'" + field : field; }
std::string Restored(std::string field) {
  // One apostrophe is removed only when what follows still starts as a formula. "'=A1" reads as
  // "=A1", while "'abc" keeps its apostrophe, since Defused never adds one there.
  if (!field.empty() && field.front() == '\'' && StartsAsFormula(field)) field.erase(0, 1);
  return field;
}

bool IsCsvFile(const fs::path& path) {
  std::string extension = path.extension().string();
  // Lowercasing byte by byte makes ".CSV" and ".Csv" match as well.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".csv";
}

void TakeSlots(TSlotBudget& budget, size_t slots, const std::string& sheet, size_t row) {
  // Once the budget is spent, the problem names the 1-based row being read, which the callers pass
  // as rows.size() + 1.
  if (!budget.Take(slots))
    FailAt({sheet, static_cast<int>(row), {}},
           fmt::format("the workbook holds more than {} rows and fields, empty ones included", budget.Most()),
           fmt::format("في الملف أكثر من {} سطر وحقل، مع الفارغة منها", budget.Most()));
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet) {
  // Each call of this overload gets its own budget of kMostSheetSlots. The folder reader instead
  // shares one budget across every file.
  TSlotBudget budget(kMostSheetSlots);
  return ParseCsv(text, sheet, budget);
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet, TSlotBudget& budget) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  // quoted means the reader is inside a quoted field. fieldStarted means the field has begun, so a
  // quote that comes after text is kept as a plain character.
  bool quoted = false;
  bool fieldStarted = false;
  const auto endField = [&] {
    // Every field takes one slot, even an empty one, so a line of commas still uses up the budget.
    TakeSlots(budget, 1, sheet, rows.size() + 1);
    row.push_back(Restored(std::move(field)));
    field.clear();
    fieldStarted = false;
  };
  const auto endRow = [&] {
    endField();
    while (!row.empty() && row.back().empty()) row.pop_back();
    TakeSlots(budget, 1, sheet, rows.size() + 1);
    rows.push_back(std::move(row));
    row.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && !fieldStarted && field.empty()) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\n' || c == '\r') {
      // CR LF counts as one line break. A lone CR or a lone LF also ends the row.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted)
    FailAt({sheet, static_cast<int>(rows.size()) + 1, {}}, "a quoted field is not closed",
           "حقل بين علامتي تنصيص لم يُغلق");
  // The last line needs no line break. When the text ends in a line break, nothing is pending, so
  // no extra empty row is added.
  if (fieldStarted || !field.empty() || !row.empty()) endRow();
  return rows;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
  // The output starts with the byte-order mark, and every row ends with CR LF.
  std::string out(kByteOrderMark);
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ',';
      const std::string field = Defused(row[i]);
      // Only a field that holds a comma, a quote, a CR or an LF is quoted, with its quotes
      // doubled. Defusing comes first, so the apostrophe sits inside the quotes.
      if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        continue;
      }
      out += '"';
      for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
    out += "\r\n";
  }
  return out;
}

bool ReadCsvFolder(const fs::path& folder, TSheetTables& tables, TImportProblem& problem) {
  try {
    std::error_code ec;
    // The error_code form reports a path that is not there as not a folder, without throwing.
    if (!fs::is_directory(folder, ec))
      Fail(fmt::format("\"{}\" is not a folder of .csv files", folder.string()),
           fmt::format("«{}» ليس مجلد ملفات ‎.csv‎", folder.string()));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!IsCsvFile(entry.path())) continue;
      // A link may point anywhere (and its target's text would show in a message): only the
      // folder's own plain files are read.
      if (entry.is_symlink() || !entry.is_regular_file())
        FailAt({entry.path().stem().string(), 0, {}},
               fmt::format("\"{}\" is a link or not a plain file; copy the file itself into the folder",
                           entry.path().string()),
               fmt::format("«{}» رابط أو ليس ملفاً عادياً؛ انسخ الملف نفسه إلى المجلد", entry.path().string()));
      files.push_back(entry.path());
    }
    // Sorting makes the sheets come in path order, whatever order the directory listing gives.
    std::sort(files.begin(), files.end());
    TSlotBudget budget(kMostSheetSlots);
    std::uintmax_t left = kLargestCsvFolder;
    for (const fs::path& file : files) {
      const std::string sheet = file.stem().string();
      // ReadWholeFile is given the bytes still allowed, and each file's size is taken off left, so
      // the limit covers all the files together.
      const TFileBytes read = ReadWholeFile(file, left);
      if (!read.ok())
        FailAt({sheet, 0, {}}, fmt::format("the file \"{}\" cannot be read: {}", file.string(), read.error),
               fmt::format("لا يمكن قراءة الملف «{}»", file.string()));
      left -= read.bytes.size();
      tables.push_back({sheet, ParseCsv(read.bytes, sheet, budget)});
    }
    return true;
  } catch (const TImportFailure& failure) {
    problem = failure.problem();
    return false;
  }
}

bool WriteCsvFolder(const TSheetTables& tables, const fs::path& folder, std::string& error) {
  std::error_code ec;
  const fs::path target = fs::absolute(folder, ec);
  if (fs::exists(target, ec) && !fs::is_directory(target, ec)) {
    error = fmt::format("\"{}\" is a file, not a folder", folder.string());
    return false;
  }
  // Only the parent is made here. The target folder itself arrives through the swap.
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = fmt::format("the folder \"{}\" cannot be made: {}", target.parent_path().string(), ec.message());
    return false;
  }
  // The sheets are written beside the folder and take its place together: a full disk midway
  // leaves the older export whole, never sheets of two schools.
  RemoveAbandonedBeside(target, "exporting");
  TFolderBeside fresh(target, "exporting", ec);
  if (ec) {
    error = fmt::format("no folder can be made beside \"{}\": {}", folder.string(), ec.message());
    return false;
  }
  // The first sheet that cannot be written returns false with its error, before the swap, so the
  // target folder is not touched.
  for (const TSheetTable& table : tables)
    if (!WriteFileAtomically(fresh.path() / (table.name + ".csv"), CsvText(table.rows), &error)) return false;
  // The older export's sheets are replaced; anything else the person keeps in the folder stays.
  const TSwapRules rules{[](const fs::path&) { return true; }, [](const std::string& name) { return !IsCsvFile(name); }};
  // An empty error from the swap means success.
  error = SwapFolderIn(fresh, target, rules);
  return error.empty();
}

}  // namespace vantorel
