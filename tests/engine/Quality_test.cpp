// The compactness figures, on hand-made timetables whose gaps and repeats can be counted by eye.
#include "engine/Quality.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>

#include "engine/CompactionCost.h"
#include "model/Element.h"
#include "model/Room.h"
#include "model/Subject.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class QualityTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(5, 7).Subject("math").Subject("art").Teacher("zaid").Teacher("huda").Grade("g1", 2);
    math = b.Assign("zaid", "math", b.Section("g1", 1), 4);
    art = b.Assign("huda", "art", b.Section("g1", 1), 2);
    other = b.Assign("zaid", "art", b.Section("g1", 2), 2);
  }
  SchoolBuilder b;
  tElement* math = nullptr;
  tElement* art = nullptr;
  tElement* other = nullptr;
};

TEST_F(QualityTest, CountsGapsRepeatsAndDays) {
  // Section 1, day 1: math at 1 and 4, art at 2 (gap at 3), math again at 6 (gap at 5).
  b.Place(math, 1, 1);
  b.Place(art, 1, 2);
  b.Place(math, 1, 4);
  b.Place(math, 1, 6);
  // Zaid also teaches section 2 at day 2, periods 2 and 5: two gaps on that day.
  b.Place(other, 2, 2);
  b.Place(other, 2, 5);
  const tSection& s1 = *b.Section("g1", 1);
  EXPECT_EQ(SectionGapsOnDay(s1, 1), 2);
  EXPECT_EQ(RepeatsOnDay(s1, 1), 2);
  EXPECT_EQ(TeacherGapsOnDay(*b.TeacherNamed("zaid"), 1), 3);  // 1, 4, 6: periods 2, 3, 5
  EXPECT_EQ(TeacherGapsOnDay(*b.TeacherNamed("zaid"), 2), 2);
  EXPECT_TRUE(HasLessonOnDay(*b.TeacherNamed("huda"), 1));
  EXPECT_FALSE(HasLessonOnDay(*b.TeacherNamed("huda"), 2));

  // The teachers' gaps are the windows the improvement pass counts, day by day.
  EXPECT_EQ(TeacherGapsOnDay(*b.TeacherNamed("zaid"), 1) + TeacherGapsOnDay(*b.TeacherNamed("zaid"), 2),
            b.TeacherNamed("zaid")->CountWindows());

  const TQuality q = MeasureQuality();
  EXPECT_EQ(q.sectionGaps, 2 + 2);  // section 2's day 2 has gaps too
  EXPECT_EQ(q.teacherGaps, 5);
  EXPECT_EQ(q.worstTeacher, "zaid");
  EXPECT_EQ(q.worstTeacherGaps, 5);
  EXPECT_EQ(q.repeats, 2 + 1);   // math twice more on day 1; art twice on day 2 in section 2
  EXPECT_EQ(q.leastRepeats, 0);  // five days take every element's lessons once a day
  EXPECT_EQ(q.teacherDays, 3);
  EXPECT_EQ(q.leastTeacherDays, 2);  // zaid's five periods and huda's one fit a day each
  EXPECT_EQ(q.lateStarts, 1);        // section 2 begins day 2 at period 2
  EXPECT_EQ(q.teachersByDays[1], 1);
  EXPECT_EQ(q.teachersByDays[2], 1);
}

TEST_F(QualityTest, ClosedPeriodsAndBlocksAreNoGapsNorRepeats) {
  tSection& s1 = *b.Section("g1", 1);
  s1.SetState(1, 2, tStateValue::SectionClosed);
  b.Place(math, 1, 1);
  b.Place(art, 1, 3);
  EXPECT_EQ(SectionGapsOnDay(s1, 1), 0);
  // Nor is a closed period before the day's first lesson a late start; an open one is.
  s1.SetState(2, 1, tStateValue::SectionClosed);
  b.Place(math, 2, 3);
  EXPECT_EQ(LateStartsOnDay(s1, 2), 1);
  EXPECT_EQ(LateStartsOnDay(s1, 3), 0) << "a day without a lesson has no late start";
  // The teacher's day: zaid has only period 1, huda only period 3.
  EXPECT_EQ(MeasureQuality().teacherGaps, 0);
}

