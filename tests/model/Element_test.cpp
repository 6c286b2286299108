/*
 * Exercises a single element: how its weekly periods split into sessions, when those sessions are
 * rebuilt, how joint sessions are booked in every teacher's and the section's grid, the exact
 * texts of its TInternalError refusals, the sort orders and the teacher-state queries used during
 * placement. The fixture's builder sets up a school of 5 days of 7 periods with two teachers, two
 * subjects and a grade of two sections, and each test creates elements through it. Results are
 * checked on both the element's sessions and the grids of the linked teacher and section.
 */
#include "model/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/InternalError.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// Lengths of the element's sessions, in list order.
std::vector<int> SessionLengths(const tElement* element) {
  std::vector<int> lengths;
  for (const tHour* hour : element->MyHours()) lengths.push_back(hour->SessionLen());
  return lengths;
}

// Runs the callable and returns the TInternalError text, or "no error" when it returns normally;
// any other exception passes through.
template <class F>
std::string InternalErrorText(F f) {
  try {
    f();
  } catch (const TInternalError& e) {
    return e.what();
  }
  return "no error";
}

class ElementTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // Five days of seven periods; math has a block length of 2 and art a block length of 1.
    b.Days(5, 7).Subject("math", 2).Subject("art").Teacher("zaid").Teacher("ali").Grade("g", 2);
  }
  tSection* s1() { return b.Section("g", 1); }
  tSection* s2() { return b.Section("g", 2); }
  tTeacher* zaid() { return b.TeacherNamed("zaid"); }
  tTeacher* ali() { return b.TeacherNamed("ali"); }

  SchoolBuilder b;
};

TEST_F(ElementTest, WeeklyCountIsSplitIntoSessionsOfTheBlockLength) {
  struct Case {
    int periods, sessionLen;
    std::vector<int> lengths;
  };
  // Full blocks come first and the remainder last: 5 in blocks of 2 gives 2, 2, 1 and 7 in blocks
  // of 3 gives 3, 3, 1; zero periods give no session.
  const Case cases[] = {
      {5, 2, {2, 2, 1}}, {4, 2, {2, 2}}, {3, 1, {1, 1, 1}}, {7, 3, {3, 3, 1}}, {0, 2, {}}, {1, 3, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.periods << " periods in blocks of " << c.sessionLen);
    // Setting the subject's block length before each case changes only the element created next,
    // because every earlier element is freed at the end of its case.
    b.SubjectNamed("math")->SetSessionLen(c.sessionLen);
    tElement* e = b.Assign("zaid", "math", s1(), c.periods);
    EXPECT_EQ(SessionLengths(e), c.lengths);
    EXPECT_EQ(e->SessionCount(), static_cast<int>(c.lengths.size()));
    EXPECT_EQ(e->RemainPeriodCount(), c.periods);
    // Freeing each case's element is what brings the school's session count back to zero.
    delete e;
  }
  EXPECT_EQ(school().HourCount(), 0);
}

TEST_F(ElementTest, ChangingTheBlockLengthDiscardsEverySessionButTheSameLengthKeepsThem) {
  tElement* e = b.Assign("zaid", "math", s1(), 4);
  tHour* placed = b.Place(e, 1, 1);
  // The unchanged length keeps both the sessions and the placement.
  e->SetSessionLen(2);
  EXPECT_EQ(e->GetMyHour(0), placed);
  EXPECT_TRUE(placed->done());

  // A new length rebuilds all sessions unplaced: 4 periods in blocks of 1 give 4.
  e->SetSessionLen(1);
  EXPECT_EQ(SessionLengths(e), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(e->DoneCount(), 0);
  EXPECT_EQ(school().HourCount(), 4);
  EXPECT_EQ(s1()->GetSessionTbl(1, 1), nullptr);
  // Period 2 was the second half of the freed block.
  EXPECT_EQ(zaid()->GetSessionTbl(1, 2), nullptr);
}

TEST_F(ElementTest, SettingThePeriodCountAlwaysRecreatesTheSessions) {
  tElement* e = b.Assign("zaid", "math", s1(), 4);
  b.Place(e, 2, 3);
  // Even the unchanged count of 4 rebuilds the two sessions and unplaces the booked one.
  e->SetPeriodCount(4);
  EXPECT_EQ(e->MyHoursCount(), 2);
  EXPECT_NE(e->GetMyHour(0), nullptr);
  EXPECT_EQ(e->DoneHours(), 0);
  EXPECT_EQ(zaid()->GetSessionTbl(2, 3), nullptr);
  EXPECT_EQ(school().HourCount(), 2);
}

TEST_F(ElementTest, FirstLinkGivesTheBlockLengthAndASecondLinkMakesAJointElement) {
  tElement* e = school().CreateElement();
  e->addUpSection(s1());
  // The first teacher link gives the element math's block length of 2.
  e->addUpSpecial(school().CreateSpecial(zaid(), b.SubjectNamed("math")));
  EXPECT_EQ(e->SessionLen(), 2);
  // Three periods in blocks of 2 give sessions of 2 and 1.
  e->SetPeriodCount(3);
  b.Place(e, 1, 1);

  // A second teacher link makes the element joint and rebuilds its sessions, so the placement is
  // lost.
  e->addUpSpecial(school().CreateSpecial(ali(), b.SubjectNamed("math")));
  EXPECT_TRUE(e->MultiTeachers());
  EXPECT_EQ(e->SessionLen(), 2);
  EXPECT_EQ(SessionLengths(e), (std::vector<int>{2, 1}));
  EXPECT_EQ(e->DoneCount(), 0);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);
  // The teachers' names are joined with "+" in link order.
  EXPECT_EQ(e->teacherName(), "zaid+ali");
}

