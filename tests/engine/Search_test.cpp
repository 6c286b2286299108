// The backtracking search: candidate order, the displacements, depth marks and iterative deepening.
#include <array>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Evaluation.h"
#include "engine/Improve.h"
#include "engine/PlacementRules.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"

namespace vantorel {
namespace {

tHour* FirstHour(const tElement* element) { return element->MyHours().front(); }

class SearchTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

TEST_F(SearchTest, FreeFirstCellIsTakenInTheFirstPass) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g1", 1).Subject("math").Teacher("zaid");
  tHour* hour = FirstHour(b.Assign("zaid", "math", b.Section("g1"), 4));
  ASSERT_TRUE(hour->RunOk());
  EXPECT_EQ(CurMaxDeep, 1);
  EXPECT_EQ(hour->Day(), 1);
  EXPECT_EQ(hour->Lesson(), 1);
}

// One day of two periods. The session of zaid in s1 can only go to period 1 (period 2 is locked),
// where zaid teaches s2.
struct TTeacherOccupant {
  SchoolBuilder b;
  tHour* h = nullptr;
  tHour* x = nullptr;
  explicit TTeacherOccupant(bool lockX) {
    b.Days(1, 2).Grade("g1", 2).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
    tSection* s1 = b.Section("g1", 1);
    tSection* s2 = b.Section("g1", 2);
    h = FirstHour(b.Assign("zaid", "math", s1, 1));
    tElement* art = b.Assign("amal", "art", s1, 1);
    tElement* other = b.Assign("zaid", "math", s2, 1);
    b.Place(art, 1, 2, true);
    x = b.Place(other, 1, 1, lockX);
  }
};

TEST_F(SearchTest, TeachersSingleSessionElsewhereMovesInTheSecondPass) {
  TTeacherOccupant s(false);
  ASSERT_TRUE(s.h->RunOk());
  EXPECT_EQ(CurMaxDeep, 2);
  EXPECT_EQ(std::make_tuple(s.h->Day(), s.h->Lesson()), std::make_tuple(1, 1));
  EXPECT_EQ(std::make_tuple(s.x->done(), s.x->Day(), s.x->Lesson()), std::make_tuple(true, 1, 2));
  EXPECT_EQ(s.h->Deep(), 1);
  EXPECT_EQ(s.x->Deep(), 2);
}

TEST_F(SearchTest, LockedSessionsAreNeverDisplacedAndTheSearchStopsWhenNoDepthIsNew) {
  TTeacherOccupant s(true);
  const TPlaces before = SessionPlaces();
  EXPECT_FALSE(s.h->RunOk());
  EXPECT_EQ(CurMaxDeep, 2);
  EXPECT_EQ(SessionPlaces(), before);
  EXPECT_TRUE(s.x->locked());
}

// Files of older versions can hold an assignment spread over two sections; its sessions have no
// single section, so the search can neither place them nor take them up to place them again. One
// day of two periods; h (zaid, s1) can only go to period 1 (period 2 of s1 is closed), where such a
// session sits in h's section or with h's teacher.
TEST_F(SearchTest, SessionsOfSeveralSectionsAreNeitherPlacedNorDisplaced) {
  for (const bool teacherOccupant : {false, true}) {
    SCOPED_TRACE(teacherOccupant ? "teacher's lesson" : "section's lesson");
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(1, 2).Grade("g1", 3).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
    tSection* s1 = b.Section("g1", 1);
    s1->SetState(1, 2, tStateValue::SectionClosed);
    tHour* h = FirstHour(b.Assign("zaid", "math", s1, 1));
    tElement* spread = teacherOccupant ? b.Assign("zaid", "art", b.Section("g1", 2), 1)
                                       : b.Assign("amal", "art", s1, 1);
    spread->addUpSection(b.Section("g1", 3));
    spread->SetPeriodCount(1);  // the sessions are made anew, without a section
    tHour* x = b.Place(spread, 1, 1);
    ASSERT_EQ(x->Section(), nullptr);
    const TPlaces before = SessionPlaces();
    EXPECT_FALSE(h->RunOk());
    EXPECT_EQ(SessionPlaces(), before);
    ImproveTimetable();
    EXPECT_EQ(std::make_tuple(x->done(), x->Day(), x->Lesson()), std::make_tuple(true, 1, 1));
    x->Delete();
    EXPECT_FALSE(x->RunOk());
    EXPECT_FALSE(x->done());
  }
}

// A chain on one day of two periods, each step a different kind of displacement:
// h (zaid, s0; period 2 of s0 closed) -> x1 (zaid's lesson in s1) -> x2 (s1's other lesson, huda)
// -> x3 (huda's lesson in s2) -> x4 (s2's other lesson, omar) -> x5 (omar's lesson in s3) -> free.
struct TChain {
  SchoolBuilder b;
  tHour* h = nullptr;
  std::array<tHour*, 6> x{};
  TChain() {
    b.Days(1, 2).Grade("g1", 4);
    for (const char* subject : {"h", "s1", "s2", "s3", "s4", "s5"}) b.Subject(subject);
    b.Teacher("zaid").Teacher("huda").Teacher("omar");
    tSection* s0 = b.Section("g1", 1);
    s0->SetState(1, 2, tStateValue::SectionClosed);
    h = FirstHour(b.Assign("zaid", "h", s0, 1));
    x[1] = b.Place(b.Assign("zaid", "s1", b.Section("g1", 2), 1), 1, 1);
    x[2] = b.Place(b.Assign("huda", "s2", b.Section("g1", 2), 1), 1, 2);
    x[3] = b.Place(b.Assign("huda", "s3", b.Section("g1", 3), 1), 1, 1);
    x[4] = b.Place(b.Assign("omar", "s4", b.Section("g1", 3), 1), 1, 2);
    x[5] = b.Place(b.Assign("omar", "s5", b.Section("g1", 4), 1), 1, 1);
  }
};

TEST_F(SearchTest, DeepChainOfTeacherAndSectionDisplacementsIsFoundByDeepening) {
  TChain c;
  ASSERT_TRUE(c.h->RunOk());
  EXPECT_EQ(CurMaxDeep, 6);
  EXPECT_EQ(c.h->Lesson(), 1);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(c.x[static_cast<size_t>(i)]->done());
    EXPECT_EQ(c.x[static_cast<size_t>(i)]->Lesson(), i % 2 == 1 ? 2 : 1);
  }
}

