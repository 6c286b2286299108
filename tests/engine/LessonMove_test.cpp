// Moving a placed lesson by hand: moved with the warnings, or refused with the reasons and nothing
// changed.
#include "engine/LessonMove.h"

#include <gtest/gtest.h>

#include "EditSchool.h"
#include "engine/Placement.h"
#include "model/BusyMarks.h"
#include "model/Globals.h"
#include "model/SectionClosures.h"

namespace vantorel {
namespace {

using namespace placement_text;
using LessonMoveTest = EditSchoolTest;

TEST_F(LessonMoveTest, MovesOrRefusesAsHandPlacementWould) {
  struct Case {
    const char* name;
    int day, period;
    TMoveResult result;
    std::string msg;
  } const cases[] = {
      {"to a free cell", 3, 4, TMoveResult::Moved, ""},
      {"onto the section's other lesson", 1, 2, TMoveResult::Refused, std::string(kSectionTeaching) + kNewLine},
      {"onto the teacher's lesson elsewhere", 2, 5, TMoveResult::Refused, std::string(kTeacherTeaching) + kNewLine},
      {"onto a closed cell", 4, 6, TMoveResult::Refused, std::string(kSectionClosed) + kNewLine},
      {"onto a busy mark", 5, 1, TMoveResult::Refused, std::string(kTeacherBusy) + kNewLine},
      {"to the day of the same subject", 1, 3, TMoveResult::Moved, std::string(kNewLine) + kSubjectSameDay},
      {"where it is", 1, 1, TMoveResult::Moved, ""},
  };
  // Each case rebuilds the same school, so a move made by one case cannot leak into the next; the
  // placements below are set up so that each target cell meets one rule.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    Build();
    tHour* lesson = b.Place(math1, 1, 1);
    b.Place(math1, 1, 5);
    // art1 holds (1,2), so moving there meets the section's own lesson; math2 at (2,5) gives zaid
    // a lesson in the other section there.
    b.Place(art1, 1, 2);
    b.Place(math2, 2, 5);
    CloseSectionCell(*s1, 4, 6);
    SetBusy(*zaid(), 5, 1);
    // The flag is cleared and the busy marks are copied after setup, so a refusal can be shown to
    // touch neither.
    DataModified = false;
    const std::vector<std::string> marks = TeacherMarks();
    // A preset text proves MoveLesson always overwrites the message, clearing it when a move has
    // no warnings.
    std::string msg = "stale";
    EXPECT_EQ(MoveLesson(*lesson, c.day, c.period, msg), c.result);
    // Refusals end in a newline and warnings start with one, the same form hand placement uses.
    EXPECT_EQ(msg, c.msg);
    if (c.result == TMoveResult::Refused) {
      EXPECT_EQ(lesson->Day(), 1);
      EXPECT_EQ(lesson->Lesson(), 1);
      EXPECT_FALSE(DataModified);
      EXPECT_EQ(TeacherMarks(), marks);
    } else {
      EXPECT_EQ(lesson->Day(), c.day);
      EXPECT_EQ(lesson->Lesson(), c.period);
      EXPECT_EQ(s1->GetSessionTbl(c.day, c.period), lesson);
    }
    // In both branches the lesson stays placed: a refused move leaves it where it was rather than
    // unplacing it.
    EXPECT_TRUE(lesson->done());
    ExpectConsistent();
  }
}

TEST_F(LessonMoveTest, ABlockMayMoveOntoPartOfItsOwnCells) {
  // Moving to (2,3) overlaps its own period 3; that cell must not count as the section's lesson.
  // Afterwards it covers periods 3 and 4 and frees period 2.
  tHour* block = b.Place(lab2, 2, 2);  // periods 2 and 3
  std::string msg;
  EXPECT_EQ(MoveLesson(*block, 2, 3, msg), TMoveResult::Moved) << msg;
  EXPECT_EQ(s2->GetSessionTbl(2, 2), nullptr);
  EXPECT_EQ(s2->GetSessionTbl(2, 3), block);
  EXPECT_EQ(s2->GetSessionTbl(2, 4), block);
  ExpectConsistent();
}

TEST_F(LessonMoveTest, ALockedOrUnplacedLessonStays) {
  tHour* locked = b.Place(math1, 1, 1, /*locked=*/true);
  std::string msg;
  EXPECT_EQ(MoveLesson(*locked, 2, 2, msg), TMoveResult::Locked);
  EXPECT_EQ(locked->Day(), 1);
  EXPECT_TRUE(locked->locked());
  // art1 was never placed, so its first session is not done; msg is reused from the locked
  // attempt.
  tHour* unplaced = art1->GetMyHour(0);
  EXPECT_EQ(MoveLesson(*unplaced, 2, 2, msg), TMoveResult::NotPlaced);
  EXPECT_FALSE(unplaced->done());
  ExpectConsistent();
}

}  // namespace
}  // namespace vantorel
