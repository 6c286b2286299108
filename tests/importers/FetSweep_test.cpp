// Every example school of FET's own package (Debian's fet-data, where it is installed) is imported
// or refused with a reason, never a crash; an imported one has as many periods as its activities'
// durations summed, less those the report counts as not taken over and those that parts of a class
// have side by side in one lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "importers/FetImport.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = "/usr/share/doc/fet-data/examples";

using FetSweep = SchoolFixture;

TEST_F(FetSweep, EveryExampleImportsOrIsRefusedWithAReason) {
  std::error_code ec;
  if (!fs::is_directory(kExamples, ec)) GTEST_SKIP() << "fet-data is not installed";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kExamples))
    if (entry.path().extension() == ".fet") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  int imported = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const TFetImportResult result = ImportFetFile(file);
    if (!result.imported) {
      EXPECT_FALSE(result.problem.english.empty());
      EXPECT_FALSE(result.problem.arabic.empty());
      continue;
    }
    ++imported;
    int dropped = 0;
    for (const TFetDropped& kind : result.dropped) dropped += kind.periods;
    EXPECT_EQ(result.takenPeriods, result.activityPeriods - dropped);
    EXPECT_EQ(School().TotalPeriodCount(), result.takenPeriods - result.parallelPeriods);
  }
  // Most examples fit the week here (at most 6 days of 11 periods); a change that refuses them shows.
  EXPECT_GT(imported, static_cast<int>(files.size()) / 2) << imported << " of " << files.size();
}

}  // namespace
}  // namespace vantorel
