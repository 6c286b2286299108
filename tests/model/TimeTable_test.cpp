/*
 * Exercises tTimeTable, the day-by-period grid that teachers and sections share. Each cell holds a
 * stored state byte and a pointer to the session booked there, and GetState shows a booked
 * session's state over the stored byte. The tests cover the named state sets, the rules for
 * overwriting user marks and the refusal of double bookings. They also cover block and window
 * statistics, the repair that drops cells not matching their sessions, the all-busy marks a
 * section takes from its teachers, and the grouping of teachers by days without lessons. Grids
 * come from the TimeTableScene school or are bare tTimeTable objects.
 */
#include "model/TimeTable.h"

#include <gtest/gtest.h>

#include "base/InternalError.h"
#include "model/TimeTableAllDays.h"
#include "model/TimeTableScene.h"
#include "model/Timing.h"

namespace vantorel {
namespace {

using S = tStateValue;

TEST(StateValueTest, NamedSetsHoldExactlyTheirCodes) {
  // Each named set is a bit mask with bit n for state code n; the test pins the exact codes.
  const uint32_t booked = (1u << 1) | (1u << 6) | (1u << 7) | (1u << 10);
  EXPECT_EQ(BookedStates.Bits(), booked);
  EXPECT_EQ(AvailableStates.Bits(), booked | 1u);
  const uint32_t blocking =
      (1u << 3) | (1u << 4) | (1u << 9) | (1u << 11) | (1u << 12) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 16);
  EXPECT_EQ(BlockingStates.Bits(), blocking);
  EXPECT_FALSE(BlockingStates.ContainsByte(200));  // a damaged file's byte belongs to no set
}

class TimeTableTest : public TimeTableScene {};

TEST_F(TimeTableTest, CreationLeavesEveryCellFreeAndEveryPeriodOpenOnEveryDay) {
  tTimeTable grid;
  EXPECT_EQ(grid.DataType(), tDataType::dtTimeTable);
  EXPECT_TRUE(grid.Changed());
  for (int d = 1; d <= kMaxDays; ++d)
    for (int p = 1; p <= kMaxPeriods; ++p) {
      EXPECT_EQ(grid.GetState(d, p), S::spc);
      EXPECT_EQ(grid.GetSessionTbl(d, p), nullptr);
    }
  for (int p = 1; p <= kMaxPeriods; ++p) EXPECT_EQ(grid.GetMaxCounter(p), school().DayCount());
  // Coordinates just past the grid raise TInternalError instead of returning a value, and so does
  // the remain list of a bare grid.
  EXPECT_THROW(grid.GetState(7, 1), TInternalError);
  EXPECT_THROW(grid.GetState(1, 12), TInternalError);
  EXPECT_THROW(grid.RemainListStr(), TInternalError);
}

TEST_F(TimeTableTest, UserMarksGiveWayOnlyToFree) {
  struct Case {
    S stored, next, expected;
    bool marked;
  };
  const Case cases[] = {
      {S::spc, S::spc, S::spc, false},
      {S::spc, S::SectionClosed, S::SectionClosed, true},
      {S::SectionClosed, S::TeacherBusy, S::SectionClosed, true},  // ignored, yet marked
      {S::SectionClosed, S::noSection, S::SectionClosed, true},
      {S::TeacherBusy, S::AllLocked, S::TeacherBusy, true},
      {S::SectionClosed, S::spc, S::spc, true},
      {S::TeacherBusy, S::spc, S::spc, true},
      {S::noSection, S::AllLocked, S::AllLocked, true},
      {S::svAllBusy, S::TeacherBusy, S::TeacherBusy, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(StateByte(c.stored)) << " -> " << int(StateByte(c.next)));
    tTimeTable grid;
    grid.SetState(2, 3, c.stored);
    grid.SetModified(false);
    grid.SetState(2, 3, c.next);
    EXPECT_EQ(grid.GetStateTbl(2, 3), c.expected);
    EXPECT_EQ(grid.Modified(), c.marked);
  }
}

TEST_F(TimeTableTest, BookedCellShowsTheSessionStateOverTheStoredByte) {
  tElement* twin = Assign(teacher, 4, 2);
  tHour* hour = Place(twin, 2, 3);
  // The teacher's and the section's grids are checked alike, since placing books the session in
  // both.
  for (tTimeTable* grid : {static_cast<tTimeTable*>(teacher), static_cast<tTimeTable*>(section)}) {
    EXPECT_EQ(grid->GetState(2, 3), S::twins);
    EXPECT_EQ(grid->GetState(2, 4), S::twins);
    // The stored byte stays free; the twins state comes from the booked session.
    EXPECT_EQ(grid->GetStateTbl(2, 3), S::spc);
    EXPECT_EQ(grid->GetSessionTbl(2, 4), hour);
    EXPECT_EQ(grid->GetSessionTbl(2, 5), nullptr);
  }
  hour->SetLocked(true);
  // Locking the session changes the state the grid shows to Lock.
  EXPECT_EQ(teacher->GetState(2, 3), S::Lock);
  hour->SetLocked(false);
  hour->Delete();
  EXPECT_EQ(teacher->GetState(2, 3), S::spc);
  EXPECT_EQ(section->GetSessionTbl(2, 4), nullptr);
}

TEST_F(TimeTableTest, DoubleBookingIsRefusedWithoutTouchingAnyCell) {
  tElement* single = Assign(teacher, 2, 1);
  tHour* first = Place(single, 1, 4);
  tHour* second = single->MyHours()[1];
  second->SetPlace(1, 3);
  // Period 3 is free and period 4 holds the first session, so the block could be booked only
  // halfway.
  second->SetSessionLen(2);  // a block over period 3 (free) and 4 (taken)
  try {
    teacher->BookSession(second);
    FAIL() << "booked over a taken cell";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "P_error: double booking in timetable.setSessionTbl");
  }
  // The refused block leaves period 3 empty as well, not only period 4.
  EXPECT_EQ(teacher->GetSessionTbl(1, 3), nullptr);  // no half-booked block
  EXPECT_EQ(teacher->GetSessionTbl(1, 4), first);

