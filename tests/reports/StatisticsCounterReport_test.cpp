/*
 * Checks the text report that sorts teachers by how many lessons they hold on day 5. It writes one
 * header per count from 0 to 4, each followed by its teachers as teacher#N, where N is their
 * 1-based position, with the number given as the teacher's second builder argument; every line
 * ends in CRLF. The text is compared whole, then written over an older file, to a path that cannot
 * be written, and for a school with no teachers.
 */
#include "reports/CounterReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/Element.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

// Lessons on day 5: ali 0, badr 2 (one double lesson), camal 1, dana 5, emad 0.
class StatisticsCounterReport : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    SchoolBuilder b;
    b.Days(5, 6).Grade("G", 3).Subject("math").Subject("lab", 2);
    b.Teacher("ali", 20).Teacher("badr", 12).Teacher("camal", 7).Teacher("dana", 25).Teacher("emad", 3);
    b.Place(b.Assign("ali", "math", b.Section("G", 1), 1), 4, 1);
    // The lab subject has sessions two periods long, so badr's single placement at period 3 counts
    // as 2 lessons on day 5; ali's only lesson is on day 4, so he counts 0.
    b.Place(b.Assign("badr", "lab", b.Section("G", 1), 2), 5, 3);
    b.Place(b.Assign("camal", "math", b.Section("G", 2), 1), 5, 6);
    tElement* dana = b.Assign("dana", "math", b.Section("G", 3), 5);
    for (int period = 1; period <= 5; ++period) b.Place(dana, 5, period);
  }
};

// dana, with 5 lessons on day 5, falls beyond the last count and is listed nowhere; the groups for
// 3 and 4 appear with no teachers.
constexpr char kExpected[] =
    "* 2 teachers work 0 periods\r\n"
    "teacher#1 works 20\r\n"
    "teacher#5 works 3\r\n"
    "* 1 teachers work 1 periods\r\n"
    "teacher#3 works 7\r\n"
    "* 1 teachers work 2 periods\r\n"
    "teacher#2 works 12\r\n"
    "* 0 teachers work 3 periods\r\n"
    "* 0 teachers work 4 periods\r\n";

TEST_F(StatisticsCounterReport, CountsTeachersByLessonsOnDayFiveAndListsUpToFour) {
  EXPECT_EQ(FifthDayCounterText(), kExpected);
}

// Afterwards the file must hold exactly the report and nothing of the older text.
TEST_F(StatisticsCounterReport, WritesTheReportOverAnOlderFile) {
  const std::filesystem::path target = UniqueTestFolder() / "counter.txt";
  WriteFileBytes(target, "an older report that is longer than nothing at all\r\n");
  std::string error;
  ASSERT_TRUE(WriteFifthDayCounter(target, &error)) << error;
  EXPECT_EQ(ReadFileBytes(target), kExpected);
}

TEST_F(StatisticsCounterReport, SaysWhyWhenTheFileCannotBeWritten) {
  const std::filesystem::path folder = UniqueTestFolder();
  WriteFileBytes(folder / "plain-file", "x");
  std::string error;
  // Using a plain file as a folder makes the write fail, which must return false and leave a
  // reason in error.
  EXPECT_FALSE(WriteFifthDayCounter(folder / "plain-file" / "counter.txt", &error));
  EXPECT_FALSE(error.empty());
}

using StatisticsCounterReportEmpty = SchoolFixture;

TEST_F(StatisticsCounterReportEmpty, SchoolWithoutTeachersStillGivesFiveCountLines) {
  EXPECT_EQ(FifthDayCounterText(),
            "* 0 teachers work 0 periods\r\n"
            "* 0 teachers work 1 periods\r\n"
            "* 0 teachers work 2 periods\r\n"
            "* 0 teachers work 3 periods\r\n"
            "* 0 teachers work 4 periods\r\n");
}

}  // namespace
}  // namespace vantorel
