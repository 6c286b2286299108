#include "platform/XlsxConverter.h"

#include "base/AtomicFile.h"
#include "platform/XlsxSpreadsheetXml.h"
#include "platform/XlsxStyles.h"
#include "platform/XlsxWorksheet.h"

#include <fmt/format.h>
#include <xlsxwriter.h>
#include <pugixml.hpp>

#include <algorithm>
#include <ctime>
#include <deque>
#include <string_view>
#include <system_error>
#include <vector>

namespace vantorel {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSheetNameChars = LXW_SHEETNAME_MAX;

// The first `chars` characters of a UTF-8 text.
std::string Utf8Prefix(std::string_view text, size_t chars) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] & 0xC0) != 0x80 && count++ == chars) return std::string(text.substr(0, i));
  return std::string(text);
}

// The first `chars` characters of a sheet name, without quotes at its end.
std::string FittedName(std::string_view name, size_t chars) {
  std::string fitted = Utf8Prefix(name, chars);
  while (!fitted.empty() && fitted.back() == '\'') fitted.pop_back();
  return fitted;
}

// A name the .xlsx accepts for a sheet, as close to `wanted` as it allows: at most
// 31 characters, none of []:*?/\, no quote at either end, unique in the workbook
// (a copy gets " (2)", " (3)", ... after its name).
std::string SheetNameFor(lxw_workbook* workbook, std::string wanted, size_t position) {
  for (char& c : wanted)
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
  while (!wanted.empty() && wanted.front() == '\'') wanted.erase(wanted.begin());
  if (FittedName(wanted, kMaxSheetNameChars).empty()) wanted = fmt::format("Sheet{}", position + 1);
  std::string name = FittedName(wanted, kMaxSheetNameChars);
  // A name that fails here is taken already; the bound only guards against a rule
  // of the library this does not know, whose failure then shows when adding the sheet.
  for (int copy = 2; copy < 10000 && workbook_validate_sheet_name(workbook, name.c_str()) != LXW_NO_ERROR; ++copy) {
    const std::string suffix = fmt::format(" ({})", copy);
    name = FittedName(wanted, kMaxSheetNameChars - suffix.size()) + suffix;
  }
  return name;
}

std::string PathText(const fs::path& path) { return path.string(); }

// Loads the document and makes sure it is an XML spreadsheet workbook.
bool LoadWorkbook(const fs::path& xmlPath, pugi::xml_document& document, std::string& error) {
  std::error_code ec;
  if (!fs::exists(xmlPath, ec)) {
    error = fmt::format("The workbook file \"{}\" does not exist.", PathText(xmlPath));
    return false;
  }
  if (!fs::is_regular_file(xmlPath, ec)) {
    error = fmt::format("\"{}\" is not a file.", PathText(xmlPath));
    return false;
  }
  const pugi::xml_parse_result result =
      document.load_file(xmlPath.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (result.status == pugi::status_io_error || result.status == pugi::status_out_of_memory ||
      result.status == pugi::status_file_not_found) {
    error = fmt::format("The workbook file \"{}\" cannot be read: {}.", PathText(xmlPath), result.description());
    return false;
  }
  if (!result) {
    error = fmt::format("The file \"{}\" is not an XML document: {} at byte {}.", PathText(xmlPath),
                        result.description(), result.offset);
    return false;
  }
  const pugi::xml_node root = document.document_element();
  if (LocalName(root.name()) != "Workbook" || NamespaceOf(root) != kSpreadsheetNamespace) {
    error = fmt::format("The file \"{}\" is not an XML spreadsheet workbook: its document element is <{}>.",
                        PathText(xmlPath), root.name());
    return false;
  }
  if (!ChildNamed(root, "Worksheet")) {
    error = fmt::format("The workbook in \"{}\" has no worksheet.", PathText(xmlPath));
    return false;
  }
  return true;
}

// "2024-09-01T07:30Z", "2024-09-01T07:30:15Z" as a time; 0 (now) when unreadable.
time_t CreatedTime(std::string_view text) {
  std::tm parts{};
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                  &parts.tm_min) != 5)
    return 0;
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  const time_t time = timegm(&parts);
  return time < 0 ? 0 : time;
}

// The document properties that an .xlsx also keeps. The texts live in `texts`
// (whose elements never move) until the workbook is closed.
void CopyProperties(pugi::xml_node root, lxw_workbook* workbook, std::deque<std::string>& texts) {
  const pugi::xml_node source = ChildNamed(root, "DocumentProperties");
  if (!source) return;
  lxw_doc_properties properties{};
  const auto text = [&](std::string_view name) -> char* {
    const pugi::xml_node element = ChildNamed(source, name);
    if (!element) return nullptr;
    return texts.emplace_back(InnerText(element)).data();
  };
  properties.title = text("Title");
  properties.subject = text("Subject");
  properties.author = text("Author");
  properties.company = text("Company");
  properties.keywords = text("Keywords");
  properties.created = CreatedTime(InnerText(ChildNamed(source, "Created")));
  workbook_set_properties(workbook, &properties);
}

