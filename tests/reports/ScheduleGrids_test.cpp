// The rooms in the schedules window's grids: a room's week (who is in it, when it cannot be used),
// the room under a lesson on the section's and teacher's grids, and the spoken cell naming it.
#include "reports/ScheduleGrids.h"

#include <gtest/gtest.h>

#include "base/Utils.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/Section.h"
#include "reports/SpokenCell.h"
#include "reports/print/TimetablePrintout.h"
#include "school/School.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

// Two days of four periods; g7 has two sections. The laboratory holds a science block of 7/1 and
// a joint lesson of both sections; it cannot be used on day 2, period 4. Math of 7/2 is in no room.
class RoomGridTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(2, 4).Subject("رياضيات").Subject("علوم", 2).Subject("نشاط").Teacher("زيد").Teacher("سامي");
    b.Grade("السابع", 2);
    s1 = b.Section("السابع", 1);
    s2 = b.Section("السابع", 2);
    lab = b.school().CreateRoom("المختبر");
    lab->SetCode("مخ");
    lab->SetUnavailable(2, 4, true);
    block = b.Place(b.Assign("زيد", "علوم", s1, 2), 1, 2);
    block->SetRoom(lab, true);
    joint = b.Place(b.AssignJoint({"زيد", "سامي"}, "نشاط", s1, 1), 2, 1);
    math = b.Place(b.Assign("سامي", "رياضيات", s2, 1), 1, 1);
  }

  SchoolBuilder b;
  tSection* s1 = nullptr;
  tSection* s2 = nullptr;
  tRoom* lab = nullptr;
  tHour* block = nullptr;
  tHour* joint = nullptr;
  tHour* math = nullptr;
};

TEST_F(RoomGridTest, ARoomsWeekShowsItsLessonsAndWhenItCannotBeUsed) {
  joint->SetRoom(lab, true);
  const TScheduleGrid grid = RoomGrid(*lab);
  ASSERT_EQ(grid.rows, 3);
  ASSERT_EQ(grid.columns, 5);
  const std::string s1code = s1->code();
  const struct {
    const char* what;
    int day, period;
    const tHour* session;
    std::string text;
    std::string detail;
    bool unavailable;
  } cases[] = {
      {"a block's first period", 1, 2, block, block->Info(s1code + " علوم"), "زيد", false},
      {"a block's second period", 1, 3, block, block->Info(s1code + " علوم"), "زيد", false},
      {"a joint lesson names every teacher", 2, 1, joint, joint->Info(s1code + " نشاط"), "زيد سامي", false},
      {"a lesson in no room stays out", 1, 1, nullptr, "", "", false},
      {"an unavailable period", 2, 4, nullptr, "غير متاحة", "", true},
      {"a free period", 2, 3, nullptr, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TScheduleCell& cell = grid.At(c.day, c.period);
    EXPECT_EQ(cell.session, c.session);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.detail, c.detail);
    EXPECT_EQ(cell.unavailable, c.unavailable);
    EXPECT_EQ(cell.day, c.day);
    EXPECT_EQ(cell.period, c.period);
  }
  EXPECT_EQ(grid.At(0, 3).text, "3");
  EXPECT_EQ(grid.At(1, 0).text, WeekdayName(1, School().FirstDay()));
  EXPECT_TRUE(grid.At(1, 0).heading);
}

TEST_F(RoomGridTest, ALessonOfSeveralSectionsNamesThemAll) {
  tElement* element = b.Assign("سامي", "نشاط", s2, 1);
  element->addUpSection(s1);
  tHour* together = b.Place(element, 1, 4);
  together->SetRoom(lab, true);
  EXPECT_EQ(LessonSectionCodes(*together), s2->code() + "+" + s1->code());
  EXPECT_EQ(RoomGrid(*lab).At(1, 4).text, together->Info(s2->code() + "+" + s1->code() + " نشاط"));
  // The teacher's timetable, its hint, what a screen reader says and the printed page name both too.
  const TScheduleGrid teacherGrid = TeacherGrid(*element->teacher());
  const TScheduleCell& cell = teacherGrid.At(1, 4);
  EXPECT_EQ(cell.text, together->InfoSection());
  EXPECT_NE(together->InfoSection().find(s2->code() + "+" + s1->code()), std::string::npos);
  EXPECT_NE(SessionHintForTeacher(*together, 1, 4).find(s2->code() + "+" + s1->code()), std::string::npos);
  EXPECT_NE(SpokenCellText(cell).find("الشعبة " + s2->code() + "، " + s1->code()), std::string::npos)
      << SpokenCellText(cell);
  EXPECT_EQ(PrintedLessonText(*together, false), s2->code() + "+" + s1->code());
}

TEST_F(RoomGridTest, TheRoomGoesUnderTheLessonAndIntoWhatIsSpoken) {
  const TScheduleGrid section = SectionGrid(*s1);
  const TScheduleGrid teacher = TeacherGrid(*b.TeacherNamed("زيد"));
  const TScheduleGrid other = SectionGrid(*s2);
  EXPECT_EQ(section.At(1, 2).detail, "مخ") << "the short code when the room has one";
  EXPECT_EQ(teacher.At(1, 3).detail, "مخ");
  EXPECT_EQ(section.At(2, 1).detail, "") << "a lesson without a room has no second line";
  EXPECT_EQ(other.At(1, 1).detail, "");

  const std::string day1 = WeekdayName(1, School().FirstDay());
  EXPECT_EQ(SpokenCellText(section.At(1, 2)),
            day1 + "، الحصة 2: علوم، المعلم زيد، الشعبة " + s1->code() + "، القاعة المختبر");
  EXPECT_EQ(SpokenCellText(other.At(1, 1)), day1 + "، الحصة 1: رياضيات، المعلم سامي، الشعبة " + s2->code());
  EXPECT_NE(SessionHintForSection(*block, 1, 2).find("القاعة: المختبر"), std::string::npos);
  EXPECT_NE(SessionHintForTeacher(*block, 1, 2).find("القاعة: المختبر"), std::string::npos);
  EXPECT_EQ(SessionHintForSection(*math, 1, 1).find("القاعة"), std::string::npos);

  // Without a code the room's name is the second line.
  lab->SetCode("");
  EXPECT_EQ(SectionGrid(*s1).At(1, 2).detail, "المختبر");
}

}  // namespace
}  // namespace vantorel
