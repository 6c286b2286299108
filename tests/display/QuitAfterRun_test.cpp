// Scheduling, then saving on the way out: the program ends cleanly (under the sanitizers a use
// after free or a double delete on the way out fails the exit code).
#include <gtest/gtest.h>

#include <QTest>

#include "DesktopProgram.h"
#include "RealDisplay.h"
#include "school/School.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

class QuitAfterRunTest : public SchoolFixture {};

TEST_F(QuitAfterRunTest, ClearRunSaveAndQuitEndsTheProgramCleanly) {
  DesktopProgram program(std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.vtr");
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("توضيح")));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("جدول الحصص المدرسي")));
  PressKeys({QStringLiteral("F7")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("جداول الحصص")));
  // Clear every timetable ("م&سح" / "&مسح كل الجداول"), then run all ("ت&وزيع" / "توزيع &كل
  // الجداول"): the menus by their access keys, as a person would.
  PressKeys({QStringLiteral("alt+Arabic_seen"), QStringLiteral("Arabic_meem")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("سؤال")));
  SaveScreen(QStringLiteral("quit-clear-question"));
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("جداول الحصص")));
  PressKeys({QStringLiteral("alt+Arabic_waw"), QStringLiteral("Arabic_kaf")});
  QTest::qWait(3000);
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("جداول الحصص")));
  SaveScreen(QStringLiteral("quit-after-run"));
  PressKeys({QStringLiteral("alt+F4")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("جدول الحصص المدرسي")));
  PressKeys({QStringLiteral("alt+F4")});
  ASSERT_TRUE(program.WaitForActive(QStringLiteral("إنهاء البرنامج"))) << "asks whether to save";
  SaveScreen(QStringLiteral("quit-save-question"));
  PressKeys({QStringLiteral("Return")});
  EXPECT_EQ(program.WaitForExit(), 0);
  ASSERT_EQ(School().LoadFromFile(program.WorkingFile()), TLoadResult::Loaded);
  EXPECT_EQ(School().RemainPeriodCount(), 0) << "the run was saved";
  EXPECT_GT(School().DonePeriodCount(), 0);
}

}  // namespace
}  // namespace vantorel
