/*
 * Exercises tTeacher on the small school of TimeTableScene: defaults, setters that clamp or ignore
 * values, and the removal of unlocked sessions when a daily or per-period limit is lowered.
 * Removed sessions are recorded through the session replacer hook. Further tests cover the
 * automatic daily limits, which spread a load over the days from a day cursor passed by reference
 * and shared between teachers. Others cover room left, available days, subjects, the info line and
 * deletion. One test turns ReplaceRemovedSessions off, and TearDown sets it back to true.
 */
#include "model/Teacher.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/SchoolRec.h"
#include "model/SessionReplacer.h"
#include "model/TimeTableScene.h"

namespace vantorel {
namespace {

using S = tStateValue;

std::vector<tHour*> gOffered;
void RecordOffer(tHour* session) { gOffered.push_back(session); }

class TeacherTest : public TimeTableScene {
 protected:
  void SetUp() override {
    TimeTableScene::SetUp();
    gOffered.clear();
    SetSessionReplacer(RecordOffer);
  }
  void TearDown() override {
    SetSessionReplacer(nullptr);
    // One test turns replacing off; restoring it here keeps the next test from starting with it
    // off.
    ReplaceRemovedSessions = true;
    TimeTableScene::TearDown();
  }
  // MaxOnDay for days 1 up to the school's day count, in order.
  std::vector<int> DailyMaxima(const tTeacher* t) const {
    std::vector<int> maxima;
    for (int d = 1; d <= TestSchool().DayCount(); ++d) maxima.push_back(t->MaxOnDay(d));
    return maxima;
  }
};

TEST_F(TeacherTest, NewTeacherHasTheDefaults) {
  EXPECT_EQ(teacher->DataType(), tDataType::dtTeacher);
  EXPECT_EQ(teacher->name(), "...");
  EXPECT_EQ(teacher->TotalHours(), 0);
  EXPECT_EQ(teacher->MaxBackups(), 3);
  EXPECT_EQ(teacher->MaxDailyBackups(), 1);
  EXPECT_EQ(teacher->Grouping(), 0);
  EXPECT_FALSE(teacher->CalculationDone());
  EXPECT_FALSE(teacher->ForceBalance());
  EXPECT_EQ(teacher->MaxOnDay(1), 0);
  EXPECT_EQ(teacher->MaxAtPeriod(3), school().DayCount());
  EXPECT_EQ(teacher->Subject(), nullptr);
  EXPECT_GE(teacher->StoredValue1(), 0);
  EXPECT_NE(teacher->StoredValue1(), teacher->StoredValue2());
  teacher->SetForceBalance(true);
  EXPECT_FALSE(teacher->ForceBalance());  // always answers false
}

TEST_F(TeacherTest, SettersIgnoreOutOfRangeValuesAndMarkRealChanges) {
  teacher->SetModified(false);
  // Setting the current value 0 and the refused -3 both leave Modified false.
  teacher->SetTotalHours(0);
  teacher->SetTotalHours(-3);
  EXPECT_EQ(teacher->TotalHours(), 0);
  EXPECT_FALSE(teacher->Modified());

  teacher->SetTotalHours(22);  // 5 days: CeilDiv(22, 5) on every day
  EXPECT_TRUE(teacher->Modified());
  EXPECT_EQ(teacher->x_MaxDailyHours(), 5);
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{5, 5, 5, 5, 5}));

  school().SetDayLen(4);
  teacher->SetTotalHours(30);  // CeilDiv gives 6, clamped to the day length
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{4, 4, 4, 4, 4}));

  teacher->SetMaxAtPeriod(8, 9);  // clamped to the day count
  EXPECT_EQ(teacher->MaxAtPeriod(8), 5);
  teacher->SetMaxAtPeriod(2, -1);
  EXPECT_EQ(teacher->MaxAtPeriod(2), 0);
  teacher->SetMaxOnDay(0, 3);  // no day 0
  EXPECT_EQ(teacher->MaxOnDay(0), 0);

  teacher->SetMaxBackups(4);  // above the school's RequiredBackups (3): ignored
  EXPECT_EQ(teacher->MaxBackups(), 3);
  teacher->SetMaxBackups(2);
  EXPECT_EQ(teacher->MaxBackups(), 2);

  teacher->SetGrouping(7);
  EXPECT_EQ(teacher->Grouping(), 0);  // 3 and above read as 0
  teacher->SetGrouping(-1);
  EXPECT_EQ(teacher->Grouping(), 0);  // taken unsigned
  teacher->SetGrouping(2);
  EXPECT_EQ(teacher->Grouping(), 2);
}

