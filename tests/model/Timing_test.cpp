/*
 * Exercises TTiming, a school day's schedule of periods, breaks and other intervals, through a
 * school fixture. A schedule created empty fills itself from the school record at its first read.
 * So several tests make a read, such as IntervalCount, before setting the values they then check;
 * a start or period length set before that read is replaced. Times are minutes from midnight,
 * shown as hh:mm on a twelve-hour clock. Periods and breaks are numbered from 1, while intervals
 * are indexed from 0. The helpers flatten a schedule into its kinds or its times, so a whole
 * layout is compared in one expectation.
 */
#include "model/Timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/InternalError.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

using K = TIntervalTypes;

class TimingTest : public SchoolFixture {
 protected:
  // Lists the kind of each interval in index order.
  static std::vector<K> Kinds(TTiming& timing) {
    std::vector<K> kinds;
    for (int i = 0; i < timing.IntervalCount(); ++i) kinds.push_back(timing.GetInterval(i)->IntervalType());
    return kinds;
  }
  static std::string Times(TTiming& timing) {
    std::string text;
    // Each interval's time is followed by a space, so the expected strings end with a space.
    for (int i = 0; i < timing.IntervalCount(); ++i) text += timing.IntervalTimeStr(i, "-") + " ";
    return text;
  }
  // Runs the call and returns the message of the TInternalError it throws, or "no error" if it
  // returns; other exceptions pass through to the test.
  static std::string ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const TInternalError& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(TimingTest, NewScheduleIsFilledFromTheSchoolRecord) {
  TTiming* timing = school().CreateTiming();
  // Names number the schedules in creation order, so the second schedule created gets 2.
  EXPECT_EQ(timing->TimingName(), "التوقيت  1");
  EXPECT_EQ(school().CreateTiming()->TimingName(), "التوقيت  2");
  EXPECT_EQ(timing->DataSize(), 0);
  // Reading the count fills the schedule: eight periods, with breaks after the third and the
  // fifth.
  EXPECT_EQ(timing->IntervalCount(), 10);
  EXPECT_EQ(Kinds(*timing), (std::vector<K>{K::itPeriod, K::itPeriod, K::itPeriod, K::itBreak, K::itPeriod, K::itPeriod,
                                            K::itBreak, K::itPeriod, K::itPeriod, K::itPeriod}));
  EXPECT_EQ(timing->PeriodCount(), 8);
  EXPECT_EQ(timing->BreakCount(), 2);
  EXPECT_EQ(timing->GetBreak(1)->Length(), 20);
  // 07:30 is 450 minutes, each period adds 45 and each break 20. So 11:55 + 45 gives 12:40, and
  // the next period, ending at 13:25, shows as 01:25.
  EXPECT_EQ(Times(*timing),
            "07:30-08:15 08:15-09:00 09:00-09:45 09:45-10:05 10:05-10:50 10:50-11:35 11:35-11:55 "
            "11:55-12:40 12:40-01:25 01:25-02:10 ");
}

TEST_F(TimingTest, FollowsTheSchoolDefaultsAtFirstRead) {
  TSchoolRec& rec = school().SchoolRec();
  // Start hour 8 keeps the default minute 30, so the day starts at 08:30. With the breaks set this
  // way, the first interval is a 20-minute break to 08:50, and period 1 then lasts the new 40
  // minutes to 09:30.
  rec.SetStartTimeHour(8);
  rec.SetPeriodLen(40);
  rec.SetBreaks(4, 0);
  rec.SetBreaks(1, 1);
  TTiming* timing = school().CreateTiming();
  EXPECT_EQ(timing->IntervalTimeStr(0, "-"), "08:30-08:50");  // the break before period 1
  // The separator is the caller's choice and goes between the two times as given.
  EXPECT_EQ(timing->IntervalTimeStr(1, "~"), "08:50~09:30");
  EXPECT_EQ(timing->BreakCount(), 2);
}

// The first read fills an empty schedule from the school record, start and period length included;
// intervals added to an empty schedule make it the schedule's own.
TEST_F(TimingTest, FirstReadTakesTheSchoolsTimes) {
  // A start and period length set before the first read are replaced by the school's 450 minutes
  // and 45.
  TTiming* timing = school().CreateTiming();
  timing->SetStartTimeHour(9);
  timing->SetPeriodLength(50);
  EXPECT_EQ(timing->IntervalCount(), 10);
  EXPECT_EQ(timing->StartTime(), 450);
  EXPECT_EQ(timing->PeriodLength(), 45);

  TTiming* own = school().CreateTiming();
  own->SetStartTimeHour(9);
  // Adding intervals to an empty schedule skips the fill, so its own start holds: hour 9 with
  // minute 30 kept gives 09:30-10:15, then 10:15-11:00.
  own->AddPeriod();
  own->AddPeriod();
  EXPECT_EQ(own->IntervalCount(), 2);
  EXPECT_EQ(own->IntervalTimeStr(1, "-"), "10:15-11:00");
}

TEST_F(TimingTest, DescriptionsNameTheRankOfPeriodsAndBreaks) {
  TTiming* timing = school().CreateTiming();
  // Descriptions give the rank among intervals of the same kind: index 2 is the third period, and
  // index 3 is the first break.
  EXPECT_EQ(timing->GetInterval(2)->Description(), "الحصة  الثالثة");
  EXPECT_EQ(timing->GetInterval(3)->Description(), "الفسحة الأولى");
  EXPECT_EQ(timing->GetInterval(6)->Description(), "الفسحة الثانية");
  // An interval of the other kind gets no rank name and starts with length 0.
  TInterval* other = timing->AddOther();
  EXPECT_EQ(other->Description(), "undefined");
  EXPECT_EQ(other->Length(), 0);
  other->SetDescription("طابور");
  EXPECT_EQ(other->Description(), "طابور");
}

TEST_F(TimingTest, TransitionGapLiesOnlyBetweenConsecutivePeriods) {
  TTiming* timing = school().CreateTiming();
  ASSERT_EQ(timing->IntervalCount(), 10);
  // With a 5-minute gap, period 2 starts at 08:20, after period 1 ends at 08:15. Period 3 runs
  // 09:10-09:55, and the break follows it with no gap.
  timing->SetTransitionLength(5);
  EXPECT_EQ(timing->IntervalTimeStr(1, "-"), "08:20-09:05");
  // Period 4 follows a break: no gap before it, but the gaps before periods 2 and 3 moved it.
  EXPECT_EQ(timing->IntervalTimeStr(3, "-"), "09:55-10:15");
  EXPECT_EQ(timing->IntervalTimeStr(4, "-"), "10:15-11:00");
  int start = 0, end = 0;
  // PeriodTime sums interval lengths without gaps, so period 2 starts at 450 + 45 = 495.
  timing->PeriodTime(2, start, end);
  EXPECT_EQ(start, 495);  // 08:15: the session times know no gaps
  EXPECT_EQ(end, 540);
  timing->PeriodTime(4, start, end);
  // 450 + 3 × 45 + 20 = 605, with the first break counted.
  EXPECT_EQ(start, 605);
  // A period that does not exist ends the walk at the last interval.
  timing->PeriodTime(99, start, end);
  // The last interval is period 8, which comes after seven periods and two breaks: 805.
  EXPECT_EQ(start, 7 * 45 + 2 * 20 + 450);
  EXPECT_EQ(end, start + 45);
}

TEST_F(TimingTest, SetPeriodCountTrimsFromTheEndAndDropsATrailingBreak) {
  TTiming* timing = school().CreateTiming();
  // Counts of 0, the present 8 and -3 change nothing and leave the global DataModified flag unset.
  DataModified = false;
  timing->SetPeriodCount(0);
  timing->SetPeriodCount(8);
  timing->SetPeriodCount(-3);
  EXPECT_FALSE(DataModified);
  EXPECT_EQ(timing->IntervalCount(), 10);

  // Cutting to 5 removes periods 6 to 8 and the break before period 6, which would otherwise end
  // the schedule.
  timing->SetPeriodCount(5);
  EXPECT_EQ(Kinds(*timing),
            (std::vector<K>{K::itPeriod, K::itPeriod, K::itPeriod, K::itBreak, K::itPeriod, K::itPeriod}));
  EXPECT_TRUE(DataModified);

  // Growing adds periods only: the removed break is not restored, and each new period takes the
  // 45-minute length.
  timing->SetPeriodCount(7);
  EXPECT_EQ(timing->PeriodCount(), 7);
  EXPECT_EQ(timing->BreakCount(), 1);
  EXPECT_EQ(timing->GetPeriod(7)->Length(), 45);
}

TEST_F(TimingTest, PeriodLengthChangesPeriodsOnly) {
  TTiming* timing = school().CreateTiming();
  // The fill has to come first, or the first read would undo the new length.
  timing->IntervalCount();
  timing->SetPeriodLength(40);
  // A length of zero is ignored, so 40 stays.
  timing->SetPeriodLength(0);
  EXPECT_EQ(timing->PeriodLength(), 40);
  for (int i = 0; i < timing->IntervalCount(); ++i) {
    const TInterval* interval = timing->GetInterval(i);
    // Breaks keep their 20 minutes.
    EXPECT_EQ(interval->Length(), interval->IsPeriod() ? 40 : 20) << i;
  }
  // A new period takes the schedule's period length.
  EXPECT_EQ(timing->AddPeriod()->Length(), 40);
}

TEST_F(TimingTest, LookupsAtTheEdges) {
  TTiming* timing = school().CreateTiming();
  // Out-of-range interval indexes clamp to the first or the last interval.
  EXPECT_EQ(timing->GetInterval(99), timing->GetInterval(9));
  EXPECT_EQ(timing->GetInterval(-1), timing->GetInterval(0));
  // Period 4 follows the break at index 3, and period 6 follows the one at index 6.
  EXPECT_TRUE(timing->IsBreakBeforePeriod(4));
  EXPECT_FALSE(timing->IsBreakBeforePeriod(3));
  EXPECT_TRUE(timing->IsBreakBeforePeriod(6));
  EXPECT_FALSE(timing->IsBreakBeforePeriod(1));
  EXPECT_FALSE(timing->IsBreakBeforePeriod(9));  // beyond the last period: is the last interval a break?
  // A break added at the end makes the answer true for the period past the last one.
  timing->AddBreak();
  EXPECT_TRUE(timing->IsBreakBeforePeriod(9));

  // Periods and breaks are numbered from 1 up to their counts, and there are 8 periods here.
  // Outside that range they throw, with the index in the message.
  EXPECT_EQ(ErrorOf([&] { timing->GetPeriod(9); }), "P_error_tm1: index out of range = 9");
  EXPECT_EQ(ErrorOf([&] { timing->GetBreak(0); }), "P_error_tm2: index out of range = 0");
  // IndexOfInterval gives the position among all intervals; PrevCount gives the number of
  // same-kind intervals before it.
  EXPECT_EQ(timing->IndexOfInterval(timing->GetPeriod(4)), 4);
  EXPECT_EQ(timing->PrevCount(timing->GetPeriod(4)), 3);
}

TEST_F(TimingTest, SettersIgnoreValuesOutOfRange) {
  TTiming* timing = school().CreateTiming();
  // An empty name, hour 0, minute 60, a negative start, a negative gap and a negative length are
  // each ignored.
  timing->SetTimingName("");
  timing->SetStartTimeHour(0);
  timing->SetStartTimeMinute(60);
  timing->SetStartTime(-1);
  timing->SetTransitionLength(-1);
  timing->GetInterval(0)->SetLength(-5);
  EXPECT_EQ(timing->TimingName(), "التوقيت  1");
  EXPECT_EQ(timing->StartTime(), 450);
  EXPECT_EQ(timing->TransitionLength(), 0);
  EXPECT_EQ(timing->GetInterval(0)->Length(), 45);
  // After the fill, the setters hold: 12 × 60 + 5 = 725.
  timing->SetStartTimeHour(12);
  timing->SetStartTimeMinute(5);
  EXPECT_EQ(timing->StartTime(), 725);
}

TEST_F(TimingTest, EditingAnIntervalMarksItsSchedule) {
  TTiming* timing = school().CreateTiming();
  timing->IntervalCount();
  // Clears the mark the fill left, so only the edit below can set it.
  timing->SetModified(false);
  timing->GetInterval(3)->SetLength(25);
  EXPECT_TRUE(timing->Modified());
}

TEST_F(TimingTest, InsertAndFreeIntervals) {
  TTiming* timing = school().CreateTiming();
  timing->IntervalCount();
  // A 10-minute interval of the other kind, inserted at index 0, pushes period 1 to 07:40-08:25.
  TInterval assembly(timing, TIntervalTypes::itOther);
  assembly.SetDescription("طابور");
  assembly.SetLength(10);
  TInterval* inserted = timing->InsertInterval(0, assembly);
  EXPECT_EQ(timing->IntervalTimeStr(1, "-"), "07:40-08:25");
  EXPECT_EQ(inserted->Description(), "طابور");
  // Freeing the inserted interval brings the count back to 10.
  timing->FreeInterval(inserted);
  EXPECT_EQ(timing->IntervalCount(), 10);
  timing->zeroIntervalCount();
  // An emptied schedule is filled again at the next read.
  EXPECT_EQ(timing->IntervalCount(), 10);
}

TEST_F(TimingTest, CopyTimingTakesValuesThroughTheSetters) {
  TTiming* source = school().CreateTiming();
  // The source is filled before it is changed, or its first read would undo the changes.
  source->IntervalCount();
  source->SetTimingName("صيفي");
  source->SetStartTimeHour(8);
  source->SetTransitionLength(5);
  source->SetPeriodCount(6);
  source->GetBreak(1)->SetLength(15);
  TTiming* copy = school().CreateTiming();
  copy->CopyTiming(*source);
  EXPECT_EQ(copy->TimingName(), "صيفي");
  // Hour 8 with minute 30 kept gives 510.
  EXPECT_EQ(copy->StartTime(), 510);
  EXPECT_EQ(copy->TransitionLength(), 5);
  // Six periods keep one break, now 15 minutes long, and the 5-minute gaps.
  EXPECT_EQ(Times(*copy), Times(*source));
  // The copies are the copy's own.
  copy->GetBreak(1)->SetLength(30);
  EXPECT_EQ(source->GetBreak(1)->Length(), 15);
  EXPECT_EQ(copy->GetBreak(1)->ParentTiming(), copy);
  // A copy from itself keeps its intervals.
  copy->CopyTiming(*copy);
  EXPECT_EQ(copy->PeriodCount(), 6);
}

TEST_F(TimingTest, FreeingAScheduleMovesItsGradesToAnother) {
  TGrade* grade = school().CreateGrade();
  TTiming* first = grade->Timing();
  TTiming* second = school().CreateTiming();
  // Moving the grade to the second schedule and then freeing that schedule sends the grade back to
  // the first.
  grade->SetTiming(second);
  delete second;
  EXPECT_EQ(grade->Timing(), first);
  delete first;
  // With none left, the grade gets a new default schedule when it next asks.
  EXPECT_EQ(school().TimingCount(), 0);
  // Asking creates a schedule, which becomes the school's only one.
  ASSERT_NE(grade->Timing(), nullptr);
  EXPECT_EQ(school().TimingCount(), 1);
  EXPECT_EQ(grade->Timing(), school().GetTiming(0));
}

}  // namespace
}  // namespace vantorel
