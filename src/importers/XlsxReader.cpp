/*
 * Turns the bytes of an .xlsx workbook into the cell texts of each sheet, refusing the whole file
 * at the first problem. ReadXlsxTables checks the file's size, ZipParts opens the zip in memory
 * and unpacks parts while adding up their sizes, and Reader reads the shared strings first, then
 * the relationships and the sheet list, then each sheet's part in workbook order. The caps hold
 * for the whole workbook: one TSlotBudget in Reader and one running unpacked total in ZipParts
 * cover every part of a read. ReadXlsxTables turns a caught TImportFailure into the problem it
 * hands back.
 */
#include "importers/XlsxReader.h"

#include <fmt/format.h>
#include <zip.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <pugixml.hpp>

#include "platform/XlsxSpreadsheetXml.h"

namespace vantorel {
namespace {

// A bad file: the whole workbook, no place inside it.
[[noreturn]] void Unreadable(const std::string& english, const std::string& arabic) {
  Fail("the workbook cannot be read: " + english, "لا يمكن قراءة ملف إكسل: " + arabic);
}

class ZipParts {
 public:
  ZipParts(const std::string& bytes, const TXlsxLimits& limits) : fLimits(limits) {
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 tells libzip not to free the buffer, so the caller's bytes must outlive this
    // object; ReadXlsxTables keeps them alive for the whole read.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // On success the archive owns the source; on failure the source is still the caller's, hence
    // the free below.
    if (source != nullptr) fArchive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (fArchive == nullptr) {
      if (source != nullptr) zip_source_free(source);
      zip_error_fini(&error);
      Unreadable("it is not an .xlsx file (not a zip archive)",
                 "الملف ليس ملف إكسل ‎.xlsx‎ (ليس أرشيف zip)");
    }
    zip_error_fini(&error);
  }
  ~ZipParts() {
    if (fArchive != nullptr) zip_discard(fArchive);
  }
  ZipParts(const ZipParts&) = delete;
  ZipParts& operator=(const ZipParts&) = delete;

  bool Has(const std::string& name) const { return zip_name_locate(fArchive, name.c_str(), 0) >= 0; }

  // The part's bytes, read in pieces and stopped at the caps whatever the zip declares.
  std::string Read(const std::string& name) {
    const zip_int64_t index = zip_name_locate(fArchive, name.c_str(), 0);
    if (index < 0) Unreadable(fmt::format("the part \"{}\" is missing", name), fmt::format("الجزء «{}» مفقود", name));
    zip_file_t* file = zip_fopen_index(fArchive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
      Unreadable(fmt::format("the part \"{}\" cannot be unpacked", name), fmt::format("لا يمكن فك الجزء «{}»", name));
    std::string out;
    // Reading in 64 KiB pieces means the size the zip declares is never trusted; only the bytes
    // actually unpacked count.
    char buffer[1 << 16];
    zip_int64_t got = 0;
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) {
      out.append(buffer, static_cast<size_t>(got));
      fUnpacked += static_cast<size_t>(got);
      // fUnpacked grows with every part this archive reads, so the second cap covers all parts
      // together. Both are checked after each piece, so at most one piece past a cap is held: with
      // the 8 MiB default, a part is stopped within 64 KiB beyond 8,388,608 bytes.
      if (out.size() > fLimits.largestPart || fUnpacked > fLimits.largestUnpacked) {
        zip_fclose(file);
        Unreadable(fmt::format("the part \"{}\" unpacks to more than {} MB", name, fLimits.largestPart >> 20),
                   fmt::format("الجزء «{}» يتجاوز عند فكه {} ميغابايت", name, fLimits.largestPart >> 20));
      }
    }
    zip_fclose(file);
    if (got < 0) Unreadable(fmt::format("the part \"{}\" is damaged", name), fmt::format("الجزء «{}» تالف", name));
    return out;
  }

