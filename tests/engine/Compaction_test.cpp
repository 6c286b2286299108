// The compaction pass on generated schools: the timetable it leaves keeps every rule (checked by the
// independent checker), it measures no worse, and the same school gives the same timetable again.
#include "engine/Compaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CompactionCost.h"
#include "generator/SchoolGenerator.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

int64_t Measure(const TQuality& q) { return CompactionMeasure(q); }

class CompactionTest : public SchoolFixture {
 protected:
  // Generates the school afresh and runs it, noting what the compaction must keep.
  void GenerateAndRun(const TSchoolShape& shape) {
    ResetSchoolData();
    GenerateSchool(shape, TestSchool());
    TestSchool().RunAll();
    placedBefore = TestSchool().DonePeriodCount();
    locked = LockedPlaces();
    excess = LimitExcess();
  }
  // What holds after any compaction, however it ended.
  void ExpectSoundAndNoWorse(const TCompactionResult& r) {
    ExpectTimetableSound(locked);
    ExpectNoNewExcess(excess, LimitExcess());
    EXPECT_LE(Measure(r.after), Measure(r.before));
  }
  // Generates the school afresh, runs it and compacts it.
  TCompactionResult RunAndCompact(const TSchoolShape& shape) {
    GenerateAndRun(shape);
    TCompactionOptions options;
    options.seconds = 600;  // the pass must end by its own rule, or it would not be repeatable
    options.patience = 20000;
    return CompactTimetable(options);
  }

  ScriptedPort port;
  int placedBefore = 0;
  TLockedPlaces locked;
  TLimitExcess excess;  // what the run left over a limit
};

TEST_F(CompactionTest, KeepsEveryRuleMeasuresBetterAndRepeatsItself) {
  struct Case {
    const char* name;
    TSchoolShape shape;
  };
  TSchoolShape blocks;
  blocks.sections = 8;
  blocks.lockedSectionEvery = 3;
  TSchoolShape singles = blocks;
  singles.maxSessionLen = 1;
  singles.dayLen = 9;
  singles.sectionPeriods = 40;
  singles.highLoadCap = 36;
  singles.unavailablePerTeacher = 4;
  TSchoolShape attached = blocks;
  attached.distribution = 1;
  attached.seed = 5;
  for (const Case& c :
       {Case{"blocks of two", blocks}, Case{"one-period lessons", singles}, Case{"attached", attached}}) {
    SCOPED_TRACE(c.name);
    const TCompactionResult first = RunAndCompact(c.shape);
    ASSERT_FALSE(locked.empty()) << "the generator should lock some lessons";
    EXPECT_FALSE(first.timedOut);
    EXPECT_GT(first.accepted, 0);
    ExpectSoundAndNoWorse(first);
    EXPECT_EQ(TestSchool().DonePeriodCount(), placedBefore) << "a lesson was lost";
    EXPECT_LE(first.after.sectionGaps, first.before.sectionGaps);
    EXPECT_LT(Measure(first.after), Measure(first.before));
    const TQuality measured = MeasureQuality();
    EXPECT_EQ(Measure(measured), Measure(first.after)) << "the result describes another timetable";
    const TPlaces places = SessionPlaces();

    const TCompactionResult second = RunAndCompact(c.shape);
    EXPECT_EQ(SessionPlaces(), places) << "the same school gave another timetable";
    EXPECT_EQ(second.tries, first.tries);
  }
}

TEST_F(CompactionTest, TimeBoundKeepsTheBestFound) {
  TSchoolShape shape;
  shape.sections = 8;
  GenerateAndRun(shape);
  TCompactionOptions options;
  options.seconds = 0.05;  // far less than the pass needs
  const TCompactionResult r = CompactTimetable(options);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(CompactionEnding(r).english, "stopped by the time bound");
  ExpectSoundAndNoWorse(r);
}

