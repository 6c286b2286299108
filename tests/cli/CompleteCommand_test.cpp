// `complete` on a lesson taught to two sections together: the second section is closed on the second
// day, so the lesson's second period can go only on the first day, past its daily share (one a day
// while the first section has a free day), and the command lists it with both sections' codes (it
// used to read a section such a lesson does not have, and crashed).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/cli/CliArgs.h"
#include "app/cli/Commands.h"
#include "model/Element.h"
#include "model/Section.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel::cli {
namespace {

namespace fs = std::filesystem;

using CompleteCommand = SchoolFixture;

TEST_F(CompleteCommand, ListsALessonOfTwoSectionsPastTheDailyShareWithBothSections) {
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  const fs::path file = folder / "school.vtr";
  SchoolBuilder b;
  b.Days(2, 6).Grade("g", 2).Subject("art").Teacher("amal");
  tElement* together = b.Assign("amal", "art", b.Section("g", 1), 2);
  together->addUpSection(b.Section("g", 2));
  together->SetPeriodCount(2);  // the sessions are made anew, for both sections
  for (int p = 1; p <= 6; ++p) b.Section("g", 2)->SetState(2, p, tStateValue::SectionClosed);
  ASSERT_TRUE(school().SaveToFile(file));

  const std::string out = (folder / "out.vtr").string();
  const char* const argv[] = {"vantorel-cli", "complete", file.c_str(), "-o", out.c_str()};
  const CliArgs args(5, argv, {"--within-share"});
  ResetSchoolData();
  testing::internal::CaptureStdout();
  const int exit = RunComplete(args);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(exit, kExitDone);
  EXPECT_NE(printed.find("past the daily share: g1+g2, art, amal, day 1"), std::string::npos) << printed;
  EXPECT_NE(printed.find("remaining: 0\n"), std::string::npos) << printed;
  if (!HasFailure()) fs::remove_all(folder);
  else std::fprintf(stderr, "kept %s\n", folder.c_str());
}

}  // namespace
}  // namespace vantorel::cli
