/*
 * Tests the school record: its defaults, the range each setter accepts, and which setters set the
 * record's mark and the global DataModified flag. It also checks how changes to the week reach
 * sections, bell schedules and substitute duties. rec reaches the record through school().
 * ClearMarks resets both marks, so a test sees only what its own call marks. Tests that loop over
 * cases call ResetSchoolData each time, so every case starts from the defaults.
 */
#include "model/SchoolRec.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/InternalError.h"
#include "model/BackupHour.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class SchoolRecTest : public SchoolFixture {
 protected:
  TSchoolRec& rec() { return school().SchoolRec(); }
  // Clears the marks so that a test sees what one call marks.
  void ClearMarks() {
    rec().SetModified(false);
    DataModified = false;
  }
};

TEST_F(SchoolRecTest, NewRecordHoldsTheDefaults) {
  EXPECT_EQ(rec().DataType(), tDataType::dtSchool);
  EXPECT_EQ(rec().ndx(), 0);
  EXPECT_EQ(rec().name(), "");
  EXPECT_EQ(rec().FirstDay(), 3);
  EXPECT_EQ(rec().DayCount(), 5);
  EXPECT_EQ(rec().DayLen(), 8);
  EXPECT_EQ(rec().CloseExtraPeriods(), 0);
  EXPECT_EQ(rec().SectionCode(), 0);
  EXPECT_EQ(rec().RequiredBackups(), 3);
  EXPECT_EQ(rec().PeriodLen(), 45);
  EXPECT_EQ(rec().BreakLen(), 30);
  // 450 minutes is 7:30. The hour and minute setters below each change one part of this value.
  EXPECT_EQ(rec().StartTime(), 450);
  EXPECT_TRUE(rec().SameTiming());
  EXPECT_TRUE(rec().SeveralTimings());
  EXPECT_FALSE(rec().StoredSeveralTimings());
  EXPECT_EQ(rec().Country(), "CA");
  EXPECT_EQ(rec().SchoolPhone(), "4034034034");
  EXPECT_EQ(rec().Mobile(), "5875875875");
  for (int i = 0; i < TSchoolRec::kBreakCount; ++i) {
    // Only break slots 4 and 6 start set.
    EXPECT_EQ(rec().breaks(i), (i == 4 || i == 6) ? 1 : 0) << i;
  }
  for (int i = 0; i < TSchoolRec::kReservedCount; ++i) EXPECT_EQ(rec().Reserved(i), 0);
}