  teacher->SetState(1, 5, S::TeacherBusy);
  EXPECT_THROW(teacher->SetSessionTbl(1, 5, second), TInternalError);
  teacher->SetSessionTbl(1, 5, nullptr);  // storing none always succeeds

  try {
    // second was never booked, so unbooking it from a cell that holds first is refused.
    teacher->DeleteSession(second);
    FAIL() << "unbooked another session's cell";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "P_error: timetable.DeleteSession");
  }
  EXPECT_EQ(teacher->GetSessionTbl(1, 4), first);
}

TEST_F(TimeTableTest, ClearAllUnplacesTheUnlockedSessionsOfThisGridOnly) {
  tTeacher* other = school().CreateTeacher();
  tElement* mine = Assign(teacher, 4, 2);
  tElement* theirs = Assign(other, 1, 1);
  tHour* locked = Place(mine, 1, 1, true);
  tHour* loose = Place(mine, 2, 1);
  tHour* elsewhere = Place(theirs, 3, 1);
  // Only this teacher's unlocked placed sessions are unplaced, from the section's grid too; the
  // locked one and the other teacher's session stay.
  teacher->ClearAll();
  EXPECT_TRUE(locked->done());
  EXPECT_FALSE(loose->done());
  EXPECT_EQ(section->GetSessionTbl(2, 2), nullptr);
  EXPECT_TRUE(elsewhere->done());
  EXPECT_EQ(mine->DoneCount(), 1);
}

TEST_F(TimeTableTest, LongStateCombinesTheCellsOfABlock) {
  tElement* x = Assign(teacher, 1, 1);
  tElement* y = Assign(teacher, 1, 1);
  tHour* hx = Place(x, 1, 2);
  tHour* hy = Place(y, 1, 3);
  teacher->SetState(1, 6, S::TeacherBusy);
  teacher->SetState(2, 1, S::noTeacherOnDay);
  teacher->SetState(2, 3, S::svAllBusy);
  const int last = school().DayLen();

  struct Case {
    int day, period, len;
    S expected;
    tHour* hour;
  };
  // (1,1,2) is free then X and reports X with its session. (1,2,2) meets two different sessions.
  // (1,5,2) is free then TeacherBusy and reports the busy mark.
  const Case cases[] = {
      {1, 1, 1, S::spc, nullptr},
      {1, 2, 1, S::single, hx},
      {1, 1, 2, S::single, hx},  // free, then X
      {1, 2, 2, S::svDifferentHours, hx},
      {1, 4, 2, S::spc, nullptr},
      {1, 5, 2, S::TeacherBusy, nullptr},
      {1, last, 2, S::noSection, nullptr},  // runs past the end of the day
      {2, 1, 3, S::noTeacherOnDay, nullptr},
      {2, 2, 2, S::svAllBusy, nullptr},  // a cell without free teachers blocks a block too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.period << " len " << c.len);
    tHour* hour = hy;  // must be overwritten
    EXPECT_EQ(teacher->LongState(c.day, c.period, c.len, false, nullptr, hour), c.expected);
    EXPECT_EQ(hour, c.hour);
  }

  tHour* hour = nullptr;
  teacher->SetState(3, 3, S::CourseBsy);
  try {
    // A CourseBsy cell inside the block has a code LongState does not handle, and the error text
    // carries that code.
    teacher->LongState(3, 2, 2, false, nullptr, hour);
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "P_error: unknown state value in TTimetable.LongState. sv=8");
  }
}

