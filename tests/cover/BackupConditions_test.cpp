#include "cover/BackupConditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackupsTestSchool.h"
#include "model/BackupHour.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

class BackupConditionsTest : public BackupsSchool {
 protected:
  // Duty slots at every cell of the week, "2,2,2,..." in day then period order.
  std::string SlotsPerCell() const {
    std::string text;
    for (int day = 1; day <= TestSchool().DayCount(); ++day)
      for (int period = 1; period <= TestSchool().DayLen(); ++period) {
        int slots = 0;
        for (const TBackupHour* duty : TestSchool().Backups()) slots += duty->IsAt(day, period) ? 1 : 0;
        text += (text.empty() ? "" : ",") + std::to_string(slots);
      }
    return text;
  }
  std::vector<int> MaxBackups() const {
    std::vector<int> values;
    for (const tTeacher* teacher : TestSchool().Teachers()) values.push_back(teacher->MaxBackups());
    return values;
  }
};

TEST_F(BackupConditionsTest, TeachersFirstThenThePeriodsThenTheSlots) {
  using Typed = std::vector<std::optional<int>>;
  struct Case {
    const char* name;
    int required;
    Typed typed;
    std::vector<int> maxBackups;
    std::string slots;
  };
  const Case cases[] = {
      // The same substitutes per period: the typed values stand, except one above it.
      {"values kept", 3, {1, std::nullopt, 5}, {1, 3, 3}, "3,3,3,3"},
      // A change resets every teacher to the new count, whatever was typed.
      {"lowered", 2, {1, 0, 2}, {2, 2, 2}, "2,2,2,2"},
      {"raised", 4, {1, 0, 2}, {4, 4, 4}, "4,4,4,4"},
      // Fewer values than teachers, and more: the rest of the teachers keep theirs.
      {"short list", 3, {0}, {0, 3, 3}, "3,3,3,3"},
      {"long list", 3, {2, 2, 2, 2, 2}, {2, 2, 2}, "3,3,3,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSchool(2, 2, 3, 3);
    BuildBackupSlots();
    ASSERT_EQ(SlotsPerCell(), "3,3,3,3");
    ApplyBackupConditions(c.required, c.typed);
    EXPECT_EQ(TestSchool().SchoolRec().RequiredBackups(), c.required);
    EXPECT_EQ(MaxBackups(), c.maxBackups);
    EXPECT_EQ(SlotsPerCell(), c.slots);
    ResetSchoolData();
  }
}

TEST_F(BackupConditionsTest, LoweringKeepsTheNewestSlotsWithTheirTeachers) {
  MakeSchool(1, 1, 3, 3);
  AssignAll();
  ASSERT_EQ(Cover(1, 1), "T1,T2,T3");
  ApplyBackupConditions(2, std::vector<std::optional<int>>{});
  // The oldest slot goes first, so the last two stay.
  EXPECT_EQ(Cover(1, 1), "T2,T3");
}

}  // namespace
}  // namespace vantorel
