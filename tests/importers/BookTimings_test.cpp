// The bell schedules a school workbook brings, built into a data set that has one of its own.
#include <gtest/gtest.h>

#include "importers/SchoolBookApply.h"
#include "model/Grade.h"
#include "model/Timing.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

// Each test starts from a data set that is emptied and then given one timing by CreateTiming, so
// GetTiming(0) is that default schedule until an apply changes it.
class BookTimingsTest : public SchoolFixture {
 protected:
  // The data set a first start begins with: empty, with its one bell schedule «التوقيت 1».
  void SetUp() override {
    SchoolFixture::SetUp();
    School().Empty();
    School().CreateTiming();
  }
  // Two schedules whose start times are in minutes: 7 * 60 = 420 and 12 * 60 = 720.
  static TSchoolBook TwoSchedules() {
    TSchoolBook book;
    book.timings = {{2, "الصباحي", 7 * 60, 45, 0, std::nullopt}, {3, "المسائي", 12 * 60, 40, 0, std::nullopt}};
    return book;
  }
  static std::vector<std::string> TimingNames() {
    std::vector<std::string> names;
    for (TTiming* timing : School().Timings()) names.push_back(timing->TimingName());
    return names;
  }
};

// No grade uses the default timing, so the apply drops it. Only the two workbook names remain, in
// workbook order, and timing 0 now starts at 420.
TEST_F(BookTimingsTest, TheEmptyDataSetsUnusedScheduleGivesWayToTheWorkbooksOwn) {
  ASSERT_EQ(TimingNames().size(), 1U);
  const TBookApplyResult result = ApplySchoolBook(TwoSchedules(), TBookTarget::CurrentDataSet);
  ASSERT_TRUE(result.applied) << result.problem.english;
  EXPECT_EQ(TimingNames(), (std::vector<std::string>{"الصباحي", "المسائي"}));
  EXPECT_EQ(School().GetTiming(0)->StartTime(), 7 * 60);
}

TEST_F(BookTimingsTest, AScheduleAGradeUsesOrTheWorkbookNamesStays) {
  const std::string own = School().GetTiming(0)->TimingName();
  // A grade uses the default timing, so the default stays in the data set, ahead of the two
  // workbook schedules.
  School().CreateGrade()->SetTiming(School().GetTiming(0));
  ASSERT_TRUE(ApplySchoolBook(TwoSchedules(), TBookTarget::CurrentDataSet).applied);
  EXPECT_EQ(TimingNames(), (std::vector<std::string>{own, "الصباحي", "المسائي"}));

  // A fresh default with no grade, and a workbook schedule carrying the default's name. That name
  // keeps slot 0 but takes the workbook's start of 720, so two timings remain, not three.
  ResetSchool();
  School().CreateTiming();
  TSchoolBook book = TwoSchedules();
  book.timings[1].name = own;
  ASSERT_TRUE(ApplySchoolBook(book, TBookTarget::CurrentDataSet).applied);
  EXPECT_EQ(TimingNames(), (std::vector<std::string>{own, "الصباحي"}));
  EXPECT_EQ(School().GetTiming(0)->StartTime(), 12 * 60);
}

}  // namespace
}  // namespace vantorel
