// Locking and unlocking lessons by hand: over a rectangle of a grid, a whole grid, the whole school.
#include "model/Locks.h"

#include <gtest/gtest.h>

#include "EditSchool.h"
#include "model/BackupHour.h"
#include "model/BusyMarks.h"

namespace vantorel {
namespace {

using LocksTest = EditSchoolTest;
using S = tStateValue;

// zaid's rectangle holds math1 and club2. art1 falls inside the same coordinates but is amal's
// lesson, so it is not in zaid's grid.
TEST_F(LocksTest, ARectangleLocksTheLessonsInsideItOnly) {
  tHour* inside = b.Place(math1, 1, 2);
  tHour* joint = b.Place(club2, 2, 1);
  tHour* outside = b.Place(math2, 3, 2);
  tHour* otherTeacher = b.Place(art1, 1, 3);
  SetBusy(*zaid(), 2, 3);
  school().CreateBackupHour(1, 1, zaid());  // a duty in the rectangle is no lesson
  struct Case {
    const char* what;
    TCellRect rect;
  } const cases[] = {
      {"corners in order", {{1, 1}, {2, 3}}},
      {"corners swapped", {{2, 3}, {1, 1}}},
      {"reaching past the week", {{0, 0}, {2, 3}}},
  };
  // No reset happens between cases. Each case first locks and then unlocks the same two lessons,
  // so the next case starts from the unlocked state again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SetLocksInRect(*zaid(), c.rect, true), 2);
    EXPECT_TRUE(inside->locked());
    EXPECT_TRUE(joint->locked());
    EXPECT_FALSE(outside->locked());
    EXPECT_FALSE(otherTeacher->locked());
    EXPECT_EQ(amal()->GetState(2, 1), S::Lock) << "the joint lesson shows locked in both grids";
    EXPECT_EQ(zaid()->GetState(2, 3), S::TeacherBusy);
    EXPECT_EQ(school().GetBackupHour(0)->Teacher(), zaid());
    ExpectConsistent();
    // The count is the number of lessons whose lock changed, not the number of lessons inside the
    // rectangle.
    EXPECT_EQ(SetLocksInRect(*zaid(), c.rect, true), 0) << "nothing left to lock";
    EXPECT_EQ(SetLocksInRect(*zaid(), c.rect, false), 2);
    EXPECT_FALSE(inside->locked());
    EXPECT_FALSE(joint->locked());
    ExpectConsistent();
  }
}

TEST_F(LocksTest, ABlockOverSeveralCellsChangesOnce) {
  tHour* lab = b.Place(lab2, 4, 3);  // periods 3 and 4
  // The whole of day 4 in s2 covers both cells of the block, yet the block is counted once.
  EXPECT_EQ(SetLocksInRect(*s2, {{4, 1}, {4, 6}}, true), 1);
  EXPECT_EQ(SetLocksInRect(*huda(), {{4, 4}, {4, 4}}, false), 1) << "its second cell reaches it";
  EXPECT_FALSE(lab->locked());
  ExpectConsistent();
}

TEST_F(LocksTest, LockingEverySectionOfATeacherMarksHisCellAllLocked) {
  // huda teaches only the second section; zaid's math holds it on day 3 at period 5.
  b.Place(math2, 3, 5);
  SetLocksInRect(*s2, {{3, 5}, {3, 5}}, true);
  EXPECT_EQ(huda()->GetState(3, 5), S::AllLocked);
  ExpectConsistent();
  // Unlocking the section also clears huda's derived all-locked state, so her cell shows spc
  // again.
  EXPECT_EQ(UnlockGrid(*s2), 1);
  EXPECT_EQ(huda()->GetState(3, 5), S::spc);
  ExpectConsistent();
}

TEST_F(LocksTest, UnlockingAGridOrTheSchool) {
  tHour* first = b.Place(math1, 1, 1, /*locked=*/true);
  tHour* second = b.Place(math2, 1, 2, /*locked=*/true);
  tHour* lab = b.Place(lab2, 5, 5, /*locked=*/true);
  b.Place(art1, 2, 2);
  // A grid unlocks only the lessons it holds: s1 reaches first, and zaid's grid reaches second but
  // not huda's lab.
  EXPECT_EQ(UnlockGrid(*s1), 1);
  EXPECT_FALSE(first->locked());
  EXPECT_TRUE(second->locked());
  EXPECT_EQ(UnlockGrid(*zaid()), 1);
  EXPECT_FALSE(second->locked());
  EXPECT_TRUE(lab->locked());
  b.Place(math1, 3, 3, /*locked=*/true);
  // The two are the lab and the new math lesson; art1 was never locked and is not counted.
  EXPECT_EQ(UnlockSchool(), 2);
  for (const tHour* hour : school().Hours()) EXPECT_FALSE(hour->locked());
  EXPECT_EQ(UnlockSchool(), 0);
  ExpectConsistent();
}

}  // namespace
}  // namespace vantorel
