#include "importers/CsvTables.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/AtomicFile.h"
#include "base/FileBytes.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::uintmax_t kLargestCsv = 64u << 20;

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  bool fieldStarted = false;
  const auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    fieldStarted = false;
  };
  const auto endRow = [&] {
    endField();
    while (!row.empty() && row.back().empty()) row.pop_back();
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
  if (fieldStarted || !field.empty() || !row.empty()) endRow();
  return rows;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
  std::string out(kByteOrderMark);
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ',';
      const std::string& field = row[i];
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
    if (!fs::is_directory(folder, ec))
      Fail(fmt::format("\"{}\" is not a folder of .csv files", folder.string()),
           fmt::format("«{}» ليس مجلد ملفات ‎.csv‎", folder.string()));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".csv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string sheet = file.stem().string();
      const TFileBytes read = ReadWholeFile(file, kLargestCsv);
      if (!read.ok())
        FailAt({sheet, 0, {}}, fmt::format("the file \"{}\" cannot be read: {}", file.string(), read.error),
               fmt::format("لا يمكن قراءة الملف «{}»", file.string()));
      tables.push_back({sheet, ParseCsv(read.bytes, sheet)});
    }
    return true;
  } catch (const TImportFailure& failure) {
    problem = failure.problem();
    return false;
  }
}

bool WriteCsvFolder(const TSheetTables& tables, const fs::path& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = fmt::format("the folder \"{}\" cannot be made: {}", folder.string(), ec.message());
    return false;
  }
  for (const TSheetTable& table : tables)
    if (!WriteFileAtomically(folder / (table.name + ".csv"), CsvText(table.rows), &error)) return false;
  return true;
}

}  // namespace vantorel
