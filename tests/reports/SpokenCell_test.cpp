// What a screen reader says of the schedules window's cells, on the small school of the printouts.
#include "reports/SpokenCell.h"

#include <gtest/gtest.h>

#include "PrintTestSchool.h"
#include "base/Utils.h"
#include "model/Section.h"
#include "school/School.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

// A bare fixture: BuildPrintTestSchool fills the school through this builder, and the test then
// looks teachers up by name through it.
class SpokenCellTest : public SchoolFixture {
 protected:
  SchoolBuilder b;
};

TEST_F(SpokenCellTest, ACellSaysItsDayPeriodAndEverythingItHolds) {
  BuildPrintTestSchool(b);
  const std::string code = School().Sections()[0]->code();
  // Both grids must outlive the cases array below, because its entries hold references into them.
  const TScheduleGrid section = SectionGrid(*School().Sections()[0]);
  const TScheduleGrid salem = TeacherGrid(*b.TeacherNamed("سالم"));
  const std::string day1 = WeekdayName(1, School().FirstDay());
  const std::string day2 = WeekdayName(2, School().FirstDay());
  const struct {
    const char* what;
    const TScheduleCell& cell;
    std::string spoken;
  } cases[] = {
      {"a lesson", section.At(1, 1), day1 + "، الحصة 1: رياضيات، المعلم أحمد، الشعبة " + code},
      {"a shared lesson", section.At(2, 2), day2 + "، الحصة 2: علوم، المعلم أحمد سالم، الشعبة " + code},
      {"a duty", salem.At(1, 3), day1 + "، الحصة 3: احتياط"},
      {"a free period", section.At(2, 3), day2 + "، الحصة 3: فارغة"},
      {"a heading", section.At(0, 2), "2"},
  };
  // Each spoken text gives the day name and period, then the subject, the teachers separated by
  // spaces and the section; the duty at day 1 period 3 is the substitute hour made for سالم, and a
  // heading cell says only its number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SpokenCellText(c.cell), c.spoken);
  }
}

}  // namespace
}  // namespace vantorel