 private:
  const TXlsxLimits& fLimits;
  zip_t* fArchive = nullptr;
  size_t fUnpacked = 0;
};

void Parse(const std::string& name, const std::string& text, pugi::xml_document& document) {
  // The declaration test runs on the raw text first, so a UTF-16 part that declares a document
  // type is refused for that, before the encoding test refuses it for its zero bytes.
  if (HasDocumentType(text))
    Unreadable(fmt::format("the part \"{}\" declares a document type, which spreadsheets never write", name),
               fmt::format("الجزء «{}» يحوي تعريف نوع مستند لا تكتبه برامج الجداول", name));
  // UTF-8 has no zero byte and no byte-order mark of UTF-16; spreadsheet programs write their
  // parts in UTF-8, and the parser is told so rather than left to guess.
  if (text.find('\0') != std::string::npos || text.rfind("\xFE\xFF", 0) == 0 || text.rfind("\xFF\xFE", 0) == 0)
    Unreadable(fmt::format("the part \"{}\" is not written in UTF-8, which spreadsheets always use", name),
               fmt::format("الجزء «{}» ليس بترميز UTF-8 الذي تكتب به برامج الجداول", name));
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result)
    Unreadable(fmt::format("the part \"{}\" is not well-formed XML ({} at byte {})", name, result.description(),
                           result.offset),
               fmt::format("الجزء «{}» ليس XML سليماً (عند البايت {})", name, result.offset));
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view localName) {
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node child : parent.children())
    if (LocalName(child.name()) == localName) found.push_back(child);
  return found;
}

// The text of <t> elements under a string item, phonetic runs left out.
std::string StringItemText(pugi::xml_node item) {
  std::string text;
  for (pugi::xml_node child : item.children()) {
    const std::string_view name = LocalName(child.name());
    if (name == "t") text += child.text().get();
    if (name == "r")
      for (pugi::xml_node run : Children(child, "t")) text += run.text().get();
  }
  return text;
}

std::string NumberText(const std::string& raw) {
  // Text that ParseNumber rejects, or that is infinite or not a number, comes back as written.
  const auto value = ParseNumber(raw);
  if (!value || !std::isfinite(*value)) return raw;
  const double rounded = std::round(*value);
  // Values within 1e-9 of a whole number print without a fraction, so "12.0" gives "12" and "2.5"
  // keeps its fraction; the 1e15 bound keeps the cast to long long in range.
  if (std::fabs(*value - rounded) < 1e-9 && std::fabs(rounded) < 1e15)
    return fmt::format("{}", static_cast<long long>(rounded));
  return fmt::format("{}", *value);
}

