// Hand placement: refusals in their fixed order and texts, warnings measured before the placement.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "engine/Placement.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

using namespace placement_text;

std::string Refusal(const char* text) { return std::string(text) + kNewLine; }
std::string Warning(const char* text) { return std::string(kNewLine) + text; }

// Two sections of one grade, 5 days of 6 periods; zaid teaches math to both, amal art to the first,
// and huda the two-period lab to the second.
struct TPlacementSchool {
  SchoolBuilder b;
  tSection* s1 = nullptr;
  tSection* s2 = nullptr;
  tElement* math1 = nullptr;
  tElement* math2 = nullptr;
  tElement* art1 = nullptr;
  tElement* lab2 = nullptr;

  TPlacementSchool() {
    b.Days(5, 6).Grade("g1", 2).Subject("math").Subject("art").Subject("lab", 2);
    b.Teacher("zaid").Teacher("amal").Teacher("huda");
    s1 = b.Section("g1", 1);
    s2 = b.Section("g1", 2);
    math1 = b.Assign("zaid", "math", s1, 4);
    math2 = b.Assign("zaid", "math", s2, 4);
    art1 = b.Assign("amal", "art", s1, 2);
    lab2 = b.Assign("huda", "lab", s2, 2);
  }
  tTeacher* zaid() const { return b.TeacherNamed("zaid"); }
  tSubject* subject(const char* name) const { return b.SubjectNamed(name); }
};

class PlacementTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