TEST_F(ElementTest, JointSessionIsBookedInEveryTeacherAndTheSection) {
  tElement* e = b.AssignJoint({"zaid", "ali"}, "math", s1(), 2);
  tHour* h = b.Place(e, 3, 4);
  // A block of two is booked at both of its periods in each teacher's and the section's grid.
  for (tTimeTable* grid : std::vector<tTimeTable*>{zaid(), ali(), s1()}) {
    EXPECT_EQ(grid->GetSessionTbl(3, 4), h);
    EXPECT_EQ(grid->GetSessionTbl(3, 5), h);
    EXPECT_EQ(grid->GetState(3, 4), tStateValue::svMultiTeacher);
  }
  EXPECT_EQ(e->DoneCount(), 1);
  EXPECT_EQ(e->TeacherSessionTbl(3, 5), h);
  EXPECT_EQ(h->TeacherSessionTbl(3, 5), h);
  // With two teachers the work state of the cell is 2.
  EXPECT_EQ(h->TeacherWorkState(3, 4), 2);

  // Unplacing clears every grid and sets the cells back to spc.
  h->Delete();
  EXPECT_EQ(e->DoneCount(), 0);
  for (tTimeTable* grid : std::vector<tTimeTable*>{zaid(), ali(), s1()}) {
    EXPECT_EQ(grid->GetSessionTbl(3, 4), nullptr);
    EXPECT_EQ(grid->GetState(3, 5), tStateValue::spc);
  }
}

TEST_F(ElementTest, RefusedBookingLeavesNoTraceInAnyGrid) {
  tElement* first = b.Assign("zaid", "art", s1(), 1);
  b.Place(first, 1, 1);
  tElement* second = b.Assign("ali", "art", s1(), 1);
  tHour* h = second->GetMyHour(0);
  // The section cell already holds the first element, so the booking throws.
  EXPECT_THROW(h->SetHour(1, 1), TInternalError);  // the section is taken
  EXPECT_FALSE(h->done());
  EXPECT_EQ(second->DoneCount(), 0);
  EXPECT_EQ(ali()->GetSessionTbl(1, 1), nullptr);
  // The refusal leaves the first element's booking untouched.
  EXPECT_EQ(s1()->GetSessionTbl(1, 1), first->GetMyHour(0));
}

TEST_F(ElementTest, DestroyingAnElementTakesItsPlacedSessionsOutOfTheGrids) {
  tElement* e = b.Assign("zaid", "math", s1(), 4);
  b.Place(e, 1, 1);
  // The locked session is freed as well.
  b.Place(e, 2, 1, /*locked=*/true);
  delete e;
  EXPECT_EQ(school().HourCount(), 0);
  for (int d = 1; d <= 2; ++d) {
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(zaid()->GetSessionTbl(d, p), nullptr);
      EXPECT_EQ(s1()->GetSessionTbl(d, p), nullptr);
    }
  }
}

TEST_F(ElementTest, RefusalsCarryTheirFixedTexts) {
  tElement* single = b.Assign("zaid", "math", s1(), 2);
  tElement* joint = b.AssignJoint({"zaid", "ali"}, "art", s2(), 2);
  tSpecial* stranger = school().CreateSpecial(ali(), b.SubjectNamed("math"));
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string text;
  };
  // Each refusal text is compared character for character, spaces included, so changing a message
  // in the model breaks its case here.
  const Case cases[] = {
      {"unshared", [&] { single->DeleteUpSpecial(single->GetUpSpecial(0)); },
       "Programming error in Element.Delete up special: element is not shared."},
      {"not a link", [&] { joint->DeleteUpSpecial(stranger); },
       "Programming_error in TElement.DeleteUpSpecial: special not found."},
      {"teacher", [&] { (void)joint->teacher(); }, "programming error in TElement.GetTeacher."},
      {"special", [&] { (void)joint->special(); },
       "Programming error in TElement.GetSpecial, ndx=" + std::to_string(joint->ndx())},
      {"up special", [&] { (void)single->GetUpSpecial(1); }, "error: up special index out of range"},
      {"up section", [&] { (void)single->getUpSections(-1); }, "error: Up section index outof range"},
      {"my hour", [&] { (void)single->GetMyHour(1); }, "error! tElement. get hour"},
      {"done count", [&] { single->SetDoneCount(2); }, "P_error: in TElement.SetDoneCount. value=2"},
      {"session teacher", [&] { (void)joint->GetMyHour(0)->Teacher(); }, "P_error: THour.getTeacher."},
      {"unplaced delete", [&] { single->GetMyHour(0)->Delete(); }, "P_error !  THour.delete  "},
      {"unplaced state", [&] { (void)single->GetMyHour(0)->StateValue(); }, "P_error in THour.StateValue."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(InternalErrorText(c.call), c.text);
  }
}

