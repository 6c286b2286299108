// Blocks split by a break, and sending them back to the remaining sessions when a subject must
// not be split.
#include "model/SessionsAcrossBreaks.h"

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// 5 days of 6 periods; the bell schedule has breaks before periods 4 and 6.
class SessionsAcrossBreaksTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(5, 6);
    timing = school().CreateTiming();
    b.Grade("g", 1).Subject("lab", 2).Subject("art", 2).Teacher("zaid").Teacher("amal");
    lab = b.Assign("zaid", "lab", b.Section("g"), 8);
    art = b.Assign("amal", "art", b.Section("g"), 2);
  }
  SchoolBuilder b;
  TTiming* timing = nullptr;
  tElement* lab = nullptr;
  tElement* art = nullptr;
};

TEST_F(SessionsAcrossBreaksTest, OnlyThePlacedBlocksOfTheSubjectThatABreakSplitsGo) {
  ASSERT_TRUE(timing->IsBreakBeforePeriod(4));
  ASSERT_TRUE(timing->IsBreakBeforePeriod(6));
  ASSERT_FALSE(timing->IsBreakBeforePeriod(2));
  tHour* across4 = b.Place(lab, 1, 3);             // periods 3 and 4: a break before 4
  tHour* inside = b.Place(lab, 2, 1);              // periods 1 and 2
  tHour* lockedAcross = b.Place(lab, 3, 5, true);  // periods 5 and 6: a break before 6
  tHour* other = b.Place(art, 4, 3);               // another subject across the same break
  ASSERT_TRUE(across4->done() && inside->done() && lockedAcross->done() && other->done());

  EXPECT_TRUE(SpansBreak(*across4));
  EXPECT_FALSE(SpansBreak(*inside));
  EXPECT_TRUE(SpansBreak(*lockedAcross));
  EXPECT_FALSE(SpansBreak(*lab->GetMyHour(3))) << "an unplaced block spans nothing";
  tSubject* subject = b.SubjectNamed("lab");
  EXPECT_EQ(SessionsAcrossBreaks(*subject), (std::vector<tHour*>{across4, lockedAcross}));

  subject->SetNoBreak(true);
  EXPECT_EQ(UnplaceSessionsAcrossBreaks(*subject), 2);
  EXPECT_FALSE(across4->done());
  EXPECT_FALSE(lockedAcross->done());
  EXPECT_TRUE(inside->done());
  EXPECT_TRUE(other->done()) << "another subject keeps its blocks";
  EXPECT_EQ(lab->DoneCount(), 1);
  EXPECT_EQ(b.Section("g")->GetSessionTbl(1, 3), nullptr);
  EXPECT_EQ(UnplaceSessionsAcrossBreaks(*subject), 0);
}

}  // namespace
}  // namespace vantorel
