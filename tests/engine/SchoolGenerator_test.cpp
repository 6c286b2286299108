// The generator's shapes of real schools: each option gives what it promises, and the school still
// passes the data check, so that the benchmarks schedule and improve it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "generator/SchoolGenerator.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class SchoolGeneratorTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

int CountCells(const tTimeTable& grid, tStateValue state) {
  int n = 0;
  for (int d = 1; d <= TestSchool().DayCount(); ++d)
    for (int p = 1; p <= TestSchool().DayLen(); ++p) n += grid.GetStateTbl(d, p) == state ? 1 : 0;
  return n;
}

TEST_F(SchoolGeneratorTest, RealSchoolShapesGiveWhatTheyPromiseAndPassTheDataCheck) {
  TSchoolShape shape;
  shape.sections = 12;
  shape.dayLen = 11;
  shape.maxSessionLen = 1;
  shape.sectionPeriods = 39;
  shape.highLoadCap = 48;
  shape.unavailablePerTeacher = 4;
  shape.distribution = 1;
  port.AnswerSafelyWhenUnscripted();
  GenerateSchool(shape, TestSchool());

  EXPECT_EQ(TestSchool().SchoolRec().Destribution(), 1);
  for (const tHour* hour : TestSchool().Hours()) EXPECT_EQ(hour->SessionLen(), 1);
  for (const tSection* section : TestSchool().Sections()) {
    EXPECT_EQ(section->TotalHours(), 39);
    // A shift of 9 periods a day (6.5 periods and two of slack): odd grades (four sections each)
    // come early, even grades late.
    const bool early = (section->ndx() / 4) % 2 == 0;
    for (int d = 1; d <= TestSchool().DayCount(); ++d)
      for (int p : early ? std::array{10, 11} : std::array{1, 2})
        EXPECT_EQ(section->GetStateTbl(d, p), tStateValue::SectionClosed) << section->code() << " " << d << " " << p;
  }
  int highest = 0;
  int unavailable = 0;
  for (const tTeacher* teacher : TestSchool().Teachers()) {
    highest = std::max(highest, teacher->TotalHours());
    EXPECT_LE(teacher->TotalHours(), 48);
    unavailable += CountCells(*teacher, tStateValue::TeacherBusy) > 0 ? 1 : 0;
  }
  EXPECT_GE(highest, 40) << "a heavily loaded teacher";
  EXPECT_GE(unavailable, TestSchool().TeacherCount() * 3 / 4) << "most teachers unavailable at some periods";
  EXPECT_TRUE(TestSchool().DataOk()) << testing::PrintToString(port.Texts());
}

// Made from a full timetable: the data agree with each other (the data check passes), and the
// teachers' busy marks and locked lessons are there. That the school has a full timetable is shown
// by the completion pass placing every lesson (Completion_test).
TEST_F(SchoolGeneratorTest, TimetableFirstSchoolsPassTheDataCheck) {
  TSchoolShape longDay;
  longDay.sections = 12;
  longDay.dayLen = 11;
  longDay.unavailablePerTeacher = 4;
  TSchoolShape shifts = longDay;
  shifts.maxSessionLen = 1;
  shifts.sectionPeriods = 33;
  shifts.teacherLoadCap = 12;
  shifts.highLoadCap = 48;
  TSchoolShape small;
  small.sections = 9;
  small.seed = 3;
  small.lockedSectionEvery = 2;
  for (TSchoolShape shape : {longDay, shifts, small}) {
    SCOPED_TRACE(shape.sections);
    ResetSchoolData();
    port.AnswerSafelyWhenUnscripted();
    shape.timetableFirst = true;
    GenerateSchool(shape, TestSchool());
    int locked = 0;
    for (const tHour* hour : TestSchool().Hours()) {
      EXPECT_EQ(hour->done(), hour->locked()) << "only the locked lessons stay placed";
      locked += hour->locked() ? 1 : 0;
    }
    EXPECT_EQ(locked, shape.sections / shape.lockedSectionEvery);
    int busy = 0;
    for (const tTeacher* teacher : TestSchool().Teachers()) busy += CountCells(*teacher, tStateValue::TeacherBusy);
    if (shape.unavailablePerTeacher > 0) {
      EXPECT_GE(busy, TestSchool().TeacherCount() * 3);
    }
    EXPECT_TRUE(TestSchool().DataOk()) << testing::PrintToString(port.Texts());
  }
}

}  // namespace
}  // namespace vantorel
