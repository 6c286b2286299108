// libFuzzer target for the school workbook read from .xlsx. The input is the workbook's XML parts
// cut at zero bytes (the workbook, its relationships, the shared strings, then the sheets), packed
// here into a zip, so that mutations reach the XML rather than the zip's checksums. Any workbook
// must be imported or refused with a message, within the caps: never a crash, a hang or a leak.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ImportedRoundTrip.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "importers/XlsxReader.h"

namespace {

// The parts as a zip, in memory.
std::string Zipped(const std::vector<std::string>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(buffer);
    return {};
  }
  static const char* const kNames[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml"};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;  // a part left out (a workbook without shared strings)
    const std::string name = i < 3 ? kNames[i] : "xl/worksheets/sheet" + std::to_string(i - 2) + ".xml";
    zip_source_t* part = zip_source_buffer(archive, parts[i].data(), parts[i].size(), 0);
    zip_file_add(archive, name.c_str(), part, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    char chunk[1 << 14];
    zip_int64_t got = 0;
    while ((got = zip_source_read(buffer, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<size_t>(got));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  TSheetTables tables;
  TImportProblem problem;
  if (!ReadXlsxTables(Zipped(ZeroSeparatedParts(data, size)), tables, problem)) return 0;
  // A workbook with refused cells is still built (and put back) for the rest of its problems.
  TSchoolBook book;
  if (!ReadSchoolBookTables(tables, TBookTarget::NewDataSet, book, problem)) return 0;
  if (!ApplySchoolBook(book, TBookTarget::NewDataSet).applied) return 0;
  CheckImportedRoundTrip();
  return 0;
}