TEST_F(ElementTest, AddHourRefusesAnElementWithoutBlockLength) {
  tElement* e = school().CreateElement();
  // A bare element has no block length, so no session can be made for it.
  EXPECT_EQ(InternalErrorText([&] { school().CreateHour(e); }),
            "Programming_error in TElement.AddHour: SessionLen must be >0 .");
}

TEST_F(ElementTest, DeletingOneLinkOfAJointElementKeepsTheOtherTeacher) {
  tElement* e = b.AssignJoint({"zaid", "ali"}, "art", s1(), 3);
  b.Place(e, 1, 1);
  // The first link is zaid's, so ali remains.
  e->DeleteUpSpecial(e->GetUpSpecial(0));
  EXPECT_FALSE(e->MultiTeachers());
  EXPECT_EQ(e->teacher(), ali());
  // The sessions survive the change of teacher, but zaid's grid no longer holds the placed one.
  EXPECT_EQ(e->MyHoursCount(), 3);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(e->GetMyHour(0)->Teacher(), ali());
}

TEST_F(ElementTest, RemainingWorkTexts) {
  tElement* e = b.Assign("zaid", "math", s1(), 5);
  b.Place(e, 1, 1);
  // One placed block of 2 out of 5 periods leaves 3; the texts are compared literally, and the
  // teacher's version adds the section code.
  EXPECT_EQ(e->InfoStrSection(), "3حصص  math");
  EXPECT_EQ(e->InfoStrTeacher(), "3حصص  math الشعبة " + s1()->code());
}

TEST_F(ElementTest, DistanceAndConsecutivePeriods) {
  tElement* e = b.Assign("zaid", "art", s1(), 4);
  // With nothing placed the distance is 0.
  EXPECT_EQ(e->distance(), 0);
  b.Place(e, 2, 3);
  b.Place(e, 2, 4);
  b.Place(e, 4, 1);
  EXPECT_EQ(e->distance(), 3);
  int day = 0;
  // Only day 2 holds adjacent sessions (periods 3 and 4), so the count is 1 and day is set to 2.
  EXPECT_EQ(e->ConsecutivePeriodsCount(day), 1);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(e->GetMyHour(0)->ConsecutivePeriods(), 1);
  // The session at day 4 period 1 has no neighbour.
  EXPECT_EQ(e->GetMyHour(2)->ConsecutivePeriods(), 0);

  tElement* twin = b.Assign("ali", "math", s2(), 4);
  b.Place(twin, 1, 1);
  // Two touching blocks of two (periods 1-2 and 3-4) count as no consecutive periods.
  b.Place(twin, 1, 3);
  day = 0;
  EXPECT_EQ(twin->ConsecutivePeriodsCount(day), 0);
}

TEST_F(ElementTest, SessionsSortLongestFirstKeepingOrderOfEqualLengths) {
  tElement* e = b.Assign("zaid", "art", s1(), 3);
  tHour* h0 = e->GetMyHour(0);
  tHour* h1 = e->GetMyHour(1);
  tHour* h2 = e->GetMyHour(2);
  // Only the middle session gets a longer length.
  h1->SetSessionLen(2);
  e->SortSessionsByLength();
  // The longest comes first; the two sessions of length 1 keep their order.
  EXPECT_EQ(e->MyHours(), (std::vector<tHour*>{h1, h0, h2}));
}

TEST_F(ElementTest, SortElementsByBlockLengthCountSparePeriodsAndSection) {
  tElement* a = b.Assign("zaid", "art", s2(), 2);
  tElement* aliArt = b.Assign("ali", "art", s1(), 2);
  tElement* c = b.Assign("zaid", "math", s1(), 4);
  tElement* d = b.Assign("zaid", "art", s1(), 3);
  tElement* e = b.Assign("zaid", "art", s1(), 2);
  EXPECT_EQ(ali()->SpaceCount(), 0);  // cached with the whole week as load
  ali()->SetTotalHours(10);
  school().SortElements();  // resets the cached spare periods first
  // Spare periods are the week minus the load: 5 * 7 - 10 = 25.
  EXPECT_EQ(ali()->SpaceCount(), 25);
  // c has the longest block; d then outranks e on count; e and a differ only by section; aliArt
  // comes last with the most spare periods although its section comes first.
  const std::vector<tElement*> expected{c, d, e, a, aliArt};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(school().GetElement(i), expected[static_cast<size_t>(i)]) << i;
}

