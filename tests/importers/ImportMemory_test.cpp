// Small hostile workbooks against the memory they may make the import take: each is refused, and
// the heap stays far below what the machine has. Before the slots were counted, the first of them
// (105 KB) needed some 32 GB.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "generator/SchoolGenerator.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "school/School.h"
#include "support/HeapCap.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The cap for each hostile case, 256 MiB; the failure message prints it as kCap >> 20 = 256 MB.
constexpr size_t kCap = 256u << 20;

// A workbook of one sheet part per sheet, deflated as spreadsheet programs do.
void WriteWorkbook(const fs::path& file, const std::vector<std::string>& sheets, const std::string& shared = "") {
  int error = 0;
  // ZIP_TRUNCATE lets a case rewrite the same file; an ASSERT here returns early from this void
  // helper only, so the calling test goes on.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  std::string rels = "<Relationships>";
  std::string book = "<workbook><sheets>";
  // The relationship and workbook texts are kept in this vector because zip_source_buffer with
  // freep 0 does not copy: every text handed to add must stay alive until zip_close reads it.
  std::vector<std::string> parts = {"", ""};
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    rels += "<Relationship Id=\"r" + n + "\" Target=\"worksheets/s" + n + ".xml\"/>";
    book += "<sheet name=\"s" + n + "\" r:id=\"r" + n + "\"/>";
  }
  parts[0] = rels + "</Relationships>";
  parts[1] = book + "</sheets></workbook>";
  const auto add = [&](const std::string& name, const std::string& text) {
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  };
  add("xl/_rels/workbook.xml.rels", parts[0]);
  add("xl/workbook.xml", parts[1]);
  for (size_t i = 0; i < sheets.size(); ++i) add("xl/worksheets/s" + std::to_string(i + 1) + ".xml", sheets[i]);
  // The shared strings part is written only when the case gives one.
  if (!shared.empty()) add("xl/sharedStrings.xml", shared);
  ASSERT_EQ(zip_close(archive), 0);
}

std::string Sheet(const std::string& rows) { return "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"; }

// A single reserve keeps the 26 million "<si/>" copies, 130 MB in all, from growing the string
// again and again.
std::string Repeated(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ImportMemory, HostileWorkbooksAreRefusedWithinAQuarterGigabyte) {
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  std::string farCells;
  for (int r = 1; r <= 40'000; ++r)
    farCells += "<row r=\"" + std::to_string(r) + "\"><c r=\"AMJ" + std::to_string(r) + "\"><v>1</v></c></row>";
  // Each of the 2000 sheets holds only row 1048576, so a reader sizing each sheet by its last row
  // would make a very large grid from a small file.
  const std::vector<std::string> lastRow(2000, Sheet("<row r=\"1048576\"><c><v>1</v></c></row>"));
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"a cell at column AMJ on every row", [&](const fs::path& f) { WriteWorkbook(f, {Sheet(farCells)}); }},
      {"2000 sheets with the last row", [&](const fs::path& f) { WriteWorkbook(f, lastRow); }},
      {"26 million empty shared strings",
       [&](const fs::path& f) { WriteWorkbook(f, {Sheet("")}, "<sst>" + Repeated("<si/>", 26'000'000) + "</sst>"); }},
      {"a part of empty rows as large as a part may be",
       [&](const fs::path& f) { WriteWorkbook(f, {Sheet(Repeated("<row/>", ((8u << 20) - 64) / 6))}); }},
      {"a folder holding a CSV of line breaks",
       [&](const fs::path& f) {
         fs::create_directories(f);
         // A folder named like the workbook, holding a 60 MiB CSV of nothing but line breaks.
         WriteFileBytes(f / "المعلمون.csv", std::string(60u << 20, '\n'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "hostile.xlsx";
    // remove_all, not remove, because the previous case may have left a folder at this path.
    fs::remove_all(file);
    c.make(file);
    // A folder has no single file size, so only the workbook cases are held to 400 KiB.
    if (!fs::is_directory(file)) {
      EXPECT_LT(fs::file_size(file), 400u << 10) << "a small file";
    }
    const THeapRun run = RunWithinHeap(kCap, [&] {
      TSchoolBook book;
      TImportProblem problem;
      // The work returns true only when the read fails and records a problem, so an accepted
      // hostile book fails the case as surely as one that goes over the cap.
      return !ReadSchoolBookFile(file, TBookTarget::NewDataSet, book, problem) && !problem.empty();
    });
    EXPECT_TRUE(run.finished) << "over " << (kCap >> 20) << " MB, or not refused";
    std::printf("%s: peak heap %.1f MB\n", c.what, static_cast<double>(run.peakBytes) / (1 << 20));
  }
  fs::remove_all(folder);
  // The cap holds: a work that takes more is stopped.
  EXPECT_FALSE(RunWithinHeap(1u << 20, [] {
                 // 64 MiB against a 1 MiB cap must come back unfinished.
                 std::vector<char> many(64u << 20, 'x');
                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                 return many.back() == 'x';
               }).finished);
}

// A real school's workbook, by contrast, goes in within 64 MB.
TEST(ImportMemory, TheWorkbookOfASixtySectionSchoolImportsWithin64MB) {
  ResetSchool();
  TSchoolShape shape;
  shape.sections = 60;
  GenerateSchool(shape, School());
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  const fs::path file = folder / "school.xlsx";
  std::string error;
  ASSERT_TRUE(WriteSheetTables(SchoolBookTables(SchoolBookOfDataSet()), file, error)) << error;
  // The school is emptied again so that the read and apply below fill a new data set from the
  // workbook alone.
  ResetSchool();
  const THeapRun run = RunWithinHeap(64u << 20, [&] {
    TSchoolBook book;
    TImportProblem problem;
    // The && stops before apply when the read fails, so that run returns false.
    return ReadSchoolBookFile(file, TBookTarget::NewDataSet, book, problem) && ApplySchoolBook(book, TBookTarget::NewDataSet).applied;
  });
  EXPECT_TRUE(run.finished);
  // The file size is shown in KiB (>> 10) and the peak in MiB.
  std::printf("60 sections (%ju kB): peak heap %.1f MB\n", static_cast<uintmax_t>(fs::file_size(file) >> 10),
              static_cast<double>(run.peakBytes) / (1 << 20));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vantorel