TEST_F(TeacherTest, LoweredDailyLimitRemovesUnlockedSessionsInPeriodOrder) {
  tElement* e = Assign(teacher, 4, 1);
  Place(e, 2, 1, true);
  Place(e, 2, 2, true);
  tHour* staying = Place(e, 2, 3);
  tHour* leaving = Place(e, 2, 4);

  // Limit 3 on day 2, with sessions at periods 1 to 4 and the first two locked. Periods are kept
  // in order until the limit is used, so period 4 goes from both the teacher's and the section's
  // grid and is offered.
  teacher->SetMaxOnDay(2, 3);
  EXPECT_EQ(teacher->MaxOnDay(2), 3);
  EXPECT_TRUE(staying->done());
  EXPECT_FALSE(leaving->done());
  EXPECT_EQ(teacher->GetSessionTbl(2, 4), nullptr);
  EXPECT_EQ(section->GetSessionTbl(2, 4), nullptr);
  EXPECT_EQ(gOffered, std::vector<tHour*>{leaving});
  EXPECT_EQ(e->DoneCount(), 3);

  teacher->SetMaxOnDay(2, 1);  // two locked sessions always fit
  // A limit below the locked count is raised to it, so 1 becomes 2, and the unlocked period 3 is
  // then removed as well.
  EXPECT_EQ(teacher->MaxOnDay(2), 2);
  EXPECT_FALSE(staying->done());
}

TEST_F(TeacherTest, RemovedSessionIsNotOfferedWhileReplacingIsOff) {
  tElement* e = Assign(teacher, 1, 1);
  teacher->SetMaxOnDay(1, 2);
  tHour* hour = Place(e, 1, 1);
  // With replacing off the session is still unplaced but is not handed to the hook.
  ReplaceRemovedSessions = false;
  teacher->SetMaxOnDay(1, 0);
  EXPECT_FALSE(hour->done());
  EXPECT_TRUE(gOffered.empty());
}

TEST_F(TeacherTest, TwoPeriodSessionRemovedAtItsSecondCellGivesItsRoomBack) {
  // Periods 1, 2 single; 3-4 one session; 5 single. A limit of 3: the long session does not fit
  // after the two singles, but the last single does.
  tElement* singles = Assign(teacher, 3, 1);
  tElement* twin = Assign(teacher, 2, 2);
  tHour* first = Place(singles, 1, 1);
  tHour* second = Place(singles, 1, 2);
  tHour* longOne = Place(twin, 1, 3);
  tHour* last = Place(singles, 1, 5);

  teacher->SetMaxOnDay(1, 3);
  EXPECT_TRUE(first->done());
  EXPECT_TRUE(second->done());
  EXPECT_FALSE(longOne->done());
  EXPECT_TRUE(last->done());
  // Counted in periods: 1 + 1 + 1, after the block at periods 3 and 4 is dropped.
  EXPECT_EQ(teacher->CurrDailyHours(1), 3);
}

TEST_F(TeacherTest, LoweredPeriodLimitRemovesUnlockedSessionsInDayOrder) {
  tElement* e = Assign(teacher, 4, 1);
  Place(e, 1, 2);
  tHour* locked = Place(e, 2, 2, true);
  tHour* third = Place(e, 3, 2);
  tHour* fourth = Place(e, 4, 2);

  // Sessions at period 2 on days 1 to 4, with day 2 locked. Limit 2 keeps days 1 and 2 and removes
  // days 3 and 4 in day order.
  teacher->SetMaxAtPeriod(2, 2);
  EXPECT_EQ(teacher->CurCounter(2), 2);
  EXPECT_TRUE(locked->done());
  EXPECT_FALSE(third->done());
  EXPECT_FALSE(fourth->done());
  EXPECT_EQ(gOffered, (std::vector<tHour*>{third, fourth}));

  teacher->SetMaxAtPeriod(2, 0);
  EXPECT_EQ(teacher->MaxAtPeriod(2), 1);  // raised to the locked session
  // Only the locked session is left; the unlocked one on day 1 went as well.
  EXPECT_EQ(teacher->CurCounter(2), 1);
}