TEST_F(ElementTest, TeacherLongStateCombinesAllTeachers) {
  tElement* joint = b.AssignJoint({"zaid", "ali"}, "art", s1(), 2);
  tHour* found = nullptr;
  // Both teachers are free, so the state is spc and no session is reported.
  EXPECT_EQ(joint->TeacherLongState(1, 1, 1, false, found), tStateValue::spc);
  EXPECT_EQ(found, nullptr);

  tHour* h = b.Place(joint, 1, 1);
  // The placed joint session is reported in found.
  EXPECT_EQ(joint->TeacherLongState(1, 1, 1, false, found), tStateValue::svMultiTeacher);
  EXPECT_EQ(found, h);

  // One teacher teaches elsewhere, the other is free: the combined state is that lesson's.
  tElement* zaidAlone = b.Assign("zaid", "math", s2(), 2);
  b.Place(zaidAlone, 2, 1);
  // Zaid's own session makes the combined state that lesson's, and found points to it.
  EXPECT_EQ(joint->TeacherLongState(2, 1, 1, false, found), tStateValue::twins);
  EXPECT_EQ(found, zaidAlone->GetMyHour(0));

  ali()->SetState(3, 1, tStateValue::TeacherBusy);
  EXPECT_EQ(joint->TeacherLongState(3, 1, 1, false, found), tStateValue::TeacherBusy);
  // Only period 1 of day 3 is marked busy for ali, so period 2 stays free.
  EXPECT_FALSE(joint->TeacherStateIsSpc(3, 1));
  EXPECT_TRUE(joint->TeacherStateIsSpc(3, 2));
}

TEST_F(ElementTest, TwoTeachersHoldingDifferentSessionsAreBusy) {
  // A third section lets ali's math session avoid a clash with zaid's in section 2.
  b.Grade("h", 1);
  tElement* joint = b.AssignJoint({"zaid", "ali"}, "art", s1(), 1);
  b.Place(b.Assign("zaid", "math", s2(), 2), 1, 1);
  b.Place(b.Assign("ali", "math", b.Section("h", 1), 2), 1, 1);
  tHour* found = nullptr;
  EXPECT_EQ(joint->TeacherLongState(1, 1, 1, false, found), tStateValue::TeacherBusy);
  // No single session covers the cell, so none is returned.
  EXPECT_EQ(joint->TeacherSessionTbl(1, 1), nullptr);
}

TEST_F(ElementTest, DynamicDailyLimitFollowsTheLeastLoadedUsableDay) {
  tElement* e = b.Assign("zaid", "art", s1(), 3);
  // Before any placement the limit is 1.
  EXPECT_EQ(e->DynamicSubjectFreq(), 1);
  // Days 3 to 5 are unusable: the teacher has no free period there.
  for (int d = 3; d <= 5; ++d) {
    for (int p = 1; p <= 7; ++p) zaid()->SetState(d, p, tStateValue::TeacherBusy);
  }
  b.Place(e, 1, 1);
  EXPECT_EQ(e->DynamicSubjectFreq(), 1);  // day 2 has none of the element yet
  b.Place(e, 2, 1);
  // Each usable day now holds one session, so the limit rises to 2.
  EXPECT_EQ(e->DynamicSubjectFreq(), 2);
  b.Place(e, 1, 2);
  EXPECT_EQ(e->DynamicSubjectFreq(), 2);  // day 2 still holds one
  // Period 1 of day 2 already holds the element's session, so marking periods 2 to 7 busy leaves
  // zaid nothing free on that day.
  for (int p = 2; p <= 7; ++p) zaid()->SetState(2, p, tStateValue::TeacherBusy);
  EXPECT_EQ(e->TheLeastDay(), 2);  // only day 1 is usable now
}

TEST_F(ElementTest, NoUsableDayGivesADynamicLimitOfOne) {
  tElement* e = b.Assign("zaid", "art", s1(), 2);
  for (int d = 1; d <= 5; ++d) {
    for (int p = 1; p <= 7; ++p) zaid()->SetState(d, p, tStateValue::TeacherBusy);
  }
  // Every period of the week is busy, so no day is usable.
  EXPECT_EQ(e->TheLeastDay(), 0);
  EXPECT_EQ(e->DynamicSubjectFreq(), 1);
}

}  // namespace
}  // namespace vantorel