// Each setter: a value out of range (or already held) changes and marks nothing; an accepted one
// is stored and marks the record and the data set.
TEST_F(SchoolRecTest, SettersAcceptOnlyTheirRange) {
  // Each case pairs one setter call with a getter. It gives the value the getter must then read
  // and whether both marks must be set.
  struct Case {
    const char* what;
    std::function<void(TSchoolRec&)> set;
    std::function<int(const TSchoolRec&)> get;
    int expected;
    bool marks;
  };
  // The boundaries tested are: DayLen takes 11 but not 0 or 12, DayCount takes 6 but not 0 or 7,
  // FirstDay takes 7 but not 0 or 8, SectionCode takes 3 but not 4, and the break index takes 11
  // but not 12. Hour 8 keeps the 30 minutes (8*60+30 = 510). Minute 45 keeps hour 7 (7*60+45 =
  // 465). Hour 13 and minute 60 leave 450.
  const Case cases[] = {
      {"DayLen 12", [](TSchoolRec& r) { r.SetDayLen(12); }, [](const TSchoolRec& r) { return r.DayLen(); }, 8, false},
      {"DayLen 0", [](TSchoolRec& r) { r.SetDayLen(0); }, [](const TSchoolRec& r) { return r.DayLen(); }, 8, false},
      {"DayLen 8 again", [](TSchoolRec& r) { r.SetDayLen(8); }, [](const TSchoolRec& r) { return r.DayLen(); }, 8,
       false},
      {"DayLen 11", [](TSchoolRec& r) { r.SetDayLen(11); }, [](const TSchoolRec& r) { return r.DayLen(); }, 11, true},
      {"DayCount 0", [](TSchoolRec& r) { r.SetDayCount(0); }, [](const TSchoolRec& r) { return r.DayCount(); }, 5,
       false},
      {"DayCount 7", [](TSchoolRec& r) { r.SetDayCount(7); }, [](const TSchoolRec& r) { return r.DayCount(); }, 5,
       false},
      {"DayCount 6", [](TSchoolRec& r) { r.SetDayCount(6); }, [](const TSchoolRec& r) { return r.DayCount(); }, 6,
       true},
      {"FirstDay 0", [](TSchoolRec& r) { r.SetFirstDay(0); }, [](const TSchoolRec& r) { return r.FirstDay(); }, 3,
       false},
      {"FirstDay 8", [](TSchoolRec& r) { r.SetFirstDay(8); }, [](const TSchoolRec& r) { return r.FirstDay(); }, 3,
       false},
      {"FirstDay 7", [](TSchoolRec& r) { r.SetFirstDay(7); }, [](const TSchoolRec& r) { return r.FirstDay(); }, 7,
       true},
      {"SectionCode 4", [](TSchoolRec& r) { r.SetSectionCode(4); }, [](const TSchoolRec& r) { return r.SectionCode(); },
       0, false},
      {"SectionCode 3", [](TSchoolRec& r) { r.SetSectionCode(3); }, [](const TSchoolRec& r) { return r.SectionCode(); },
       3, true},
      {"StartTimeHour 8", [](TSchoolRec& r) { r.SetStartTimeHour(8); },
       [](const TSchoolRec& r) { return r.StartTime(); }, 510, true},
      {"StartTimeHour 13", [](TSchoolRec& r) { r.SetStartTimeHour(13); },
       [](const TSchoolRec& r) { return r.StartTime(); }, 450, false},
      {"StartTimeMinute 45", [](TSchoolRec& r) { r.SetStartTimeMinute(45); },
       [](const TSchoolRec& r) { return r.StartTime(); }, 465, true},
      {"StartTimeMinute 60", [](TSchoolRec& r) { r.SetStartTimeMinute(60); },
       [](const TSchoolRec& r) { return r.StartTime(); }, 450, false},
      {"PeriodLen 0", [](TSchoolRec& r) { r.SetPeriodLen(0); }, [](const TSchoolRec& r) { return r.PeriodLen(); }, 45,
       false},
      {"BreakLen 0", [](TSchoolRec& r) { r.SetBreakLen(0); }, [](const TSchoolRec& r) { return r.BreakLen(); }, 0,
       true},
      {"BreakLen -1", [](TSchoolRec& r) { r.SetBreakLen(-1); }, [](const TSchoolRec& r) { return r.BreakLen(); }, 30,
       false},
      {"breaks index 12", [](TSchoolRec& r) { r.SetBreaks(12, 1); }, [](const TSchoolRec& r) { return r.breaks(12); },
       0, false},
      {"breaks index 11", [](TSchoolRec& r) { r.SetBreaks(11, 1); }, [](const TSchoolRec& r) { return r.breaks(11); },
       1, true},
      {"Destribution 1", [](TSchoolRec& r) { r.SetDestribution(1); },
       [](const TSchoolRec& r) { return r.Destribution(); }, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh defaults for every case, so a value accepted by one case cannot shift the next.
    ResetSchoolData();
    ClearMarks();
    c.set(rec());
    EXPECT_EQ(c.get(rec()), c.expected);
    EXPECT_EQ(rec().Modified(), c.marks);
    EXPECT_EQ(DataModified, c.marks);
  }
}

TEST_F(SchoolRecTest, ContactDataIsStoredWithoutMarking) {
  ClearMarks();
  // The contact setters store their values but set neither mark.
  rec().SetEmail("office@example.org");
  rec().SetCountry("JO");
  rec().SetSchoolPhone("1");
  rec().SetMobile("2");
  EXPECT_EQ(rec().Email(), "office@example.org");
  EXPECT_EQ(rec().Country(), "JO");
  EXPECT_FALSE(rec().Modified());
  EXPECT_FALSE(DataModified);
}

// The record keeps what the person typed; nothing in the record swaps it for a placeholder.
TEST_F(SchoolRecTest, NoteAndCityKeepWhatWasTyped) {
  ClearMarks();
  rec().SetNote("ملاحظة المدير");
  rec().SetCity("عمّان");
  EXPECT_EQ(rec().Note(), "ملاحظة المدير");
  EXPECT_EQ(rec().City(), "عمّان");
  // Unlike the contact fields, note and city do mark the data set.
  EXPECT_TRUE(DataModified);
}

TEST_F(SchoolRecTest, CloseExtraPeriodsResetsAStrayStoredValue) {
  ClearMarks();
  try {
    // Modes above 2 throw TInternalError with this text.
    rec().SetCloseExtraPeriods(5);
    FAIL() << "no error for mode 5";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "p_error: in set Close extra");
  }
  // The value was stored before the error; reading puts it back to 0.
  EXPECT_TRUE(rec().Modified());
  EXPECT_EQ(rec().CloseExtraPeriods(), 0);
  ClearMarks();
  rec().SetCloseExtraPeriods(0);
  // Mode 0 is already what the record reads, so setting it again marks nothing.
  EXPECT_FALSE(DataModified);
}

