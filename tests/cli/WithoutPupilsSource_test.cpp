// Sections without pupils in the readable forms of a school: `build` reads the list, `dump` shows
// the mark on the marked sections only, and the data file keeps what the dump shows.
#include <gtest/gtest.h>

#include <string>

#include "app/cli/DumpJson.h"
#include "app/cli/SchoolSource.h"
#include "model/Section.h"
#include "storage/DataFileRecords.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using WithoutPupilsSourceTest = SchoolFixture;

std::string Source(const std::string& withoutPupils) {
  return R"({"school": {"day_count": 5, "day_length": 6},
    "subjects": [{"name": "math"}, {"name": "meeting"}],
    "grades": [{"name": "g", "code": "7/", "sections": 1, "periods": {"math": 4}},
               {"name": "staff", "code": "st/", "sections": 2, "periods": {"meeting": 1}}],
    "teachers": [{"name": "t", "teaches": [{"subject": "math", "sections": ["7/1"]},
                                          {"subject": "meeting", "sections": ["st/1", "st/2"]}]}])" +
         withoutPupils + "}";
}

TEST_F(WithoutPupilsSourceTest, TheMarkGoesFromTheSourceIntoTheDumpAndTheFile) {
  cli::BuildSchoolFromSource(Source(R"(, "without_pupils": ["st/2"])"));
  const nlohmann::ordered_json dump = cli::DumpSchool(School());
  EXPECT_EQ(dump["version"], 297);
  EXPECT_FALSE(dump["sections"][0].contains("without_pupils"));
  EXPECT_FALSE(dump["sections"][1].contains("without_pupils"));
  EXPECT_EQ(dump["sections"][2]["without_pupils"], true);

  const std::string bytes = WriteDataFileBytes(School(), School().Header);
  ASSERT_EQ(School().LoadFromBytes(bytes), TLoadResult::Loaded) << School().LastReadError();
  nlohmann::ordered_json read = cli::DumpSchool(School());
  nlohmann::ordered_json written = dump;
  read.erase("backups");
  written.erase("backups");
  EXPECT_EQ(read.dump(), written.dump());

  // Without the list, the school is written and dumped as before.
  cli::BuildSchoolFromSource(Source(""));
  EXPECT_EQ(cli::DumpSchool(School())["version"], 295);
}

TEST_F(WithoutPupilsSourceTest, ASectionTheSchoolHasNotStopsTheBuild) {
  try {
    cli::BuildSchoolFromSource(Source(R"(, "without_pupils": ["st/3"])"));
    ADD_FAILURE() << "built";
  } catch (const cli::SchoolSourceError& error) {
    EXPECT_NE(std::string(error.what()).find("grade st/ has no section st/3"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vantorel