TEST_F(SearchTest, ImprovingMakesAtMostFourPassesAndRestoresEverything) {
  TChain c;
  const TPlaces before = SessionPlaces();
  auto best = CreateEvaluation(0);
  auto trial = CreateEvaluation(0);
  BestEvaluation = best.get();
  TrialEvaluation = trial.get();
  Improving = true;
  const bool placed = c.h->RunOk();
  Improving = false;
  BestEvaluation = TrialEvaluation = nullptr;
  EXPECT_FALSE(placed);
  EXPECT_EQ(CurMaxDeep, 4);
  EXPECT_EQ(SessionPlaces(), before);
}

TEST_F(SearchTest, FullRoomsMoveAnotherSectionsLessonOfTheSubject) {
  SchoolBuilder b;
  b.Days(1, 2).Grade("g1", 2).Subject("lab").Teacher("zaid").Teacher("huda");
  b.SubjectNamed("lab")->SetMaxHalls(1);
  tSection* s1 = b.Section("g1", 1);
  s1->SetState(1, 2, tStateValue::SectionClosed);
  tHour* h = FirstHour(b.Assign("zaid", "lab", s1, 1));
  tHour* x = b.Place(b.Assign("huda", "lab", b.Section("g1", 2), 1), 1, 1);
  ASSERT_TRUE(h->RunOk());
  EXPECT_EQ(h->Lesson(), 1);
  EXPECT_EQ(std::make_tuple(x->done(), x->Lesson()), std::make_tuple(true, 2));
}

TEST_F(SearchTest, FullTeacherDayMovesOneOfTheTeachersLessonsOfThatDay) {
  SchoolBuilder b;
  b.Days(2, 2).Grade("g1", 2).Subject("math").Teacher("zaid");
  tTeacher* zaid = b.TeacherNamed("zaid");
  zaid->SetMaxOnDay(1, 1);
  zaid->SetMaxOnDay(2, 1);
  tSection* s1 = b.Section("g1", 1);
  s1->SetState(1, 1, tStateValue::SectionClosed);
  s1->SetState(2, 1, tStateValue::SectionClosed);
  s1->SetState(2, 2, tStateValue::SectionClosed);
  tHour* h = FirstHour(b.Assign("zaid", "math", s1, 1));
  tHour* x = b.Place(b.Assign("zaid", "math", b.Section("g1", 2), 1), 1, 1);
  ASSERT_TRUE(h->RunOk());
  EXPECT_EQ(std::make_tuple(h->Day(), h->Lesson()), std::make_tuple(1, 2));
  EXPECT_TRUE(x->done());
  EXPECT_EQ(x->Day(), 2);
  EXPECT_EQ(zaid->DayOk(1), 0);
}

