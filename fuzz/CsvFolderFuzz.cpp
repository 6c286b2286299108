// libFuzzer target for the school workbook read from a folder of .csv files. The input is the
// sheets' texts cut at zero bytes, written as the workbook's sheets in their order into a folder
// of the fuzzer's own. Any folder must be imported or refused with a message: never a crash, a
// hang or a leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ImportedRoundTrip.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("vantorel-csv-fuzz-" + std::to_string(getpid()));
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const std::vector<std::string> parts = ZeroSeparatedParts(data, size);
  const auto& sheets = SchoolBookSheets();
  for (size_t i = 0; i < parts.size() && i < sheets.size(); ++i)
    std::ofstream(Folder() / (std::string(sheets[i].name) + ".csv"), std::ios::binary) << parts[i];
  TSchoolBook book;
  TImportProblem problem;
  const bool read = ReadSchoolBookFile(Folder(), TBookTarget::NewDataSet, book, problem);
  fs::remove_all(Folder());
  if (!read || !ApplySchoolBook(book, TBookTarget::NewDataSet).applied) return 0;
  CheckImportedRoundTrip();
  return 0;
}