// A row number or a shared-string index: decimal digits only ("0x10" and "0.9" are no index).
std::optional<long> DecimalIndex(std::string_view text) {
  // Nine digits at most keep the value below 1,000,000,000, inside even a 32-bit long.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "BC12" -> column 55; 0 when the reference has no letters.
int ColumnOf(std::string_view reference) {
  // Letters count in base 26 from A = 1: "BC" is 2 × 26 + 3 = 55. The first character that is not
  // an uppercase letter ends the loop, so the row digits stop it and a lowercase reference gives
  // 0; stopping above 1,000,000 keeps a long run of letters from overflowing int.
  int column = 0;
  for (char c : reference) {
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + (c - 'A' + 1);
    if (column > 1'000'000) return column;
  }
  return column;
}

// "worksheets/sheet1.xml" or "/xl/worksheets/sheet1.xml" as a name in the zip.
std::string PartName(const std::string& target) {
  // A leading slash marks a path from the zip's root; any other target is taken as relative to
  // xl/, where workbook.xml lies.
  if (!target.empty() && target.front() == '/') return target.substr(1);
  return "xl/" + target;
}

class Reader {
 public:
  Reader(ZipParts& zip, const TXlsxLimits& limits) : fZip(zip), fLimits(limits) {}

  TSheetTables ReadAll() {
    ReadSharedStrings();
    std::map<std::string, std::string> targets;  // relationship id -> part
    pugi::xml_document rels;
    Parse("xl/_rels/workbook.xml.rels", fZip.Read("xl/_rels/workbook.xml.rels"), rels);
    for (pugi::xml_node rel : Children(rels.document_element(), "Relationship"))
      targets[rel.attribute("Id").value()] = PartName(rel.attribute("Target").value());
    pugi::xml_document workbook;
    Parse("xl/workbook.xml", fZip.Read("xl/workbook.xml"), workbook);
    TSheetTables tables;
    std::set<std::string> partsRead;
    for (pugi::xml_node sheet : Children(ChildNamed(workbook.document_element(), "sheets"), "sheet")) {
      const std::string id = AttributeNamed(sheet, "id").value();
      const auto target = targets.find(id);
      if (target == targets.end())
        Unreadable(fmt::format("the sheet \"{}\" has no part", sheet.attribute("name").value()),
                   fmt::format("الورقة «{}» بلا محتوى", sheet.attribute("name").value()));
      // Spreadsheets give every sheet a part of its own; one part read for many sheets would
      // multiply what a small file costs.
      if (!partsRead.insert(target->second).second)
        Unreadable(fmt::format("two sheets name the part \"{}\"", target->second),
                   fmt::format("ورقتان تشيران إلى الجزء «{}» نفسه", target->second));
      tables.push_back({sheet.attribute("name").value(), ReadSheet(target->second)});
    }
    return tables;
  }

 private:
  void ReadSharedStrings() {
    const std::string name = "xl/sharedStrings.xml";
    // The part may be absent; then fShared stays empty and any cell of type "s" refuses the
    // workbook.
    if (!fZip.Has(name)) return;
    pugi::xml_document document;
    Parse(name, fZip.Read(name), document);
    for (pugi::xml_node item : Children(document.document_element(), "si")) {
      // Each shared string takes one slot from the same budget the sheets draw on.
      TakeSlots(1);
      fShared.push_back(StringItemText(item));
    }
  }

  std::string CellText(pugi::xml_node cell) {
    const std::string_view type = cell.attribute("t").value();
    const std::string value = ChildNamed(cell, "v").text().get();
    // The "t" attribute picks the reading: "s" indexes the shared strings, "inlineStr" reads its
    // <is> item, "str", "e" and "d" keep <v> as written, "b" maps to 1 or 0, and anything else, no
    // type included, is read as a number.
    if (type == "s") {
      const auto index = DecimalIndex(value);
      // The index must be decimal and below the count: with 3 shared strings, "2" is the last
      // valid index and "3" is refused.
      if (!index || static_cast<size_t>(*index) >= fShared.size())
        Unreadable(fmt::format("a cell names shared string {} of {}", value, fShared.size()),
                   fmt::format("خلية تشير إلى نص مشترك غير موجود ({})", value));
      return fShared[static_cast<size_t>(*index)];
    }
    if (type == "inlineStr") return StringItemText(ChildNamed(cell, "is"));
    if (type == "str" || type == "e" || type == "d") return value;
    if (type == "b") return value == "1" || value == "true" ? "1" : "0";
    // An empty <v> stays empty, which ReadSheet then skips.
    return value.empty() ? value : NumberText(value);
  }

  void TakeSlots(size_t slots) {
    if (!fSlots.Take(slots))
      Unreadable(fmt::format("it holds more than {} rows, cells and shared texts, empty ones between them included",
                             fSlots.Most()),
                 fmt::format("فيه أكثر من {} سطر وخلية ونص مشترك، مع الفارغة بينها", fSlots.Most()));
  }

  // The row's number: its "r" when given (decimal, from 1, after the rows before it), else the next.
  size_t RowNumber(pugi::xml_node row, size_t rowsSoFar, const std::string& part) {
    const pugi::xml_attribute r = row.attribute("r");
    if (!r) return rowsSoFar + 1;
    const auto number = DecimalIndex(r.value());
    if (!number || *number < 1 || *number > 1'048'576)
      Unreadable(fmt::format("a row of \"{}\" is numbered \"{}\"; rows are numbered from 1 to 1048576", part, r.value()),
                 fmt::format("سطر في «{}» رقمه «{}»، والأسطر مرقمة من 1 إلى 1048576", part, r.value()));
    // A number at or below the rows read so far would go back or repeat: after 2 rows, "2" is
    // refused and "5" is taken.
    if (static_cast<size_t>(*number) <= rowsSoFar)
      Unreadable(fmt::format("the rows of \"{}\" are out of order", part), fmt::format("أسطر «{}» غير مرتبة", part));
    return static_cast<size_t>(*number);
  }

  std::vector<std::vector<std::string>> ReadSheet(const std::string& part) {
    pugi::xml_document document;
    Parse(part, fZip.Read(part), document);
    std::vector<std::vector<std::string>> rows;
    for (pugi::xml_node row : Children(ChildNamed(document.document_element(), "sheetData"), "row")) {
      const size_t number = RowNumber(row, rows.size(), part);
      // Every row from the last one read up to this one costs a slot: after 2 rows, row 5 takes 3
      // slots for rows 3, 4 and 5, which the resize then holds as empty rows.
      TakeSlots(number - rows.size());
      rows.resize(number);
      std::vector<std::string>& cells = rows.back();
      for (pugi::xml_node cell : Children(row, "c")) {
        const char* reference = cell.attribute("r").value();
        const int column = *reference != 0 ? ColumnOf(reference) : static_cast<int>(cells.size()) + 1;
        // Column 0 comes from a reference without uppercase letters; it and any column past
        // lastColumn are refused before the cell's text is read, so even an empty cell there
        // refuses the workbook.
        if (column < 1 || column > fLimits.lastColumn)
          Unreadable(fmt::format("a cell lies beyond column {}", fLimits.lastColumn),
                     fmt::format("توجد خلية بعد العمود {}", fLimits.lastColumn));
        std::string text = CellText(cell);
        // Empty texts take no slots and never widen the row, so trailing empty cells cost nothing.
        if (text.empty()) continue;
        if (cells.size() < static_cast<size_t>(column)) {
          // The gap and the cell itself are paid for together: with 1 cell kept, column 4 takes 3
          // slots.
          TakeSlots(static_cast<size_t>(column) - cells.size());
          cells.resize(static_cast<size_t>(column));
        }
        // A column already inside the row takes no new slot, and a later cell for the same column
        // replaces the earlier text.
        cells[static_cast<size_t>(column) - 1] = std::move(text);
      }
    }
    return rows;
  }

  ZipParts& fZip;
  const TXlsxLimits& fLimits;
  std::vector<std::string> fShared;
  // fSlots is declared after fLimits, and members are initialised in declaration order, so fLimits
  // is bound when the budget reads it.
  TSlotBudget fSlots{fLimits.mostSlots};
};

}  // namespace

