#include "model/LessonsAtRisk.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "model/Hour.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// Two sections of one grade, 5 days of 6 periods. zaid teaches math to both sections (4 singles
// each) and, with amal, the shared club in section 2; amal teaches science (one double) in section
// 1. zaid's load of 20 allows him 4 periods a day.
//
//   section 1   math d1p1, d2p1 (locked), d3p1; science d1p3-4
//   section 2   math d1p2, d2p2; club d3p2
class LessonsAtRiskTest : public SchoolFixture {
 protected:
  static void Build() {
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(5, 6).Grade("g", 2).Subject("math").Subject("science", 2).Subject("club");
    b.Teacher("zaid", 20).Teacher("amal", 20);
    b.SubjectNamed("club")->Setshared(true);
    tElement* math1 = b.Assign("zaid", "math", b.Section("g", 1), 4);
    tElement* math2 = b.Assign("zaid", "math", b.Section("g", 2), 4);
    tElement* science = b.Assign("amal", "science", b.Section("g", 1), 2);
    tElement* club = b.AssignJoint({"zaid", "amal"}, "club", b.Section("g", 2), 2);
    b.Place(math1, 1, 1);
    b.Place(math1, 2, 1, true);
    b.Place(math1, 3, 1);
    b.Place(math2, 1, 2);
    b.Place(math2, 2, 2);
    b.Place(science, 1, 3);
    b.Place(club, 3, 2);
  }
};

TEST_F(LessonsAtRiskTest, CountsThePlacedLessonsEachChangeTakesOutAndPutsBackAfterIt) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int removed;
    int locked;
  };
  const SchoolBuilder b;
  const Case cases[] = {
      // One a day: the second lesson of days 1 to 3 goes, the locked one stays.
      {"a lower load", [&] { b.TeacherNamed("zaid")->SetTotalHours(5); }, 3, 0},
      // Every math lesson is split anew, the locked one too (the windows refuse that earlier).
      {"a new block length", [&] { b.SubjectNamed("math")->SetSessionLen(2); }, 5, 1},
      {"other periods in the grade",
       [&] { SchoolData().SetPeriodCountOf(b.GradeNamed("g"), b.SubjectNamed("science"), 4); }, 1, 0},
      // His own assignments go with their lessons; the shared club is split anew for amal.
      {"the teacher deleted", [&] { delete b.TeacherNamed("zaid"); }, 6, 1},
      {"a change that moves nothing", [&] { b.TeacherNamed("zaid")->SetName("zaid2"); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    ASSERT_EQ(CountPlacedLessons().placed, 7);
    ASSERT_EQ(CountPlacedLessons().locked, 1);
    int putBack = 0;
    int placedWhenPutBack = -1;
    const TLessonsAtRisk risk = LessonsRemovedBy(c.change, [&] {
      ++putBack;
      placedWhenPutBack = CountPlacedLessons().placed;
    });
    EXPECT_EQ(risk.removed, c.removed);
    EXPECT_EQ(risk.locked, c.locked);
    EXPECT_EQ(putBack, 1);
    EXPECT_EQ(placedWhenPutBack, 7 - c.removed) << "put back after the change, not before";
  }
}

TEST_F(LessonsAtRiskTest, NothingPlacedRunsNothingAndAFailedChangeIsPutBackToo) {
  ResetSchoolData();
  SchoolBuilder().Days(5, 6).Grade("g", 1).Subject("math").Teacher("zaid");
  bool ran = false;
  bool putBack = false;
  const TLessonsAtRisk none = LessonsRemovedBy([&] { ran = true; }, [&] { putBack = true; });
  EXPECT_EQ(none.removed, 0);
  EXPECT_FALSE(ran) << "with nothing placed, nothing can be taken out";
  EXPECT_FALSE(putBack);

  Build();
  EXPECT_THROW(LessonsRemovedBy([] { throw std::runtime_error("half done"); }, [&] { putBack = true; }),
               std::runtime_error);
  EXPECT_TRUE(putBack);
}

}  // namespace
}  // namespace vantorel
