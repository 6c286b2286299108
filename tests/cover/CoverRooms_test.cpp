// The daily cover in a school with rooms: each line names the room its lesson is in, and the rooms
// free at a period are those holding no lesson then and not marked unavailable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cover/DailyCover.h"
#include "cover/RoomUse.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/RoomsSchool.h"

namespace vantorel {
namespace {

class CoverRoomsTest : public SchoolFixture {
 protected:
  RoomsSchool school;
};

std::vector<std::string> Names(const std::vector<const tRoom*>& rooms) {
  std::vector<std::string> names;
  for (const tRoom* room : rooms) names.push_back(room->name());
  return names;
}

TEST_F(CoverRoomsTest, EachLineNamesTheRoomOfItsLesson) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  // B, the science teacher, is away: g2's science in period 1, g1's in period 2, both in the lab.
  // A lesson left without a room has an empty room.
  school.science1->SetRoom(nullptr, false);
  TDailyCover cover(1, {{school.b.TeacherNamed("B"), 0, 0, ""}}, {}, 2);
  cover.Propose();
  ASSERT_EQ(cover.Lines().size(), 2u);
  EXPECT_EQ(cover.Lines()[0].sections, "g2");
  EXPECT_EQ(cover.Lines()[0].room, RoomsSchool::kLab);
  EXPECT_EQ(cover.Lines()[1].sections, "g1");
  EXPECT_EQ(cover.Lines()[1].room, "");
}

TEST_F(CoverRoomsTest, FreeRoomsHoldNoLessonAndCanBeUsed) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  struct Case {
    int day, period;
    std::vector<std::string> free;
  };
  const Case cases[] = {
      // g1 at home and g2 in the lab; the spare room cannot be used then.
      {1, 1, {"قاعة 2"}},
      // g1 in the lab and g2 at home.
      {1, 2, {"قاعة 1", RoomsSchool::kSpare}},
      {1, 3, {"قاعة 1", "قاعة 2", RoomsSchool::kLab, RoomsSchool::kSpare}},
      {2, 1, {"قاعة 1", "قاعة 2", RoomsSchool::kLab, RoomsSchool::kSpare}},
      // Outside the week: nothing, and no fault.
      {0, 1, {}},
      {1, 12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.period));
    EXPECT_EQ(Names(FreeRoomsAt(c.day, c.period)), c.free);
  }
  // A lesson moved out of its room frees it.
  school.math1->SetRoom(nullptr, false);
  EXPECT_EQ(Names(FreeRoomsAt(1, 1)), (std::vector<std::string>{"قاعة 1", "قاعة 2"}));
}

TEST_F(CoverRoomsTest, ARoomsWeekHoldsEachLessonOverItsPeriods) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  // A block of two periods on day 2, at g1's home.
  school.b.Subject("project", 2);
  tHour* block = school.b.Place(school.b.Assign("A", "project", school.s1, 2), 2, 1);
  PlaceRooms();
  ASSERT_EQ(block->Room(), school.s1->HomeRoom());
  const TRoomLessons home = RoomLessons(*school.s1->HomeRoom());
  EXPECT_EQ(LessonInRoomAt(home, 1, 1), school.math1);
  EXPECT_EQ(LessonInRoomAt(home, 2, 1), block);
  EXPECT_EQ(LessonInRoomAt(home, 2, 2), block);
  EXPECT_EQ(LessonInRoomAt(home, 2, 3), nullptr);
  const TRoomLessons lab = RoomLessons(*school.science1->Room());
  EXPECT_EQ(LessonInRoomAt(lab, 1, 1), school.science2);
  EXPECT_EQ(LessonInRoomAt(lab, 1, 2), school.science1);
  EXPECT_EQ(LessonInRoomAt(lab, 7, 1), nullptr);
  EXPECT_EQ(Names(FreeRoomsAt(2, 2)), (std::vector<std::string>{"قاعة 2", RoomsSchool::kLab, RoomsSchool::kSpare}));
}

}  // namespace
}  // namespace vantorel