TEST_F(CompactionTest, StoppedByThePersonKeepsTheBestFoundAndEndsItsProgress) {
  TSchoolShape shape;
  shape.sections = 8;
  GenerateAndRun(shape);
  port.StopAtAsk(3);
  TCompactionOptions options;
  options.seconds = 600;
  const TCompactionResult r = CompactTimetable(options);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(CompactionEnding(r).english, "stopped by the person");
  EXPECT_EQ(port.StopAsks(), 3);
  EXPECT_LE(r.tries, 3 * 256) << "the stop was not heeded at once";
  ExpectSoundAndNoWorse(r);
  EXPECT_EQ(Measure(MeasureQuality()), Measure(r.after));
}

TEST_F(CompactionTest, AnEmptyTimetableIsLeftAlone) {
  TSchoolShape shape;
  shape.sections = 4;
  shape.lockedSectionEvery = 0;
  GenerateSchool(shape, TestSchool());
  const TPlaces before = SessionPlaces();
  const TCompactionResult r = CompactTimetable();
  EXPECT_EQ(r.tries, 0);
  EXPECT_EQ(SessionPlaces(), before);
}

// One section of five days of six periods, four lessons a day of five subjects, each subject its own
// teacher, placed at periods 3 to 6: the pupils wait two periods every morning.
class LateStartTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(5, 6).Grade("g1", 1);
    const char* subjects[] = {"a", "b", "c", "d", "e"};
    for (const char* subject : subjects) {
      b.Subject(subject).Teacher(std::string("t") + subject);
      elements.push_back(b.Assign(std::string("t") + subject, subject, b.Section("g1"), 4));
    }
    for (int d = 1; d <= 5; ++d) {
      for (int p = 3; p <= 6; ++p) b.Place(elements[static_cast<size_t>((d + p) % 5)], d, p);
    }
  }
  TCompactionResult Compact() {
    TCompactionOptions options;
    options.seconds = 600;
    return CompactTimetable(options);
  }
  SchoolBuilder b;
  std::vector<tElement*> elements;
  ScriptedPort port;
};

TEST_F(LateStartTest, FreePeriodsGoToTheEndOfTheDayWhereTheEndIsOpen) {
  const TCompactionResult r = Compact();
  EXPECT_EQ(r.before.lateStarts, 10);
  EXPECT_EQ(r.after.lateStarts, 0);
  EXPECT_EQ(r.after.sectionGaps, 0);
  EXPECT_EQ(TestSchool().DonePeriodCount(), 20);
  // Lessons may have changed days (the teachers come in on fewer), but every day begins at period 1.
  for (int d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    EXPECT_NE(b.Section("g1")->GetSessionTbl(d, 1), nullptr);
  }
}

TEST_F(LateStartTest, FreePeriodsStayAtTheStartWhereNoTeacherCanComeEarlier) {
  // Every teacher of the section is busy at the first two periods of every day.
  for (const char* teacher : {"ta", "tb", "tc", "td", "te"}) {
    for (int d = 1; d <= 5; ++d) {
      for (int p = 1; p <= 2; ++p) b.TeacherNamed(teacher)->SetState(d, p, tStateValue::TeacherBusy);
    }
  }
  const TCompactionResult r = Compact();
  EXPECT_EQ(r.after.lateStarts, 10);
  EXPECT_EQ(r.after.sectionGaps, 0);
  EXPECT_EQ(TestSchool().DonePeriodCount(), 20);
}

// The same section holding only teachers' meetings: nobody waits before its first lesson, so the
// pass leaves the late starts where they are worth nothing and works for the teachers alone.
TEST_F(LateStartTest, ASectionWithoutPupilsIsCompactedForItsTeachersOnly) {
  b.Section("g1")->SetWithoutPupils(true);
  const TCompactionResult r = Compact();
  EXPECT_EQ(r.before.lateStarts, 0);
  EXPECT_EQ(r.after.lateStarts, 0);
  EXPECT_EQ(r.after.sectionGaps, 0);
  EXPECT_EQ(r.after.sectionsWithoutPupils, 1);
  EXPECT_EQ(TestSchool().DonePeriodCount(), 20);
  EXPECT_LE(r.after.teacherDays, r.before.teacherDays);
  EXPECT_LE(r.after.teacherGaps, r.before.teacherGaps);
}

}  // namespace
}  // namespace vantorel