bool HasDocumentType(std::string_view xml) {
  if (xml.find("<!DOCTYPE") != std::string_view::npos) return true;
  if (xml.find('\0') == std::string_view::npos) return false;
  // UTF-16 or UTF-32: the declaration's letters are ASCII, each with zero bytes beside it.
  std::string narrow;
  narrow.reserve(xml.size() / 2);
  for (char c : xml)
    if (c != '\0') narrow += c;
  return narrow.find("<!DOCTYPE") != std::string::npos;
}

bool ReadXlsxTables(const std::string& bytes, TSheetTables& tables, TImportProblem& problem,
                    const TXlsxLimits& limits) {
  try {
    // The size is checked before the zip is opened, so an oversized file is never unpacked.
    if (bytes.size() > limits.largestFile)
      Unreadable(fmt::format("it is larger than {} MB", limits.largestFile >> 20),
                 fmt::format("حجمه أكبر من {} ميغابايت", limits.largestFile >> 20));
    ZipParts zip(bytes, limits);
    Reader reader(zip, limits);
    // tables is assigned only when the whole read succeeds; on failure it keeps what it held and
    // only problem is filled.
    tables = reader.ReadAll();
    return true;
  } catch (const TImportFailure& failure) {
    problem = failure.problem();
    return false;
  }
}

}  // namespace vantorel
