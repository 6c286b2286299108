/*
 * Tests how duty slots are built, ranked, sorted, filled automatically and placed by hand.
 * BuildBackupSlots gives each cell of the week RequiredBackups slots and ranks them; SortBackups
 * puts lower ranks first; AssignAllBackups and AssignBackup fill empty slots either directly or
 * through chains that move teachers; PlaceBackup places one duty and reports the outcome in a
 * message. Each table-driven case calls ResetSchoolData first, so no case inherits another's
 * duties.
 */
#include "cover/BackupsRecursion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackupsTestSchool.h"
#include "model/BackupHour.h"
#include "model/Globals.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"

namespace vantorel {
namespace {

// PlaceBackup's messages are compared byte for byte, and kCellFull and kOverLimit end in a
// carriage return, so dropping that byte makes the comparisons fail.
const std::string kBusy = "عذراً، المعلم مشغول في هذه الحصة.";
const std::string kAlreadyOnDuty = "هذا المعلم إحتياط في هذا الوقت أصلاً.";
const std::string kCellFull = "لا يمكن وضع الإحتياط! يجب تغيير عدد المعلمين الإحتياطين في شروط الإحتياط.\r";
const std::string kNoFreeSlot = "لم أتمكن من وضع الإحتياط، لا أدري لماذا!";
const std::string kOverLimit = "تم وضع الإحتياط، ولكنك تجاوزت العدد المحدد في شروط الإحتياط لهذا المعلم.\r";

using BackupSlots = BackupsSchool;

TEST_F(BackupSlots, EveryCellGetsTheRequiredSlotsRankedFromTheEndOfTheList) {
  MakeSchool(2, 3, 2, 0);
  // This duty already exists at (1,1), so building with two required per cell adds only one more
  // slot there.
  TBackupHour* older = school().CreateBackupHour(1, 1);
  BuildBackupSlots();
  // The count is 2 days × 3 periods × 2 slots = 12, which shows the existing duty is counted
  // toward its cell's two.
  ASSERT_EQ(school().BackupCount(), 2 * 3 * 2);
  for (int day = 1; day <= 2; ++day) {
    for (int period = 1; period <= 3; ++period) {
      SCOPED_TRACE(std::to_string(day) + "," + std::to_string(period));
      ASSERT_NE(BackupAt(day, period, 2), nullptr);
      EXPECT_EQ(BackupAt(day, period, 3), nullptr);
      // Ranks 1 and 2 sum to 3, so each cell holds one slot of each rank, in either list order.
      EXPECT_EQ(BackupAt(day, period, 1)->BackupOrder() + BackupAt(day, period, 2)->BackupOrder(), 3);
    }
  }
  // The duty that existed was the only one at its cell when numbered; the new one follows it.
  EXPECT_EQ(BackupAt(1, 1, 1), older);
  EXPECT_EQ(older->BackupOrder(), 1);
  EXPECT_EQ(BackupAt(1, 1, 2)->BackupOrder(), 2);

  // Building again keeps the slots and numbers each cell from the end of the list.
  BuildBackupSlots();
  EXPECT_EQ(school().BackupCount(), 12);
  EXPECT_EQ(older->BackupOrder(), 2);
  EXPECT_EQ(BackupAt(1, 1, 2)->BackupOrder(), 1);

  // Sorted, the first-ranked slot of every cell comes first.
  school().SortBackups();
  // With 6 cells, the first six sorted positions hold the rank-1 slots.
  for (int i = 0; i < school().BackupCount(); ++i) {
    EXPECT_EQ(school().GetBackupHour(i)->BackupOrder(), i < 6 ? 1 : 2) << i;
  }
}

TEST_F(BackupSlots, SortKeepsTheListOrderOfEqualRanks) {
  MakeSchool(5, 1, 1, 0);
  const std::vector<int> orders = {2, 1, 2, 1, 1};
  std::vector<TBackupHour*> duties;
  for (int i = 0; i < 5; ++i) {
    duties.push_back(school().CreateBackupHour(i + 1, 1));
    duties.back()->SetBackupOrder(orders[i]);
  }
  school().SortBackups();
  // The sort is stable: the rank-1 duties (indices 1, 3, 4) come first in their list order, then
  // the rank-2 duties (indices 0, 2).
  const std::vector<TBackupHour*> expected = {duties[1], duties[3], duties[4], duties[0], duties[2]};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(school().GetBackupHour(i), expected[i]) << i;
}

TEST_F(BackupSlots, LoweringTheRequirementDropsTheSlotNearestTheStartWithItsTeacher) {
  MakeSchool(1, 1, 3, 3);
  AssignAll();
  ASSERT_EQ(Cover(1, 1), "T1,T2,T3");

  school().SchoolRec().SetRequiredBackups(2);
  // DataModified is cleared here so the check at the end shows that the rebuild itself sets it.
  DataModified = false;
  BuildBackupSlots();
  // The slot nearest the start held T1, so T1 loses the duty, and the two remaining slots are
  // renumbered from the end.
  EXPECT_EQ(Cover(1, 1), "T2,T3");
  EXPECT_EQ(TeacherBackupCount(T(1)), 0);
  EXPECT_EQ(BackupAt(1, 1, 1)->BackupOrder(), 2);
  EXPECT_EQ(BackupAt(1, 1, 2)->BackupOrder(), 1);
  EXPECT_TRUE(DataModified);
}

TEST_F(BackupSlots, NoRequiredSubstitutesRemovesTheWeeksSlotsAndLeavesOthersAlone) {
  MakeSchool(5, 2, 3, 2);
  BuildBackupSlots();
  ASSERT_EQ(school().BackupCount(), 5 * 2 * 3);
  // Left over from a longer week: outside the grid of the current school.
  TBackupHour* beyondWeek = school().CreateBackupHour(6, 1, T(1));
  beyondWeek->SetBackupOrder(7);

  // With none required, all 30 slots inside the week are removed, while the duty on day 6, outside
  // the five-day week, keeps its rank and teacher.
  school().SchoolRec().SetRequiredBackups(0);
  BuildBackupSlots();
  ASSERT_EQ(school().BackupCount(), 1);
  EXPECT_EQ(school().GetBackupHour(0), beyondWeek);
  EXPECT_EQ(beyondWeek->BackupOrder(), 7);
  EXPECT_EQ(beyondWeek->Teacher(), T(1));

  // AssignAll neither recreates slots nor fills the duty outside the week.
  AssignAll();
  EXPECT_EQ(school().BackupCount(), 1);
  EXPECT_EQ(TeacherBackupCount(T(2)), 0);

  std::string message;
  // The cell has no slots at all, so a placement by hand is refused as a full cell.
  PlaceBackup(T(2), 1, 1, message);
  EXPECT_EQ(message, kCellFull);
  EXPECT_EQ(TeacherBackupCount(T(2)), 0);
}

TEST_F(BackupSlots, ADutyOutsideTheWeekIsNeverFilled) {
  MakeSchool(5, 1, 1, 1);
  TBackupHour* beyondWeek = school().CreateBackupHour(6, 1);  // never numbered: sorts first
  AssignAll();
  // Although it sorts first, the duty outside the week stays empty, and T1 takes the real cell
  // instead.
  EXPECT_FALSE(beyondWeek->Done());
  EXPECT_EQ(Cover(1, 1), "T1");
  EXPECT_EQ(TeacherBackupCount(T(1)), 1);
}

using BackupAssignment = BackupsSchool;

TEST_F(BackupAssignment, DirectPassTakesTheFirstFreeTeacherWithRoomInTeacherOrder) {
  MakeSchool(2, 2, 2, 4);
  // MakeSchool sets each weekly limit to 2. The rank-1 pass gives (1,1) to T1, (1,2) to T2 because
  // T1 has reached its daily limit, (2,1) to T1 and (2,2) to T2, which fills the weekly limits of
  // T1 and T2; the rank-2 pass then goes to T3 and T4 in the same way.
  AssignAll();
  // The first-ranked slots of the week go first; one duty a day (MaxDailyBackups 1) sends the next
  // slot of the day to the next teacher.
  EXPECT_EQ(Cover(1, 1), "T1,T3");
  EXPECT_EQ(Cover(1, 2), "T2,T4");
  EXPECT_EQ(Cover(2, 1), "T1,T3");
  EXPECT_EQ(Cover(2, 2), "T2,T4");
  for (int day = 1; day <= 2; ++day) {
    for (int period = 1; period <= 2; ++period) EXPECT_EQ(school().RemainBackupsAt(day, period), 0);
  }
}

TEST_F(BackupAssignment, CandidatesAreRefusedForLessonsClosedCellsTakenCellsAndLimits) {
  struct Case {
    const char* name;
    std::function<void(BackupsSchool&)> obstacle;  // applied to T1 at (1,1) or its limits
    const char* expected;                          // who fills the first empty duty at (1,1)
  };
  const Case cases[] = {
      {"no obstacle", [](BackupsSchool&) {}, "T1"},
      {"lesson", [](BackupsSchool& s) { s.PlaceLesson(s.T(1), 1, 1); }, "T2"},
      {"busy mark", [](BackupsSchool& s) { s.MarkBusy(s.T(1), 1, 1); }, "T2"},
      {"closed by the daily limit", [](BackupsSchool& s) { s.T(1)->SetState(1, 1, tStateValue::noTeacherOnDay); },
       "T2"},
      {"closed section mark from an older file",
       [](BackupsSchool& s) { s.T(1)->SetState(1, 1, tStateValue::SectionClosed); }, "T2"},
      {"already on duty in the cell", [](BackupsSchool& s) { FillFreeBackupAt(s.T(1), 1, 1); }, "T2"},
      {"daily duty limit reached", [](BackupsSchool& s) { FillFreeBackupAt(s.T(1), 1, 2); }, "T2"},
      {"no weekly room", [](BackupsSchool& s) { s.T(1)->SetMaxBackups(0); }, "T2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    MakeSchool(1, 2, 2, 2);
    BuildBackupSlots();
    // Each obstacle blocks only T1 at (1,1), so the next teacher in order, T2, must take the duty.
    c.obstacle(*this);
    TBackupHour* duty = EmptyDutyAt(1, 1);
    ASSERT_NE(duty, nullptr);
    EXPECT_TRUE(AssignBackup(duty, 1));
    ASSERT_TRUE(duty->Done());
    EXPECT_EQ(duty->Teacher()->name(), c.expected);
  }
}

// T1's weekly limit is used up by a duty at (1,1); only T1 is free at (2,1), only T2 can take (1,1)
// besides T1. The chain moves T1 to (2,1) and gives (1,1) to T2.
TEST_F(BackupAssignment, ChainMovesATeacherWithoutWeeklyRoomToFillASlot) {
  struct Case {
    const char* name;
    int limitOfT1;
  };
  // A limit of 0 leaves the hand-placed duty already over the limit, and the chain still moves T1
  // rather than dropping the duty.
  for (const Case c : {Case{"limit used up", 1}, Case{"limit 0, placed by hand", 0}}) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    MakeSchool(2, 1, 1, 2);
    MarkBusy(T(2), 2, 1);
    BuildBackupSlots();
    ASSERT_TRUE(FillFreeBackupAt(T(1), 1, 1));
    // The limit is set after the placement, so the placement itself is not refused.
    T(1)->SetMaxBackups(c.limitOfT1);
    T(2)->SetMaxBackups(1);

    AssignAll();
    EXPECT_EQ(Cover(1, 1), "T2");
    EXPECT_EQ(Cover(2, 1), "T1");
    // T1 is moved, not duplicated, so it still holds one duty.
    EXPECT_EQ(TeacherBackupCount(T(1)), 1);
  }
}

TEST_F(BackupAssignment, AFailedChainLeavesEveryDutyAsItWas) {
  MakeSchool(2, 1, 1, 2);
  // T2 is busy on both days, so no one can replace T1 at (1,1), and the attempted chain must undo
  // its moves.
  MarkBusy(T(2), 1, 1);
  MarkBusy(T(2), 2, 1);
  BuildBackupSlots();
  ASSERT_TRUE(FillFreeBackupAt(T(1), 1, 1));
  T(1)->SetMaxBackups(1);

  AssignAll();
  EXPECT_EQ(Cover(1, 1), "T1");
  EXPECT_EQ(Cover(2, 1), "-");
  EXPECT_EQ(school().RemainBackupsAt(2, 1), 1);
}

// One period on each of four days. Ti is free on days i and i+1 but sits on day i+1 by hand, with no
// weekly room left; only T4 has room, on day 4. Day 1 is covered only by shifting every duty.
TEST_F(BackupAssignment, ChainsReachAcrossSeveralDuties) {
  MakeSchool(4, 1, 1, 4);
  for (int t = 1; t <= 4; ++t) {
    for (int day = 1; day <= 4; ++day) {
      if (day != t && day != t + 1) MarkBusy(T(t), day, 1);
    }
    T(t)->SetMaxBackups(1);
  }
  BuildBackupSlots();
  // T1 sits on day 2, T2 on day 3 and T3 on day 4, leaving day 1 empty; only a chain that moves
  // each Ti back to day i frees day 4 for T4.
  for (int t = 1; t <= 3; ++t) ASSERT_TRUE(FillFreeBackupAt(T(t), t + 1, 1));

  AssignAll();
  EXPECT_EQ(Cover(1, 1), "T1");
  EXPECT_EQ(Cover(2, 1), "T2");
  EXPECT_EQ(Cover(3, 1), "T3");
  EXPECT_EQ(Cover(4, 1), "T4");
}

TEST_F(BackupAssignment, NoFreeTeacherEndsSilentlyWithEveryPeriodEmpty) {
  MakeSchool(2, 2, 2, 2);
  for (int t = 1; t <= 2; ++t) {
    for (int day = 1; day <= 2; ++day) {
      for (int period = 1; period <= 2; ++period) MarkBusy(T(t), day, period);
    }
  }
  AssignAll();
  // All 8 slots still exist but stay empty, and AssignAll's check that the message is empty shows
  // that the failure is not reported.
  EXPECT_EQ(school().BackupCount(), 8);
  for (int day = 1; day <= 2; ++day) {
    for (int period = 1; period <= 2; ++period) EXPECT_EQ(AssignedBackupsAt(day, period), 0);
  }
}

using BackupPlacement = BackupsSchool;

TEST_F(BackupPlacement, MessagesComeInTheirOrderAndRefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(BackupsSchool&)> setup;
    std::string expected;
    bool placed;  // T1 holds a duty at (1,1) afterwards, because of this placement
  };
  // The cases follow the order of the checks: busy wins over a full cell, and already on duty wins
  // over a full cell, since with one required T1's own duty fills the cell.
  const Case cases[] = {
      {"busy before everything else",
       [](BackupsSchool& s) {
         s.MarkBusy(s.T(1), 1, 1);
         FillFreeBackupAt(s.T(2), 1, 1);
       },
       kBusy, false},
      {"lesson", [](BackupsSchool& s) { s.PlaceLesson(s.T(1), 1, 1); }, kBusy, false},
      {"already on duty before a full cell", [](BackupsSchool& s) { FillFreeBackupAt(s.T(1), 1, 1); }, kAlreadyOnDuty,
       false},
      {"cell full", [](BackupsSchool& s) { FillFreeBackupAt(s.T(2), 1, 1); }, kCellFull, false},
      {"no empty slot although the cell is short",
       [](BackupsSchool& s) {
         FillFreeBackupAt(s.T(2), 1, 1);
         // The count now asks for two, but without a rebuild no empty slot exists, so the
         // placement fails with kNoFreeSlot.
         TestSchool().SchoolRec().SetRequiredBackups(2);  // slots not rebuilt yet
       },
       kNoFreeSlot, false},
      {"over the weekly limit, placed anyway", [](BackupsSchool& s) { FillFreeBackupAt(s.T(1), 1, 2); }, kOverLimit,
       true},
      {"within the limits", [](BackupsSchool&) {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    MakeSchool(1, 2, 1, 2);
    BuildBackupSlots();
    // A weekly limit of 1 means an earlier duty at (1,2) uses it up, so placing at (1,1) goes over
    // the limit but is still done.
    T(1)->SetMaxBackups(1);
    c.setup(*this);
    const std::string before = Cover(1, 1);
    const int countBefore = TeacherBackupCount(T(1));

    // The message starts non-empty, so an empty result proves that PlaceBackup clears it on
    // success.
    std::string message = "not cleared";
    PlaceBackup(T(1), 1, 1, message);
    EXPECT_EQ(message, c.expected);
    if (c.placed) {
      EXPECT_EQ(Cover(1, 1), "T1");
      EXPECT_EQ(TeacherBackupCount(T(1)), countBefore + 1);
    } else {
      EXPECT_EQ(Cover(1, 1), before);
      EXPECT_EQ(TeacherBackupCount(T(1)), countBefore);
    }
  }
}

TEST_F(BackupPlacement, OverTheLimitIsShownAsLimitPlusExcess) {
  MakeSchool(1, 3, 1, 1);
  BuildBackupSlots();
  T(1)->SetMaxBackups(1);
  T(1)->SetMaxDailyBackups(1);
  std::string message;
  PlaceBackup(T(1), 1, 1, message);
  EXPECT_EQ(message, "");
  PlaceBackup(T(1), 1, 2, message);  // the daily limit is not checked by hand either
  EXPECT_EQ(message, kOverLimit);
  PlaceBackup(T(1), 1, 3, message);
  EXPECT_EQ(message, kOverLimit);
  // Three duties against a limit of 1 leave 1 − 3 = −2 remaining, which BackupCountText shows as
  // the limit plus the excess, "1+2"; at or below the limit it shows the plain count.
  EXPECT_EQ(TeacherRemainingBackups(T(1)), -2);
  EXPECT_EQ(BackupCountText(TeacherBackupCount(T(1)), T(1)->MaxBackups()), "1+2");
  EXPECT_EQ(BackupCountText(1, 1), "1");
  EXPECT_EQ(BackupCountText(0, 3), "0");
}

}  // namespace
}  // namespace vantorel