TEST_F(TimeTableTest, NoBreakBlockOverABreakIsBrokenEvenWhenFree) {
  TTiming* timing = school().GetTiming(0);
  timing->SetPeriodCount(2);
  // Two periods, a break, then periods up to the day length, so a break stands before period 3.
  timing->AddBreak();
  while (timing->PeriodCount() < school().DayLen()) timing->AddPeriod();
  ASSERT_TRUE(timing->IsBreakBeforePeriod(3));
  tHour* hour = nullptr;
  // A block over periods 2 and 3 crosses the break and is broken only when the no-break flag is
  // passed. The block at periods 3 and 4 lies after the break.
  EXPECT_EQ(teacher->LongState(1, 2, 2, true, timing, hour), S::svSessionBroken);
  EXPECT_EQ(teacher->LongState(1, 2, 2, false, timing, hour), S::spc);
  EXPECT_EQ(teacher->LongState(1, 3, 2, true, timing, hour), S::spc);
}

TEST_F(TimeTableTest, BlocksAndWindowsOfTheWeek) {
  // Day 1: B F F B F; day 2: B B B F B B B; day 3: F B F B.
  tElement* e = Assign(teacher, 10, 1);
  const std::pair<int, int> cells[] = {{1, 1}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 6}, {2, 7}, {3, 2}, {3, 4}};
  std::vector<tHour*> hours;
  for (auto [d, p] : cells) hours.push_back(Place(e, d, p));

  int count = -1;
  // Runs of three booked periods occur twice, both on day 2, at periods 1-3 and 5-7.
  EXPECT_EQ(teacher->MaxBlockLen(count), 3);
  EXPECT_EQ(count, 2);
  // The longest window is periods 2-3 of day 1, found once.
  EXPECT_EQ(teacher->MaxWindowLen(count), 2);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(hours[1]->GabBound());   // (1, 4) follows the window of two
  EXPECT_TRUE(hours[5]->GabBound());   // (2, 5) follows a window of one
  EXPECT_TRUE(hours[9]->GabBound());   // (3, 4)
  EXPECT_FALSE(hours[8]->GabBound());  // (3, 2): the free period before the first lesson is no window
  EXPECT_FALSE(hours[0]->GabBound());
  // 2 windows on day 1, 1 on day 2 and 1 on day 3, matching the three sessions marked as following
  // a window.
  EXPECT_EQ(teacher->CountWindows(), 2 + 1 + 1);
  // Same element, different sessions side by side: (2,1)-(2,2), (2,2)-(2,3), (2,5)-(2,6), (2,6)-(2,7).
  EXPECT_EQ(teacher->CountConsecutivePeriods(), 4);

  tTimeTable empty;
  EXPECT_EQ(empty.MaxBlockLen(count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(empty.MaxWindowLen(count), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(TimeTableTest, CountsOverTheSchoolsDaysAndPeriods) {
  school().SetDayCount(3);
  school().SetDayLen(4);
  tElement* e = Assign(teacher, 2, 2);
  Place(e, 1, 1);
  teacher->SetState(1, 3, S::TeacherBusy);
  teacher->SetState(1, 4, S::noTeacherAtPeriod);
  teacher->SetState(2, 1, S::noTeacherOnDay);
  teacher->SetState(2, 2, S::noTeacherOnDay);
  teacher->SetState(2, 3, S::noTeacherOnDay);
  teacher->SetState(2, 4, S::noTeacherOnDay);
  for (int p = 1; p <= 4; ++p) teacher->SetState(3, p, S::SectionClosed);
  teacher->SetState(4, 1, S::TeacherBusy);  // beyond the school's days: never counted

  EXPECT_EQ(teacher->NumOf(AvailableStates), 2);
  // Counting covers days 1-3 and periods 1-4 only; the two booked cells are the two-period block
  // on day 1.
  EXPECT_EQ(teacher->NumOf(BookedStates), 2);
  EXPECT_EQ(teacher->NumOf({S::TeacherBusy}), 1);
  EXPECT_EQ(teacher->availPeriodsOnDay(1), 3);  // two booked, one derived from the limits
  EXPECT_EQ(teacher->availPeriodsOnDay(2), 4);
  EXPECT_EQ(teacher->availPeriodsOnDay(3), 0);
  // Period 1 is usable on day 1 only, since the teacher is off on day 2 and day 3 is closed. On
  // day 1, period 3 is busy.
  EXPECT_EQ(teacher->MaxDaysOnLesson(1), 1);
  EXPECT_EQ(teacher->MaxDaysOnLesson(3), 0);

  teacher->CountWorkDaysAndPeriods();
  EXPECT_EQ(teacher->WorkDayCount(), 2);
  EXPECT_EQ(teacher->DoneTwinOnDay(1), 2);
  EXPECT_EQ(teacher->DonePeriodsOnDay(1), 0);
  EXPECT_EQ(teacher->SpacePeriodsOnDay(1), 0);
  EXPECT_EQ(teacher->NumOfPeriodsOnDay(1), 2);
  EXPECT_EQ(teacher->x_AvailPeriodsOnDay(2), 4);
}

TEST_F(TimeTableTest, MatchRepairDropsCellsOfSessionsThatAreNotPlacedHere) {
  tElement* e = Assign(teacher, 4, 2);
  tHour* kept = Place(e, 1, 1);
  tHour* lost = Place(e, 2, 3);
  lost->ClearDone();                   // the session repair gave up this placement
  teacher->SetState(3, 5, S::single);  // a stale booked code in the stored bytes
  teacher->SetModified(false);

  // Three repairs on the teacher: the two cells of the unplaced session and the stale booked code.
  // The section held only the two cells.
  EXPECT_EQ(teacher->CountErrorMatch(), 3);
  EXPECT_TRUE(teacher->Modified());
  EXPECT_EQ(teacher->GetSessionTbl(2, 3), nullptr);
  EXPECT_EQ(teacher->GetSessionTbl(2, 4), nullptr);
  EXPECT_EQ(teacher->GetStateTbl(3, 5), S::spc);
  EXPECT_EQ(teacher->GetSessionTbl(1, 2), kept);
  EXPECT_EQ(section->CountErrorMatch(), 2);
  EXPECT_EQ(section->GetSessionTbl(1, 1), kept);
  EXPECT_EQ(teacher->CountErrorMatch(), 0);
}

TEST_F(TimeTableTest, MatchRepairDropsSessionsOfOtherOwners) {
  tTeacher* other = school().CreateTeacher();
  tElement* e = Assign(teacher, 1, 1);
  tHour* hour = Place(e, 1, 1);
  other->SetSessionTbl(2, 2, hour);    // not this teacher's session
  section->SetSessionTbl(4, 4, hour);  // this section's session, but at another cell
  // Each grid keeps a session only where that session is placed and only if it belongs to the
  // grid's owner.
  EXPECT_EQ(other->CountErrorMatch(), 1);
  EXPECT_EQ(section->CountErrorMatch(), 1);
  EXPECT_EQ(section->GetSessionTbl(4, 4), nullptr);
  EXPECT_EQ(section->GetSessionTbl(1, 1), hour);
}

TEST_F(TimeTableTest, AllBusyMarksFollowTheTeachersStates) {
  Assign(teacher, 2, 1);
  tTeacher* second = school().CreateTeacher();
  tSection* otherSection = school().CreateSection(grade);
  Assign(second, 2, 1, otherSection);

  teacher->SetState(1, 2, S::TeacherBusy);  // the override updates the section at once
  // A section cell gets svAllBusy when every teacher with an element in that section is busy
  // there. The other section, whose teacher is free, stays free.
  EXPECT_EQ(section->GetStateTbl(1, 2), S::svAllBusy);
  EXPECT_EQ(otherSection->GetStateTbl(1, 2), S::spc);
  teacher->SetState(1, 2, S::spc);
  EXPECT_EQ(section->GetStateTbl(1, 2), S::spc);

  // A second element of the section whose teacher is free keeps the cell unmarked.
  Assign(second, 2, 1, section);
  teacher->SetState(1, 2, S::TeacherBusy);
  // The second teacher now also teaches this section and is free at (1,2), so the cell stays
  // unmarked.
  EXPECT_EQ(section->GetStateTbl(1, 2), S::spc);

  section->SetState(1, 3, S::SectionClosed);
  second->SetState(1, 3, S::TeacherBusy);
  teacher->SetState(1, 3, S::TeacherBusy);
  EXPECT_EQ(section->GetStateTbl(1, 3), S::SectionClosed);  // a closed cell is never marked

  tSection* lonely = school().CreateSection(grade);  // no element at all
  // The pass over the school leaves the section's cell free, since its second teacher is free
  // there. It marks every cell of a section with no element, down to the last period of day 5.
  UpdateAllBusyMarks();
  EXPECT_EQ(section->GetStateTbl(1, 2), S::spc);
  EXPECT_EQ(lonely->GetStateTbl(5, school().DayLen()), S::svAllBusy);
  second->SetState(1, 2, S::TeacherBusy);
  EXPECT_EQ(section->GetStateTbl(1, 2), S::svAllBusy);
}

// A section whose only lesson is one it shares with a section listed before it: that lesson goes
// into its grid too, so its cells are marked by that lesson's teachers, in the pass over the school
// and on a change of a teacher alike (they used to be marked everywhere, and no such lesson fitted).
TEST_F(TimeTableTest, AllBusyMarksCountALessonOfSeveralSectionsInEachOfThem) {
  tSection* second = school().CreateSection(grade);
  Assign(teacher, 2, 1)->addUpSection(second);
  UpdateAllBusyMarks();
  EXPECT_EQ(second->GetStateTbl(1, 2), S::spc);
  teacher->SetState(1, 2, S::TeacherBusy);
  EXPECT_EQ(second->GetStateTbl(1, 2), S::svAllBusy);
  teacher->SetState(1, 2, S::spc);
  EXPECT_EQ(second->GetStateTbl(1, 2), S::spc);
}

TEST_F(TimeTableTest, AllDaysStatisticGroupsTeachersByDaysWithoutLesson) {
  school().SetDayCount(3);
  tTeacher* everyDay = teacher;
  tTeacher* twoOfThree = school().CreateTeacher();
  school().CreateTeacher();  // no lesson at all: in no group
  tElement* a = Assign(everyDay, 3, 1);
  for (int d = 1; d <= 3; ++d) Place(a, d, 2);
  tElement* b = Assign(twoOfThree, 2, 1);
  Place(b, 1, 1);
  Place(b, 3, 1);
  for (int p = 1; p <= school().DayLen(); ++p) twoOfThree->SetState(2, p, S::TeacherBusy);

  int avail = 0, work = 0;
  // Day 2 is all busy, so two days are available and both hold a lesson.
  CountTeacherDays(twoOfThree, avail, work);
  EXPECT_EQ(avail, 2);
  EXPECT_EQ(work, 2);

  // One free period makes day 2 available though it holds no lesson, which moves this teacher into
  // the group missing one day.
  twoOfThree->SetState(2, 1, S::spc);  // now available on day 2 without a lesson

  const TTeacherGroups groups = GroupTeachersByIdleDays();
  std::vector<std::string> lines;
  AllDaysText(groups, &lines);
  // One line per count of idle days, from none to three, each with the number of teachers in that
  // group.
  const std::vector<std::string> expected = {
      "يعمل 1 معلم كل الأيام",
      "يعمل 1 معلم كل الأيام ما عدا يوم واحد",
      "يعمل 0 معلم كل الأيام ما عدا يومين",
      "يعمل 0 معلم كل الأيام ما عدا 3 أيام",
  };
  EXPECT_EQ(lines, expected);
  try {
    AllDaysText(groups, nullptr);
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "programming error in AllDaysUnit: lines must be created.");
  }
  EXPECT_EQ(DayCountText(5), "5 أيام");
}

}  // namespace
}  // namespace vantorel
