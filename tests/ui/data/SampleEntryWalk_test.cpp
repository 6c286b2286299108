// The sample school entered from an empty data set through the data-entry windows alone, as a
// person would type it in, and then scheduled fully.
#include "SampleEntry.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

TEST_F(SampleEntryTest, TheSampleSchoolIsEnteredThroughTheWindowsAndScheduledFully) {
  ScriptedPort port;
  EnterSchool();
  EnterTimings();
  EnterGrades();
  EnterSubjects();
  EnterPeriods();
  EnterTeachers();
  EnterAssignments();
  EXPECT_TRUE(port.Messages().empty()) << port.LastText();

  const std::vector<std::string> entered = Structure();

  EnterDailyLimits();
  port.AnswerSafelyWhenUnscripted();
  ASSERT_TRUE(School().DataOk()) << port.LastText();
  School().RunAll();
  EXPECT_EQ(School().RemainPeriodCount(), 0) << "every lesson placed";
  EXPECT_GT(School().DonePeriodCount(), 0);

  // What went in is the sample school's structure.
  LoadSample();
  EXPECT_EQ(entered, Structure());
}

}  // namespace
}  // namespace vantorel