TEST_F(PlacementTest, RefusalsComeInTheirOrderAndChangeNothing) {
  struct TCase {
    const char* name;
    std::function<void(TPlacementSchool&)> arrange;
    // Which element is placed by hand at (day, period).
    tElement* TPlacementSchool::*element;
    int day;
    int period;
    std::string expected;
  };
  const TCase cases[] = {
      {"closed section cell", [](TPlacementSchool& s) { s.s1->SetState(2, 3, tStateValue::SectionClosed); },
       &TPlacementSchool::math1, 2, 3, Refusal(kSectionClosed)},
      {"closed section beats a busy teacher",
       [](TPlacementSchool& s) {
         s.s1->SetState(2, 3, tStateValue::SectionClosed);
         s.zaid()->SetState(2, 3, tStateValue::TeacherBusy);
       },
       &TPlacementSchool::math1, 2, 3, Refusal(kSectionClosed)},
      {"subject forbidden at the period", [](TPlacementSchool& s) { s.subject("math")->setMaxCounter(4, 0); },
       &TPlacementSchool::math1, 1, 4, Refusal(kSubjectForbidden)},
      {"teacher busy", [](TPlacementSchool& s) { s.zaid()->SetState(3, 2, tStateValue::TeacherBusy); },
       &TPlacementSchool::math1, 3, 2, Refusal(kTeacherBusy)},
      {"teacher not at the period",
       [](TPlacementSchool& s) { s.zaid()->SetState(3, 2, tStateValue::noTeacherAtPeriod); }, &TPlacementSchool::math1,
       3, 2, Refusal(kNoTeacherAtPeriod)},
      {"teacher not on the day", [](TPlacementSchool& s) { s.zaid()->SetState(3, 2, tStateValue::noTeacherOnDay); },
       &TPlacementSchool::math1, 3, 2, Refusal(kNoTeacherOnDay)},
      {"teacher's subjects closed",
       [](TPlacementSchool& s) { s.zaid()->SetState(3, 2, tStateValue::noSubjectAtPeriod); }, &TPlacementSchool::math1,
       3, 2, Refusal(kNoSubjectAtPeriod)},
      {"teacher's sections locked", [](TPlacementSchool& s) { s.zaid()->SetState(3, 2, tStateValue::AllLocked); },
       &TPlacementSchool::math1, 3, 2, Refusal(kAllLocked)},
      {"two-period block past the day's end", [](TPlacementSchool&) {}, &TPlacementSchool::lab2, 1, 6,
       Refusal(kNoSection)},
      {"teacher teaches elsewhere and section has a lesson, teacher first",
       [](TPlacementSchool& s) {
         s.b.Place(s.math2, 4, 1);
         s.b.Place(s.art1, 4, 1);
       },
       &TPlacementSchool::math1, 4, 1, Refusal(kTeacherTeaching) + Refusal(kSectionTeaching)},
      {"section has a lesson", [](TPlacementSchool& s) { s.b.Place(s.art1, 5, 2); }, &TPlacementSchool::math1, 5, 2,
       Refusal(kSectionTeaching)},
      {"every room of the subject in use",
       [](TPlacementSchool& s) {
         s.subject("math")->SetMaxHalls(1);
         s.b.Place(s.math2, 2, 2);
         s.b.Teacher("omar");
         s.math1 = s.b.Assign("omar", "math", s.s1, 1);
       },
       &TPlacementSchool::math1, 2, 2, Refusal(kNoRoom)},
      {"the room test looks at the first period only",
       [](TPlacementSchool& s) {
         s.subject("lab")->SetMaxHalls(1);
         s.b.Teacher("omar");
         s.b.Place(s.b.Assign("omar", "lab", s.s1, 2), 2, 3);
       },
       &TPlacementSchool::lab2, 2, 2, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    TPlacementSchool s;
    c.arrange(s);
    tElement* element = s.*c.element;
    const int doneBefore = element->DoneCount();
    std::string msg = "stale";
    const bool placed = element->PlaceHour(c.day, c.period, msg);
    if (c.expected.empty()) {
      EXPECT_TRUE(placed) << msg;
      continue;
    }
    EXPECT_FALSE(placed);
    EXPECT_EQ(msg, c.expected);
    EXPECT_EQ(element->DoneCount(), doneBefore);
  }
}

TEST_F(PlacementTest, BlockOverABreakOfANoBreakSubjectIsRefused) {
  TPlacementSchool s;
  s.subject("lab")->SetNoBreak(true);
  TGrade* grade = s.s2->Grade();
  if (grade->Timing() == nullptr) grade->SetTiming(school().GetTiming(0));
  // The default bell schedule has a break before period 4.
  ASSERT_TRUE(grade->Timing()->IsBreakBeforePeriod(4));
  ASSERT_FALSE(grade->Timing()->IsBreakBeforePeriod(2));

  std::string msg;
  EXPECT_FALSE(s.lab2->PlaceHour(1, 3, msg));
  EXPECT_EQ(msg, Refusal(kSessionBroken));
  EXPECT_TRUE(s.lab2->PlaceHour(1, 1, msg)) << msg;
}

TEST_F(PlacementTest, PassingTheTeachersDailyMaximumPlacesWithOnlyThatWarning) {
  TPlacementSchool s;
  s.zaid()->SetMaxOnDay(1, 1);
  s.b.Place(s.math2, 1, 1);

  std::string msg;
  ASSERT_TRUE(s.math1->PlaceHour(1, 3, msg));
  EXPECT_EQ(msg, Warning(kTeacherDayFull));
  const tHour* placed = s.math1->MyHours().front();
  EXPECT_TRUE(placed->done());
  EXPECT_EQ(placed->Day(), 1);
  EXPECT_EQ(placed->Lesson(), 3);
  EXPECT_FALSE(placed->locked());
}

TEST_F(PlacementTest, WarningsAreMeasuredBeforeThePlacementInTheirOrder) {
  TPlacementSchool s;
  // The subject may fall on period 2 on one day only; zaid may teach period 2 on one day only.
  s.subject("math")->setMaxCounter(2, 1);
  s.zaid()->SetMaxAtPeriod(2, 1);
  s.b.Place(s.math1, 1, 2);

  std::string msg;
  ASSERT_TRUE(s.math1->PlaceHour(2, 2, msg));
  EXPECT_EQ(msg, Warning(kSubjectSamePeriod) + Warning(kTeacherPeriodFull));
  // A second lesson of the element on the same day reaches its daily share.
  ASSERT_TRUE(s.math1->PlaceHour(2, 4, msg));
  EXPECT_EQ(msg, Warning(kSubjectSameDay));
}

TEST_F(PlacementTest, GroupShareWarningOnlyWhenTheElementsOwnShareHasRoom) {
  TPlacementSchool s;
  s.subject("math")->SetGroupNo(3);
  s.subject("art")->SetGroupNo(3);
  school().InitAllCounters();  // the teachers' work days divide the group's weekly periods
  // One day of art fills the group's share for that day (4 + 2 periods over 5 work days: 2 a day).
  s.b.Place(s.art1, 1, 1);
  s.b.Place(s.art1, 1, 2);

  std::string msg;
  ASSERT_TRUE(s.math1->PlaceHour(1, 4, msg));
  EXPECT_EQ(msg, Warning(kGroupSameDay));
  ASSERT_TRUE(s.math1->PlaceHour(2, 4, msg));
  EXPECT_EQ(msg, "");
}

TEST_F(PlacementTest, ShortenedLastDayTakesOneSessionOfAnElement) {
  SchoolBuilder b;
  b.Days(2, 6).Grade("g1", 1).Subject("math").Teacher("zaid");
  tSection* s1 = b.Section("g1");
  tElement* math = b.Assign("zaid", "math", s1, 4);
  // One lesson on each day makes the adaptive daily limit 2.
  b.Place(math, 1, 1);
  b.Place(math, 2, 1);
  ASSERT_EQ(math->DynamicSubjectFreq(), 2);

  std::string msg;
  ASSERT_TRUE(math->PlaceHour(1, 3, msg));
  EXPECT_EQ(msg, "");
  s1->SetState(2, 5, tStateValue::SectionClosed);
  ASSERT_TRUE(math->PlaceHour(2, 3, msg));
  EXPECT_EQ(msg, Warning(kSubjectSameDay));
}

// amal teaches art to the first two sections together (one lesson in both grids); zaid math to the
// second, omar art to the third.
struct TSeveralSectionsSchool {
  SchoolBuilder b;
  tSection* s[3] = {};
  tElement* together = nullptr;
  tElement* math2 = nullptr;
  tElement* art3 = nullptr;

  TSeveralSectionsSchool() {
    b.Days(5, 6).Grade("g1", 3).Subject("math").Subject("art").Teacher("zaid").Teacher("amal").Teacher("omar");
    for (int i = 0; i < 3; ++i) s[i] = b.Section("g1", i + 1);
    together = b.Assign("amal", "art", s[0], 1);
    together->addUpSection(s[1]);
    together->SetPeriodCount(2);  // the sessions are made anew, for both sections
    math2 = b.Assign("zaid", "math", s[1], 4);
    art3 = b.Assign("omar", "art", s[2], 2);
  }
};

// A lesson of several sections goes where the cell is free and open in every one of its sections,
// into all their grids; a section that refuses is named.
TEST_F(PlacementTest, ALessonOfSeveralSectionsNeedsTheCellInEveryOneOfThem) {
  using S = TSeveralSectionsSchool;
  auto named = [](const char* text, const tSection* section) { return Format(text, section->code()) + kNewLine; };
  struct TCase {
    const char* name;
    std::function<std::string(S&)> arrange;  // answers the refusal expected, empty for a placement
  };
  const TCase cases[] = {
      {"free in both", [](S&) { return std::string(); }},
      {"the second section has a lesson",
       [&](S& t) {
         t.b.Place(t.math2, 2, 3);
         return named(kSectionTeachingNamed, t.s[1]);
       }},
      {"the second section is closed",
       [&](S& t) {
         t.s[1]->SetState(2, 3, tStateValue::SectionClosed);
         return named(kSectionClosedNamed, t.s[1]);
       }},
      {"the first section is closed",
       [&](S& t) {
         t.s[0]->SetState(2, 3, tStateValue::SectionClosed);
         return named(kSectionClosedNamed, t.s[0]);
       }},
      {"the teacher is busy",
       [](S& t) {
         t.b.TeacherNamed("amal")->SetState(2, 3, tStateValue::TeacherBusy);
         return Refusal(kTeacherBusy);
       }},
      // Two rooms of art: the lesson of two sections takes one of them, omar's the other.
      {"a lesson of several sections takes one room",
       [](S& t) {
         t.b.SubjectNamed("art")->SetMaxHalls(2);
         t.b.Place(t.art3, 2, 3);
         return std::string();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    S t;
    const std::string expected = c.arrange(t);
    std::string msg = "stale";
    const bool placed = t.together->PlaceHour(2, 3, msg);
    const tHour* lesson = t.together->MyHours().front();
    if (!expected.empty()) {
      EXPECT_FALSE(placed);
      EXPECT_EQ(msg, expected);
      EXPECT_FALSE(lesson->done());
      EXPECT_EQ(t.s[0]->GetSessionTbl(2, 3), nullptr);
      continue;
    }
    ASSERT_TRUE(placed) << msg;
    EXPECT_EQ(msg, "");
    for (const tTimeTable* grid : {static_cast<const tTimeTable*>(t.s[0]), static_cast<const tTimeTable*>(t.s[1]),
                                   static_cast<const tTimeTable*>(t.b.TeacherNamed("amal"))}) {
      EXPECT_EQ(grid->GetSessionTbl(2, 3), lesson);
    }
    // Taken out again by hand, it leaves every grid.
    t.together->MyHours().front()->Delete();
    EXPECT_EQ(t.s[1]->GetSessionTbl(2, 3), nullptr);
  }
}

TEST_F(PlacementTest, PlaceHourWithNothingLeftAnswersFalseAndNoMessage) {
  TPlacementSchool s;
  s.b.Place(s.art1, 1, 1);
  s.b.Place(s.art1, 2, 1);
  std::string msg = "stale";
  EXPECT_FALSE(s.art1->PlaceHour(3, 1, msg));
  EXPECT_EQ(msg, "");
}

TEST_F(PlacementTest, PlaceHourTakesTheLongestUnplacedSession) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g1", 1).Subject("lab", 2).Teacher("huda");
  tElement* lab = b.Assign("huda", "lab", b.Section("g1"), 3);  // sessions of 2 and 1 periods
  std::string msg;
  ASSERT_TRUE(lab->PlaceHour(1, 1, msg)) << msg;
  const tHour* first = lab->MyHours().front();
  EXPECT_TRUE(first->done());
  EXPECT_EQ(first->SessionLen(), 2);
}

}  // namespace
}  // namespace vantorel