TEST_F(SchoolRecTest, CloseExtraPeriodsRecloseEverySection) {
  rec().SetDayLen(7);
  // Seven periods over five days make 35 cells, so 33 weekly periods leave 2 cells to close.
  TGrade* grade = school().CreateGrade();
  grade->SetTotalHours(33);
  tSection* section = school().CreateSection(grade);
  // Mode 0 (the default) closed the last two periods of the last day.
  EXPECT_EQ(section->GetState(5, 7), tStateValue::SectionClosed);
  EXPECT_EQ(section->GetState(5, 6), tStateValue::SectionClosed);

  // A new mode recloses the existing section at once. Mode 1 reopens day 5, period 6 and closes
  // period 7 of day 4 instead.
  rec().SetCloseExtraPeriods(1);
  EXPECT_EQ(section->GetState(5, 6), tStateValue::spc);
  EXPECT_EQ(section->GetState(5, 7), tStateValue::SectionClosed);
  EXPECT_EQ(section->GetState(4, 7), tStateValue::SectionClosed);

  rec().SetCloseExtraPeriods(2);
  EXPECT_EQ(section->GetState(5, 7), tStateValue::SectionClosed) << "mode 2 opens nothing by itself";
}

TEST_F(SchoolRecTest, CloseExtraPeriodsTextNamesTheLastSchoolDay) {
  rec().SetFirstDay(2);  // Sunday .. Thursday
  EXPECT_EQ(rec().LastDayName(), "الخميس");
  EXPECT_EQ(rec().CloseExtraPeriodsText(0), "أغلق الحصص الأخيرة يوم الخميس");
  // Only mode 0 names the last day. Modes 1 and 2 give fixed texts.
  EXPECT_EQ(rec().CloseExtraPeriodsText(1), "أغلق الحصة الأخيرة كل يوم");
  EXPECT_EQ(rec().CloseExtraPeriodsText(2), "لا تُغلق الحصص الزائدة إن وُجِدت");
}

