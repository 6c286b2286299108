#include "engine/SuitableLimits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

std::vector<tHour*> gOffered;
void RecordOffer(tHour* session) { gOffered.push_back(session); }

class SuitableLimitsTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    gOffered.clear();
    SetSessionReplacer(&RecordOffer);
  }
  void TearDown() override {
    SetSessionReplacer(nullptr);
    SchoolFixture::TearDown();
  }
  static std::vector<int> DailyMaxima(const tTeacher* teacher) {
    std::vector<int> maxima;
    for (int day = 1; day <= TestSchool().DayCount(); ++day) maxima.push_back(teacher->MaxOnDay(day));
    return maxima;
  }
  // The section's week, one text per day: "o" open, "x" closed.
  static std::vector<std::string> Week(const tSection* section) {
    std::vector<std::string> week;
    for (int day = 1; day <= TestSchool().DayCount(); ++day) {
      std::string text;
      for (int period = 1; period <= TestSchool().DayLen(); ++period)
        text += section->GetState(day, period) == tStateValue::SectionClosed ? 'x' : 'o';
      week.push_back(text);
    }
    return week;
  }
};

TEST_F(SuitableLimitsTest, SectionsCloseTheirExtraPeriodsAsTheSchoolChoosesBeforeTheTeachersAreCalculated) {
  struct Case {
    const char* name;
    int closeExtra;
    std::vector<std::string> week;
    std::vector<int> light;  // load 12
  };
  const Case cases[] = {
      // 30 of 35 periods: the last day closes from its end down to period 5, then the other days
      // their last period from the end of the week; the light teacher gets one period on the short
      // last day.
      {"on the last day", 0, {"ooooooo", "ooooooo", "oooooox", "oooooox", "ooooxxx"}, {4, 3, 3, 3, 1}},
      {"every day", 1, {"ooooooo", "oooooox", "oooooox", "oooooox", "oooooxx"}, {3, 3, 3, 3, 2}},
      {"left open", 2, {"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}, {3, 3, 3, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(5, 7).Subject("math").Subject("art").Grade("6/", 2, 30).Teacher("light", 12).Teacher("heavy", 30);
    TestSchool().SchoolRec().SetCloseExtraPeriods(c.closeExtra);
    b.Assign("light", "math", b.Section("6/", 1), 12);
    b.Assign("heavy", "math", b.Section("6/", 2), 12);
    // The person opened every period since; a lesson sits on the last period of the last day.
    TestSchool().OpenAllPeriods();
    b.Place(b.Assign("heavy", "art", b.Section("6/", 1), 1), 5, 7);
    ASSERT_EQ(TestSchool().DonePeriodCount(), 1);

    CalculateSuitableTeacherLimits(TestSchool());

    EXPECT_EQ(Week(b.Section("6/", 1)), c.week);
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("light")), c.light);
    // The lesson left the timetable (its cell closed, or the new limits took it) and stays out.
    EXPECT_EQ(TestSchool().DonePeriodCount(), 0);
    EXPECT_TRUE(gOffered.empty());
    EXPECT_TRUE(ReplaceRemovedSessions);
  }
}

TEST_F(SuitableLimitsTest, ReplacingComesBackOnAlsoWhenTheWorkFails) {
  ReplaceRemovedSessions = true;
  try {
    const TReplacementPaused paused;
    EXPECT_FALSE(ReplaceRemovedSessions);
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(ReplaceRemovedSessions);
}

}  // namespace
}  // namespace vantorel