bool WriteWorkbook(const pugi::xml_node root, lxw_workbook* workbook, std::string& error) {
  std::vector<pugi::xml_node> sources;
  std::vector<lxw_worksheet*> targets;
  XlsxSheetNames sheetNames;
  // Every sheet first, so that links can lead to the ones after them.
  for (pugi::xml_node source : root.children()) {
    if (LocalName(source.name()) != "Worksheet") continue;
    const std::string wanted = TextAttribute(source, "Name").value_or("");
    const std::string name = SheetNameFor(workbook, wanted, sources.size());
    lxw_worksheet* target = workbook_add_worksheet(workbook, name.c_str());
    if (target == nullptr) {
      error = fmt::format("the sheet \"{}\" cannot be added", wanted);
      return false;
    }
    sheetNames.emplace(wanted, name);
    sources.push_back(source);
    targets.push_back(target);
  }
  XlsxStyles styles(workbook, ChildNamed(root, "Styles"));
  for (size_t i = 0; i < sources.size(); ++i)
    if (!ConvertWorksheet(sources[i], targets[i], styles, sheetNames, error)) return false;

  const pugi::xml_node options = ChildNamed(root, "ExcelWorkbook");
  const auto sheetAt = [&](std::string_view element) -> lxw_worksheet* {
    const pugi::xml_node node = ChildNamed(options, element);
    const auto index = node ? ParseNumber(InnerText(node)) : std::nullopt;
    return index && *index >= 0 && *index < static_cast<double>(targets.size()) ? targets[static_cast<size_t>(*index)]
                                                                                : nullptr;
  };
  if (lxw_worksheet* active = sheetAt("ActiveSheet")) worksheet_activate(active);
  if (lxw_worksheet* first = sheetAt("FirstVisibleSheet")) worksheet_set_first_sheet(first);
  return true;
}

bool Convert(const fs::path& xmlPath, const fs::path& xlsxPath, std::string& error) {
  pugi::xml_document document;
  if (!LoadWorkbook(xmlPath, document, error)) return false;
  const pugi::xml_node root = document.document_element();

  // Written into a new file beside the target, which replaces it once complete: a failure leaves no
  // half workbook where the person expects one, and the replaced workbook's permissions, links and
  // other names stay as they were (base/AtomicFile.h).
  std::error_code ec;
  if (const fs::path folder = fs::absolute(xlsxPath, ec).parent_path(); !fs::is_directory(folder, ec)) {
    error = fmt::format("The workbook \"{}\" cannot be written: the folder \"{}\" does not exist.", PathText(xlsxPath),
                        PathText(folder));
    return false;
  }
  std::string why;
  const fs::path partial = CreateTemporaryBeside(xlsxPath, &why);
  if (partial.empty()) {
    error = fmt::format("The workbook \"{}\" cannot be written: {}.", PathText(xlsxPath), why);
    return false;
  }
  lxw_workbook* workbook = workbook_new(partial.string().c_str());
  if (workbook == nullptr) {
    fs::remove(partial, ec);
    error = fmt::format("The workbook \"{}\" cannot be created.", PathText(xlsxPath));
    return false;
  }
  std::deque<std::string> propertyTexts;
  CopyProperties(root, workbook, propertyTexts);
  std::string detail;
  const bool written = WriteWorkbook(root, workbook, detail);
  const lxw_error closed = workbook_close(workbook);
  if (!written || closed != LXW_NO_ERROR) {
    fs::remove(partial, ec);
    error =
        written
            ? fmt::format("The workbook \"{}\" cannot be written: {}.", PathText(xlsxPath), XlsxErrorText(closed))
            : fmt::format("\"{}\" cannot be converted to \"{}\": {}.", PathText(xmlPath), PathText(xlsxPath), detail);
    return false;
  }
  if (!ReplaceWithTemporary(partial, xlsxPath, &why)) {
    error = fmt::format("The workbook \"{}\" cannot be written: {}.", PathText(xlsxPath), why);
    return false;
  }
  return true;
}

}  // namespace

bool ConvertToXlsx(const fs::path& xmlPath, const fs::path& xlsxPath, std::string* error) {
  std::string message;
  const bool converted = Convert(xmlPath, xlsxPath, message);
  if (!converted && error) *error = message;
  return converted;
}

}  // namespace vantorel