// The late starts the data keep are named beside the figure: where no teacher of the section can
// teach, and, of the others, those of a section whose placed lessons are all locked.
TEST_F(QualityTest, LateStartsTheDataKeepAreNamed) {
  b.Place(math, 1, 2);              // section 1 waits one period, and a move could change that
  b.Place(other, 2, 3, true);       // section 2 waits two, its only lesson locked
  b.TeacherNamed("zaid")->SetState(2, 1, tStateValue::TeacherBusy);  // and its one teacher is busy at 1
  const TQuality q = MeasureQuality();
  EXPECT_EQ(q.lateStarts, 3);
  EXPECT_EQ(q.lateStartsNoTeacher, 1);
  EXPECT_EQ(q.lateStartsLocked, 1);
  EXPECT_EQ(QualityText(q).substr(0, QualityText(q).find('\n')),
            "حصص فارغة قبل أول درس للشُعب: 3 (منها 1 لا يستطيع فيها أي معلم من معلمي الشعبة أن يدرّس، و1 في "
            "شعب كل حصصها مقفولة)");
}

// Each rule by which the data keep a late start or a gap, with what it counts; a free
// period a move could take away is counted by none.
TEST_F(QualityTest, FreePeriodsTheDataKeepFollowTheirRules) {
  struct Kept {
    int lateStarts, noTeacher, locked, beforeLocked, tooFew, gaps, gapsNoTeacher, gapsLocked, gapsBeforeLocked;
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    Kept kept;
  };
  auto busy = [this](const char* teacher, int period) {
    b.TeacherNamed(teacher)->SetState(1, period, tStateValue::TeacherBusy);
  };
  const Case cases[] = {
      {"section 2 waits where zaid could come: a move could change that",
       [this] {
         b.Place(math, 1, 1);
         b.Place(other, 1, 2);
       },
       {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"zaid is the only teacher free at period 1 for both sections",
       [&] {
         busy("huda", 1);
         b.Place(math, 1, 1);
         b.Place(other, 1, 2);
       },
       {1, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"the laboratory is the only room art may use, and math is shut at period 1",
       [this] {
         b.school().CreateRoom("lab")->AddSubject(b.SubjectNamed("art"));
         b.SubjectNamed("math")->setMaxCounter(1, 0);
         b.Place(art, 1, 1);
         b.Place(other, 1, 2);
       },
       {1, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"a gap between two locked lessons where both teachers are busy",
       [&] {
         busy("zaid", 2);
         busy("huda", 2);
         b.Place(math, 1, 1, true);
         b.Place(math, 1, 3);
       },
       {0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"the same with the later lesson locked too",
       [&] {
         busy("zaid", 2);
         busy("huda", 2);
         b.Place(math, 1, 1, true);
         b.Place(math, 1, 3, true);
         b.Place(art, 2, 1);  // not all of section 1's lessons are locked
       },
       {0, 0, 0, 0, 0, 1, 1, 0, 0}},
      {"a gap where a teacher could come, in a section whose lessons are all locked",
       [this] {
         b.Place(math, 1, 1, true);
         b.Place(math, 1, 3, true);
       },
       {0, 0, 0, 0, 0, 1, 0, 1, 0}},
      {"three maths locked at period 5 leave twelve periods before them, which the three other lessons "
       "fill only three of",
       [this] {
         for (const int day : {1, 2, 3}) b.Place(math, day, 5, true);
         b.Place(math, 1, 4);
         b.Place(art, 2, 4);
         b.Place(art, 3, 1);  // three gaps before the lock
       },
       {6, 0, 0, 6, 0, 3, 0, 0, 3}},
      {"two locked leave eight periods and four other lessons: four of six free periods are kept, the "
       "earliest",
       [this] {
         for (const int day : {1, 2}) b.Place(math, day, 5, true);
         b.Place(math, 1, 4);
         b.Place(art, 2, 4);
       },
       {6, 0, 0, 4, 0, 0, 0, 0, 0}},
      {"huda's lesson of both sections at period 1 serves both: zaid could still start a third section",
       [this] {
         tElement* together = b.Assign("huda", "art", b.Section("g1", 1), 1);
         together->addUpSection(b.Section("g1", 2));
         together->SetPeriodCount(1);
         b.Place(together, 1, 1);
         b.Grade("g2", 1);
         b.Place(b.Assign("zaid", "math", b.Section("g2", 1), 1), 1, 2);
       },
       {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"one locked math at period 5: the five other lessons could fill the four periods before it",
       [this] {
         b.Place(math, 1, 5, true);
         b.Place(math, 1, 4);
       },
       {3, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.make();
    const TQuality q = MeasureQuality();
    const Kept got{q.lateStarts,  q.lateStartsNoTeacher,  q.lateStartsLocked,  q.lateStartsBeforeLocked,
                   q.lateStartsTooFewTeachersOrRooms, q.sectionGaps, q.sectionGapsNoTeacher, q.sectionGapsLocked,
                   q.sectionGapsBeforeLocked};
    EXPECT_EQ(got.lateStarts, c.kept.lateStarts);
    EXPECT_EQ(got.noTeacher, c.kept.noTeacher);
    EXPECT_EQ(got.locked, c.kept.locked);
    EXPECT_EQ(got.beforeLocked, c.kept.beforeLocked);
    EXPECT_EQ(got.tooFew, c.kept.tooFew);
    EXPECT_EQ(got.gaps, c.kept.gaps);
    EXPECT_EQ(got.gapsNoTeacher, c.kept.gapsNoTeacher);
    EXPECT_EQ(got.gapsLocked, c.kept.gapsLocked);
    EXPECT_EQ(got.gapsBeforeLocked, c.kept.gapsBeforeLocked);
  }
}

// A section without pupils (teachers' meetings, duties) keeps nobody waiting: its late starts and
// gaps leave the figures and the compaction's measure; its teachers' gaps and days stay in them.
TEST_F(QualityTest, ASectionWithoutPupilsLeavesThePupilsFiguresOnly) {
  b.Place(math, 1, 1);
  b.Place(other, 2, 2);  // section 2 starts late on day 2 and has three gaps there
  b.Place(other, 2, 6);
  tSection& s2 = *b.Section("g1", 2);
  const TQuality counted = MeasureQuality();
  EXPECT_EQ(counted.lateStarts, 1);
  EXPECT_EQ(counted.sectionGaps, 3);
  EXPECT_EQ(counted.repeats, 1);
  EXPECT_EQ(counted.sectionsWithoutPupils, 0);
  EXPECT_EQ(QualityText(counted).find("بلا طلاب"), std::string::npos);

  s2.SetWithoutPupils(true);
  const TQuality q = MeasureQuality();
  EXPECT_EQ(q.sectionsWithoutPupils, 1);
  EXPECT_EQ(q.lateStarts, 0);
  EXPECT_EQ(q.sectionGaps, 0);
  EXPECT_EQ(q.lateStartsNoTeacher + q.lateStartsLocked, 0);
  EXPECT_EQ(q.repeats, counted.repeats);
  EXPECT_EQ(q.teacherGaps, counted.teacherGaps);
  EXPECT_EQ(q.teacherDays, counted.teacherDays);
  EXPECT_EQ(q.leastTeacherDays, counted.leastTeacherDays);
  // The compaction weighs the section's repeat only.
  EXPECT_EQ(SectionDayCost(s2, 2), kRepeatWeight);
  EXPECT_EQ(CompactionMeasure(counted) - CompactionMeasure(q), kLateStartWeight + 3 * kSectionGapWeight);
  // The information page says what the two figures leave out.
  EXPECT_NE(QualityText(q).find("فراغات الشُعب: 0\n(لا يشمل الرقمان السابقان الشعب بلا طلاب، لاجتماعات المعلمين "
                                "ومناوباتهم: 1)\n"),
            std::string::npos)
      << QualityText(q);
}

// The bound under the rules the passes keep: zaid's six lessons (four of math, two of art) fit one
// day of seven periods, which is all the old bound knows; his daily maximum, the periods he can work
// and the days of his locked lessons each ask for more. Huda's art stays unplaced and counts 0.
TEST_F(QualityTest, LeastTeacherDaysUnderTheKeptRules) {
  struct Case {
    const char* name;
    int maxOnDay;
    int busyUpTo;  // zaid is busy at periods 1..busyUpTo of every day
    // Where zaid's six lessons go: (day, period, locked); the math first.
    std::array<std::tuple<int, int, bool>, 6> places;
    int kept;
  };
  const Case cases[] = {
      {"no rule beyond the day", 7, 0,
       {{{1, 1, false}, {1, 2, false}, {1, 3, false}, {1, 4, false}, {1, 5, false}, {1, 6, false}}}, 1},
      {"at most two a day", 2, 0,
       {{{1, 1, false}, {1, 2, false}, {2, 1, false}, {2, 2, false}, {3, 1, false}, {3, 2, false}}}, 3},
      {"two free periods a day", 7, 5,
       {{{1, 6, false}, {1, 7, false}, {2, 6, false}, {2, 7, false}, {3, 6, false}, {3, 7, false}}}, 3},
      {"two locked lessons on days 2 and 3", 7, 0,
       {{{1, 1, false}, {1, 2, false}, {1, 3, false}, {1, 4, false}, {2, 1, true}, {3, 1, true}}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder s;
    s.Days(5, 7).Subject("math").Subject("art").Teacher("zaid").Teacher("huda").Grade("g1", 2);
    tElement* zaidMath = s.Assign("zaid", "math", s.Section("g1", 1), 4);
    s.Assign("huda", "art", s.Section("g1", 1), 2);
    tElement* zaidArt = s.Assign("zaid", "art", s.Section("g1", 2), 2);
    tTeacher& zaid = *s.TeacherNamed("zaid");
    zaid.Setx_MaxDailyHours(c.maxOnDay);
    for (int d = 1; d <= 5; ++d) {
      for (int p = 1; p <= c.busyUpTo; ++p) zaid.SetState(d, p, tStateValue::TeacherBusy);
    }
    for (size_t i = 0; i < c.places.size(); ++i) {
      const auto& [day, period, locked] = c.places[i];
      s.Place(i < 4 ? zaidMath : zaidArt, day, period, locked);
    }
    const TQuality q = MeasureQuality();
    EXPECT_EQ(TestSchool().DonePeriodCount(), 6);
    EXPECT_EQ(q.leastTeacherDays, 1);
    EXPECT_EQ(q.leastTeacherDaysKept, c.kept);
    EXPECT_LE(q.leastTeacherDaysKept, q.teacherDays);
  }
}

TEST_F(QualityTest, LeastRepeatsFollowTheDaysTheTeachersCanWork) {
  // Zaid is busy on four of the five days: his four math lessons can only share one day.
  for (int d = 2; d <= 5; ++d) {
    for (int p = 1; p <= 7; ++p) b.TeacherNamed("zaid")->SetState(d, p, tStateValue::TeacherBusy);
  }
  for (int p = 1; p <= 4; ++p) b.Place(math, 1, p);
  const TQuality q = MeasureQuality();
  EXPECT_EQ(q.repeats, 3);
  EXPECT_EQ(q.leastRepeats, 3);
}

// A locked lesson makes its cell look unavailable to its teacher; the day it stands on is still one
// its element uses, so the least never passes the repeats there are.
TEST_F(QualityTest, LeastRepeatsCountTheDaysLockedLessonsStandOn) {
  // Huda is busy on days 2 to 5, but for period 1 of day 2, where her second art lesson is locked.
  for (int d = 2; d <= 5; ++d) {
    for (int p = 1; p <= 7; ++p) {
      if (d != 2 || p != 1) b.TeacherNamed("huda")->SetState(d, p, tStateValue::TeacherBusy);
    }
  }
  b.Place(art, 1, 1);
  b.Place(art, 2, 1, true);
  const TQuality q = MeasureQuality();
  EXPECT_EQ(q.repeats, 0);
  EXPECT_EQ(q.leastRepeats, 0);
}

}  // namespace
}  // namespace vantorel