TEST_F(SchoolRecTest, CloseExtraPeriodsTextOfAWeekNotStoredYet) {
  // Friday first, then Saturday first: the last of six days is Wednesday, then Thursday.
  EXPECT_EQ(TSchoolRec::CloseExtraPeriodsText(0, 7, 6), "أغلق الحصص الأخيرة يوم الأربعاء");
  // The static overload takes the mode, first day and day count, so it can describe a week that is
  // not stored yet.
  EXPECT_EQ(TSchoolRec::CloseExtraPeriodsText(0, 1, 6), "أغلق الحصص الأخيرة يوم الخميس");
  EXPECT_EQ(rec().FirstDay(), 3) << "the stored week is not touched";
}

TEST_F(SchoolRecTest, DayLenChangeResizesEveryBellSchedule) {
  // GetTiming(0) is the first bell schedule. Its period count follows DayLen both down and up.
  TTiming* timing = school().GetTiming(0);
  EXPECT_EQ(timing->PeriodCount(), 8);
  rec().SetDayLen(5);
  EXPECT_EQ(rec().DayLen(), 5);
  EXPECT_EQ(timing->PeriodCount(), 5);
  // The schedule holds one more interval than periods: 6 for 5.
  EXPECT_EQ(timing->IntervalCount(), 6);
  rec().SetDayLen(9);
  EXPECT_EQ(timing->PeriodCount(), 9);
}

// A shorter week leaves no substitute duty on a cell it no longer has, whether the duty is filled
// or not; the duties inside the new week stay as they were.
TEST_F(SchoolRecTest, ShorterWeekDropsTheDutiesBeyondIt) {
  struct TCase {
    const char* name;
    std::function<void(TSchoolRec&)> shorten;
  };
  const TCase cases[] = {
      {"day length 8 -> 5", [](TSchoolRec& r) { r.SetDayLen(5); }},
      {"day count 5 -> 3", [](TSchoolRec& r) { r.SetDayCount(3); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    tTeacher* teacher = school().CreateTeacher();
    school().CreateBackupHour(3, 5, teacher);    // inside both shorter weeks
    school().CreateBackupHour(2, 8, teacher);    // beyond the shorter day
    school().CreateBackupHour(5, 1, nullptr);    // beyond the shorter week, not filled
    school().CreateBackupHour(4, 6, teacher);    // beyond both
    // With day length 5, the duties at (2,8) and (4,6) go. With 3 days, those at (5,1) and (4,6)
    // go. (3,5) stays in both and, having been created first, stays first with its teacher.
    c.shorten(rec());
    // Every remaining duty must lie within the new day count and day length.
    for (const TBackupHour* duty : school().Backups()) {
      EXPECT_LE(duty->DayNo(), rec().DayCount());
      EXPECT_LE(duty->PeriodNo(), rec().DayLen());
    }
    ASSERT_GE(school().Backups().Count(), 1);
    EXPECT_TRUE(school().Backups()[0]->IsAt(3, 5));
    EXPECT_EQ(school().Backups()[0]->Teacher(), teacher);
  }
}

TEST_F(SchoolRecTest, EmptyResetsIdentityAndWeekOnly) {
  rec().SetName("مدرسة");
  rec().SetNote("n");
  rec().SetCity("c");
  rec().SetDestribution(1);
  rec().SetRequiredBackups(2);
  rec().SetSectionCode(2);
  // Empty clears the name, note, city and distribution. It sets the week to start on day 1 with 5
  // days of 7 periods, but keeps the required backups and the section code type.
  rec().Empty();
  EXPECT_EQ(rec().name(), "");
  EXPECT_EQ(rec().Note(), "");
  EXPECT_EQ(rec().City(), "");
  EXPECT_EQ(rec().Destribution(), 0);
  EXPECT_EQ(rec().FirstDay(), 1);
  EXPECT_EQ(rec().DayCount(), 5);
  EXPECT_EQ(rec().DayLen(), 7);
  EXPECT_EQ(rec().FileName(), "SCOL0003.VTR");
  EXPECT_EQ(rec().RequiredBackups(), 2);
  EXPECT_EQ(rec().SectionCode(), 2);
}

}  // namespace
}  // namespace vantorel