TEST_F(TeacherTest, AutomaticDailyLimitsRotateOverTheDays) {
  school().SetDayLen(7);
  teacher->SetTotalHours(22);
  teacher->SetMaxAtPeriod(7, 1);
  int g = 1;
  // g is a day cursor that the call advances and the next teacher continues from. 22 periods
  // spread from day 1 give 5 on four days and 4 on day 5, leaving g at 4.
  teacher->DoCalculation(g);
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{5, 5, 5, 5, 4}));
  EXPECT_EQ(g, 4);
  EXPECT_TRUE(teacher->CalculationDone());
  EXPECT_EQ(teacher->MaxAtPeriod(7), 5);  // no limit per period any more

  // The next teacher carries on at day 4.
  tTeacher* next = school().CreateTeacher();
  next->SetTotalHours(3);  // target 5: one level over five days
  next->CalcMaxOnDay(g);
  EXPECT_EQ(DailyMaxima(next), (std::vector<int>{1, 1, 1, 1, 1}));

  tTeacher* fromZero = school().CreateTeacher();
  // The comments put each target two above the load. From cursor 0, one level fills days 1 to 3
  // and leaves the cursor at 3.
  fromZero->SetTotalHours(1);  // target 3
  int h = 0;
  fromZero->CalcMaxOnDay(h);
  EXPECT_EQ(DailyMaxima(fromZero), (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_EQ(h, 3);
}

TEST_F(TeacherTest, AutomaticDailyLimitsKeepLockedPeriodsAndSkipBusyDays) {
  school().SetDayLen(7);
  tElement* e = Assign(teacher, 2, 1);
  Place(e, 1, 1, true);
  Place(e, 1, 2, true);
  teacher->SetTotalHours(2);
  int g = 1;
  teacher->CalcMaxOnDay(g);  // the whole load is locked: only the locked periods stay
  // With the whole load locked on day 1 the limits are just the two locked periods, and the cursor
  // does not move.
  EXPECT_EQ(DailyMaxima(teacher), (std::vector<int>{2, 0, 0, 0, 0}));
  EXPECT_EQ(g, 1);

  tTeacher* busy = school().CreateTeacher();
  for (int p = 1; p <= 7; ++p) busy->SetState(2, p, S::TeacherBusy);
  busy->SetTotalHours(6);  // target 8 over four usable days
  busy->CalcMaxOnDay(g);
  // Day 2 is all busy, so the target 8 is split as 2 on each of days 1, 3, 4 and 5.
  EXPECT_EQ(DailyMaxima(busy), (std::vector<int>{2, 0, 2, 2, 2}));
}

TEST_F(TeacherTest, AutomaticDailyLimitsCapAShortenedLastDayByLoad) {
  school().SetDayLen(7);
  school().SchoolRec().SetCloseExtraPeriods(0);
  const TLastDayLimits limits{true, 15, 18, 28};
  struct Case {
    int load, lastDay;
  };
  // Each pair is a load and the expected limit on day 5. Loads up to 15 give 1, up to 18 give 2,
  // up to 28 give 3, and 29 gives 4, so the last three limit values act as thresholds.
  const Case cases[] = {{12, 1}, {15, 1}, {16, 2}, {18, 2}, {19, 3}, {28, 3}, {29, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    tTeacher* t = school().CreateTeacher();
    t->SetTotalHours(c.load);
    int g = 5;  // the last day comes first in the rotation
    t->CalcMaxOnDay(g, limits);
    EXPECT_EQ(t->MaxOnDay(5), c.lastDay);
  }
  tTeacher* t = school().CreateTeacher();
  t->SetTotalHours(12);
  int g = 5;
  t->CalcMaxOnDay(g, TLastDayLimits{});  // no extra periods: no cap
  EXPECT_EQ(t->MaxOnDay(5), 3);
}

TEST_F(TeacherTest, DailyAndPeriodRoomLeft) {
  tElement* twin = Assign(teacher, 2, 2);
  tElement* single = Assign(teacher, 3, 1);
  Place(twin, 1, 3);
  Place(single, 1, 6);
  Place(single, 2, 3, true);
  teacher->SetMaxOnDay(1, 4);
  // Day 1 holds the block at periods 3 and 4 and the single at 6, which is 3 periods against a
  // limit of 4, so one more fits.
  EXPECT_EQ(teacher->CurrDailyHours(1), 3);
  EXPECT_EQ(teacher->DayOk(1), 1);
  // Period 3 is used on day 1 by the block and on day 2 by the locked single.
  EXPECT_EQ(teacher->CurCounter(3), 2);
  teacher->SetMaxAtPeriod(4, 3);
  EXPECT_EQ(teacher->LessonOk(3, 2), 2);  // period 3: 5 - 2, period 4: 3 - 1
  // A length of 0 touches no period, so no limit applies and the answer is the largest int.
  EXPECT_EQ(teacher->LessonOk(3, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(teacher->DoneHours(), 4);
  EXPECT_EQ(teacher->RemainHours(), 1);
  EXPECT_EQ(teacher->LockedPeriodCount(), 1);
  // Period 4 lies in the run of periods 3 and 4; the free period 5 gives 0.
  EXPECT_EQ(teacher->BlockSize(1, 4), 2);
  EXPECT_EQ(teacher->BlockSize(1, 5), 0);
  EXPECT_EQ(teacher->TotalMaxOnDay(), 4);
  // Seven periods keep the default of 5, and period 4 has 3.
  EXPECT_EQ(teacher->TotalMaxAtPeriod(), 7 * 5 + 3);
}

TEST_F(TeacherTest, AvailableDaysWorkDaysAndSpareCount) {
  school().SetDayCount(3);
  school().SetDayLen(2);
  tElement* e = Assign(teacher, 1, 1);
  Place(e, 1, 1, true);
  teacher->SetState(1, 2, S::TeacherBusy);  // day 1: locked and busy only
  teacher->SetState(2, 1, S::AllLocked);    // day 2: one blocked, one free
  teacher->SetState(3, 1, S::noSection);
  teacher->SetState(3, 2, S::meeting);
  // Only day 2 has a free cell, and bit d stands for day d.
  EXPECT_EQ(teacher->GetAvailDays(), 1u << 2);

  teacher->CountNumOfWorkDaysAt();
  EXPECT_EQ(teacher->NumOfWorkDaysAt(1), 1);  // the locked session on day 1
  EXPECT_EQ(teacher->NumOfWorkDaysAt(2), 1);

  teacher->SetTotalHours(1);
  EXPECT_EQ(teacher->SpaceCount(), 2 - 1);
  teacher->SetState(2, 2, S::TeacherBusy);
  EXPECT_EQ(teacher->SpaceCount(), 1);  // cached
  teacher->SetSpaceCount(-1);
  // -1 is not kept as a count; the count then reads 0.
  EXPECT_EQ(teacher->SpaceCount(), 0);
}

TEST_F(TeacherTest, SubjectsAreTheTeachersSpecials) {
  tSubject* math = school().CreateSubject();
  math->SetName("رياضيات");
  tSubject* art = school().CreateSubject();
  art->SetName("فنون");
  teacher->AddSubject(math);
  teacher->AddSubject(art);
  // Adding math again creates no second special.
  teacher->AddSubject(math);
  EXPECT_EQ(school().SpecialCount(), 2);
  EXPECT_EQ(teacher->MySubjectCount(), 2);
  EXPECT_EQ(teacher->MySubjects(1), art);
  EXPECT_EQ(teacher->MySubjectsStr(), "رياضيات+فنون");
  EXPECT_EQ(teacher->Subject(), math);
  EXPECT_TRUE(teacher->IsSubject(art));

  teacher->DeleteSubject(math);
  EXPECT_FALSE(teacher->IsSubject(math));
  // Once math is deleted, the first remaining subject, art, becomes Subject.
  EXPECT_EQ(teacher->Subject(), art);
  teacher->DeleteSubject(math);  // nothing left to delete
  EXPECT_EQ(school().SpecialCount(), 1);
}

TEST_F(TeacherTest, InfoStrPadsTheNameBeforeTheLoad) {
  teacher->SetName("أحمد");
  teacher->SetTotalHours(12);
  // The line starts with the teacher's number in the list, then pads the name to the given width
  // before the load.
  EXPECT_EQ(teacher->InfoStr(20), "1  أحمد     12حصة");
  tSubject* math = school().CreateSubject();
  math->SetName("علوم");
  teacher->AddSubject(math);
  // With a subject, the name is padded to the narrower width and the subject follows the load.
  EXPECT_EQ(teacher->InfoStr(10), "1  أحمد 12حصة علوم");

  for (int i = 0; i < 9; ++i) school().CreateTeacher();
  tTeacher* tenth = school().GetTeacher(9);
  tenth->SetName("x");
  // The number column is two wide plus a space: 1 is followed by two spaces, 10 by one.
  EXPECT_EQ(tenth->InfoStr(0), "10 x 0 حصة");
}

TEST_F(TeacherTest, RemainListAndTimingFollowTheTeachersElements) {
  // With no placed session the teacher reports the school's first bell schedule and a count of 0.
  EXPECT_EQ(teacher->Timing(), school().GetTiming(0));
  EXPECT_EQ(teacher->TimingCount(), 0);
  tElement* e = Assign(teacher, 3, 1);
  Place(e, 1, 1);
  EXPECT_EQ(teacher->RemainListStr(), std::vector<std::string>{e->InfoStrTeacher()});
  EXPECT_EQ(teacher->TimingCount(), 1);
  // Once a session is placed, the timing follows that session's section.
  EXPECT_EQ(teacher->Timing(), section->Timing());
  Place(e, 1, 2);
  Place(e, 1, 3);
  // When all three sessions are placed, the element leaves the remain list.
  EXPECT_TRUE(teacher->RemainListStr().empty());
}

TEST_F(TeacherTest, DeletingATeacherFreesItsSpecialsAndUnbooksItsSessions) {
  tElement* e = Assign(teacher, 2, 1);
  Place(e, 1, 1);
  // Deleting the teacher takes its specials, their element and the booked cell with it.
  delete teacher;
  EXPECT_EQ(school().TeacherCount(), 0);
  EXPECT_EQ(school().SpecialCount(), 0);
  EXPECT_EQ(school().ElementCount(), 0);
  EXPECT_EQ(section->GetSessionTbl(1, 1), nullptr);
}

}  // namespace
}  // namespace vantorel
