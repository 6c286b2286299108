// Why not here: the week's verdicts for one lesson are what hand placement answers at each cell.
#include "engine/WhyNotHere.h"

#include <gtest/gtest.h>

#include "EditSchool.h"
#include "engine/Placement.h"
#include "model/BusyMarks.h"
#include "model/Globals.h"
#include "model/SectionClosures.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

using namespace placement_text;

class WhyNotHereTest : public EditSchoolTest {
 protected:
  // Every cell: what placing the element's next lesson there answers, the lesson taken back after.
  void ExpectSameAsPlacing(tElement& element) {
    const TWhyNotHere week = WhyNotHere(element);
    ASSERT_FALSE(week.Empty());
    ASSERT_EQ(week.days, 5);
    ASSERT_EQ(week.periods, 6);
    int placeable = 0;
    for (int d = 1; d <= week.days; ++d) {
      for (int p = 1; p <= week.periods; ++p) {
        SCOPED_TRACE(testing::Message() << "day " << d << " period " << p);
        // The element's first unplaced session is taken to be the one PlaceHour puts down, and so
        // the one to take back.
        const int doneBefore = element.DoneCount();
        tHour* next = nullptr;
        for (tHour* hour : element.MyHours())
          if (next == nullptr && !hour->done()) next = hour;
        std::string msg;
        const bool placed = element.PlaceHour(d, p, msg);
        EXPECT_EQ(week.At(d, p).placeable, placed);
        EXPECT_EQ(week.At(d, p).text, msg);
        if (placed) {
          ++placeable;
          next->Delete();
        }
        // The done count must return to its value before the cell, so that every cell is judged on
        // the same timetable.
        ASSERT_EQ(element.DoneCount(), doneBefore);
      }
    }
    // At least one cell accepts and at least one refuses, so the comparison covers both verdicts.
    EXPECT_GT(placeable, 0);
    EXPECT_LT(placeable, week.days * week.periods);
  }
};

TEST_F(WhyNotHereTest, EveryCellAgreesWithHandPlacement) {
  // Refusals of every kind and warnings somewhere in the week.
  b.Place(math1, 1, 1);
  b.Place(math2, 2, 2);
  b.Place(art1, 3, 3, /*locked=*/true);
  b.Place(lab2, 4, 1);
  CloseSectionCell(*s1, 5, 6);
  SetBusyAllDay(*zaid(), 2);
  b.SubjectNamed("math")->setMaxCounter(6, 0);
  ExpectSameAsPlacing(*math1);
  ExpectSameAsPlacing(*lab2);  // a block: the last period cannot start it
  ExpectConsistent();
}

// Each refusal text ends with a new line, and a warning on a placeable cell follows a new line; a
// placeable cell with no warning has empty text, as at (2, 1).
TEST_F(WhyNotHereTest, TheHintsNameTheReasonsAndTheWarnings) {
  b.Place(math1, 1, 1);
  b.Place(art1, 1, 2);
  SetBusy(*zaid(), 1, 3);
  CloseSectionCell(*s1, 1, 4);
  const TWhyNotHere week = WhyNotHere(*math1);
  struct Case {
    int period;
    bool placeable;
    std::string text;
  } const cases[] = {
      {1, false, std::string(kTeacherTeaching) + kNewLine + kSectionTeaching + kNewLine},
      {2, false, std::string(kSectionTeaching) + kNewLine},
      {3, false, std::string(kTeacherBusy) + kNewLine},
      {4, false, std::string(kSectionClosed) + kNewLine},
      {5, true, std::string(kNewLine) + kSubjectSameDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    EXPECT_EQ(week.At(1, c.period).placeable, c.placeable);
    EXPECT_EQ(week.At(1, c.period).text, c.text);
  }
  EXPECT_TRUE(week.At(2, 1).placeable);
  EXPECT_EQ(week.At(2, 1).text, "");
}

// art1 has both its sessions placed, so it has no verdicts; asking about math1 must leave the
// modified flag, the teachers' marks and its done count as they were.
TEST_F(WhyNotHereTest, AskingChangesNothingAndAPlacedElementHasNoVerdicts) {
  for (int d = 1; d <= 2; ++d) b.Place(art1, d, 1);
  DataModified = false;
  EXPECT_TRUE(WhyNotHere(*art1).Empty());
  const std::vector<std::string> marks = TeacherMarks();
  EXPECT_FALSE(WhyNotHere(*math1).Empty());
  EXPECT_FALSE(DataModified);
  EXPECT_EQ(TeacherMarks(), marks);
  EXPECT_EQ(math1->DoneCount(), 0);
}

}  // namespace
}  // namespace vantorel