TEST_F(SearchTest, LessonOfTheSameGroupIsMovedWhenTheGroupsShareIsFull) {
  SchoolBuilder b;
  b.Days(2, 1).Grade("g1", 1).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
  b.SubjectNamed("math")->SetGroupNo(4);
  b.SubjectNamed("art")->SetGroupNo(4);
  tSection* s1 = b.Section("g1");
  tHour* h = FirstHour(b.Assign("zaid", "math", s1, 1));
  tHour* x = b.Place(b.Assign("amal", "art", s1, 1), 1, 1);
  school().InitAllCounters();
  // The group has 2 periods over 2 work days: one a day, and day 1 already has art.
  h->SetSpecifiedDay(1 << 1);
  ASSERT_TRUE(h->RunOk());
  EXPECT_EQ(CurMaxDeep, 2);
  EXPECT_EQ(std::make_tuple(h->Day(), h->Lesson()), std::make_tuple(1, 1));
  EXPECT_EQ(std::make_tuple(x->done(), x->Day()), std::make_tuple(true, 2));
}

TEST_F(SearchTest, CandidateOrderAvoidsTheSubjectsDaysAndFollowsTheDistributionSetting) {
  SchoolBuilder b;
  b.Days(3, 5).Grade("g1", 2).Subject("math").Teacher("zaid");
  tSection* s1 = b.Section("g1", 1);
  tElement* math1 = b.Assign("zaid", "math", s1, 3);
  b.Place(math1, 1, 4);                                            // the subject on day 1 in this section
  b.Place(b.Assign("zaid", "math", b.Section("g1", 2), 1), 2, 3);  // zaid busy at (2, 3)
  tHour* h = math1->MyHours()[1];

  std::array<int, kOrderSize> days{};
  std::array<int, kOrderSize> periods{};
  h->SortDayLesson(days, periods);
  // Day keys: day 1 has the subject (8), day 2 is next to it (2); day 3 is free.
  EXPECT_EQ((std::array<int, 3>{days[1], days[2], days[3]}), (std::array<int, 3>{3, 2, 1}));
  // Period keys: period 4 holds the subject (4), 3 and 5 are next to it (1); then the teacher's
  // load: distributed lessons keep away from period 3 and its neighbours.
  EXPECT_EQ((std::array<int, 5>{periods[1], periods[2], periods[3], periods[4], periods[5]}),
            (std::array<int, 5>{1, 2, 5, 3, 4}));

  school().SchoolRec().SetDestribution(1);
  h->SortDayLesson(days, periods);
  // Attached lessons seek the teacher's neighbouring periods: 2 before 1.
  EXPECT_EQ((std::array<int, 5>{periods[1], periods[2], periods[3], periods[4], periods[5]}),
            (std::array<int, 5>{2, 1, 5, 3, 4}));
}

TEST_F(SearchTest, OneAndTwoPeriodSessionsCountTheirLengthAgainstTheDailyShare) {
  SchoolBuilder b;
  b.Days(2, 6).Grade("g1", 1).Subject("lab", 2).Teacher("huda");
  tSection* s1 = b.Section("g1");
  tElement* lab = b.Assign("huda", "lab", s1, 3);  // sessions of 2 and 1 periods
  b.Place(lab, 1, 1);
  tHour* single = lab->MyHours()[1];
  const int share = lab->DynamicSubjectFreq();
  EXPECT_EQ(SubjectDayOk(*s1, 1, *single), share - 2);
  EXPECT_EQ(SubjectDayOk(*s1, 2, *single), share);
  b.Place(lab, 2, 3);
  EXPECT_EQ(SubjectDayOk(*s1, 2, *single), lab->DynamicSubjectFreq() - 1);
}

TEST_F(SearchTest, SessionsThatALoweredLimitRemovesAreOfferedToTheSearch) {
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace);
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(2, 3).Grade("g1", 1).Subject("math").Teacher("zaid");
    tElement* math = b.Assign("zaid", "math", b.Section("g1"), 2);
    tHour* kept = b.Place(math, 1, 1);
    tHour* removed = b.Place(math, 1, 2);
    ReplaceRemovedSessions = replace;
    b.TeacherNamed("zaid")->SetMaxOnDay(1, 1);
    ReplaceRemovedSessions = true;
    EXPECT_TRUE(kept->done());
    EXPECT_EQ(removed->done(), replace);
    if (replace) {
      EXPECT_EQ(removed->Day(), 2);
    }
  }
}

}  // namespace
}  // namespace vantorel
