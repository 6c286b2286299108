// The report of why lessons remain, on a school made impossible on purpose: one teacher with fewer
// usable periods than his load, one section with fewer open cells than its lessons. Those two come
// first, the teacher (four periods short) before the section (two), and every remaining lesson of
// theirs points to them.
#include "engine/WhyReport.h"

#include <gtest/gtest.h>

#include "engine/Completion.h"
#include "generator/SchoolGenerator.h"
#include "model/Element.h"
#include "model/BusyMarks.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class WhyReportTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

int Load(const tTimeTable& owner) {
  int periods = 0;
  for (const tHour* hour : SchoolData().Hours()) {
    const tElement& element = *hour->Element();
    bool ours = hour->Section() == &owner;
    for (int t = 0; t < element.UpTeacherCount(); ++t) ours = ours || element.GetUpTeacher(t) == &owner;
    if (ours) periods += hour->SessionLen();
  }
  return periods;
}

// Marks open cells of the grid with `state`, the week from its end, until `open` remain.
void CloseUntil(tTimeTable& grid, tStateValue state, int open) {
  int count = 0;
  for (int d = 1; d <= SchoolData().DayCount(); ++d) {
    for (int p = 1; p <= SchoolData().DayLen(); ++p) count += grid.GetStateTbl(d, p) == tStateValue::spc ? 1 : 0;
  }
  for (int d = SchoolData().DayCount(); d >= 1 && count > open; --d) {
    for (int p = SchoolData().DayLen(); p >= 1 && count > open; --p) {
      if (grid.GetStateTbl(d, p) != tStateValue::spc) continue;
      grid.SetState(d, p, state);
      --count;
    }
  }
}

TEST_F(WhyReportTest, NamesTheOverloadedTeacherAndTheShortSectionFirst) {
  TSchoolShape shape;
  shape.sections = 8;
  GenerateSchool(shape, TestSchool());
  tTeacher* teacher = TestSchool().Teachers()[2];
  tSection* section = TestSchool().Sections()[5];
  ASSERT_FALSE(section->Grade() == nullptr);
  // His daily limits out of the way, so that his open cells alone fall short.
  for (int d = 1; d <= TestSchool().DayCount(); ++d) teacher->SetMaxOnDay(d, TestSchool().DayLen());
  CloseUntil(*teacher, tStateValue::TeacherBusy, Load(*teacher) - 3);
  CloseUntil(*section, tStateValue::SectionClosed, Load(*section) - 2);
  TestSchool().RunAll();
  ASSERT_GT(TestSchool().RemainPeriodCount(), 0);

  const TWhyReport report = ExplainRemaining();
  ASSERT_GE(report.bottlenecks.size(), 2u);
  const TBottleneck& first = report.bottlenecks[0];
  const TBottleneck& second = report.bottlenecks[1];
  EXPECT_TRUE(first.teacherLoad);
  EXPECT_EQ(first.name, teacher->name());
  // Three periods short of his open cells, and his lessons are all blocks of two: the one open cell
  // of the day his marks cut takes none of them, so one more period stays out.
  EXPECT_EQ(first.need - first.have, 4);
  EXPECT_EQ(first.record, teacher->ndx());
  EXPECT_TRUE(second.sectionCells);
  EXPECT_EQ(second.name, section->code());
  EXPECT_EQ(second.need - second.have, 2);
  EXPECT_EQ(second.window, DataWindow::Schedules);
  for (size_t i = 2; i < report.bottlenecks.size(); ++i) {
    EXPECT_FALSE(report.bottlenecks[i].teacherLoad || report.bottlenecks[i].sectionCells) << "bottleneck " << i;
  }
  // Every remaining lesson is in the report; those of the teacher and the section point to theirs.
  int remaining = 0;
  for (const tHour* hour : TestSchool().Hours()) remaining += hour->done() ? 0 : 1;
  ASSERT_EQ(static_cast<int>(report.lessons.size()), remaining);
  for (const TLessonWhy& why : report.lessons) {
    const bool teachers = why.hour->IsTeacher(teacher);
    const bool sections = why.hour->Section() == section;
    auto has = [&](int index) {
      return std::find(why.bottlenecks.begin(), why.bottlenecks.end(), index) != why.bottlenecks.end();
    };
    EXPECT_EQ(has(0), teachers) << "session " << why.hour->ndx();
    EXPECT_EQ(has(1), sections) << "session " << why.hour->ndx();
    int cells = why.open;
    for (const auto& [rule, count] : why.refusals) cells += count;
    EXPECT_GT(cells, 0);
  }
  EXPECT_GT(first.lessons, 0);
  EXPECT_GT(second.lessons, 0);
}

// huda's six free cells are enough for her six periods, but her lessons are three blocks of two and
// her busy marks leave only two pairs of free cells side by side: two periods must stay out, and the
// completion, which places all it can, leaves exactly those.
TEST_F(WhyReportTest, CountsWhatATeachersBlocksCannotFitIntoHerFreeCellsSideBySide) {
  SchoolBuilder b;
  b.Days(2, 4).Grade("g1", 1).Subject("lab", 2).Teacher("huda");
  b.Assign("huda", "lab", b.Section("g1"), 6);
  tTeacher* huda = b.TeacherNamed("huda");
  huda->SetState(1, 2, tStateValue::TeacherBusy);
  huda->SetState(2, 3, tStateValue::TeacherBusy);
  TestSchool().RunAll();
  CompleteTimetable();
  EXPECT_EQ(TestSchool().RemainPeriodCount(), 2);

  const TWhyReport report = ExplainRemaining();
  ASSERT_FALSE(report.bottlenecks.empty());
  const TBottleneck& first = report.bottlenecks[0];
  EXPECT_TRUE(first.teacherLoad);
  EXPECT_EQ(first.name, "huda");
  EXPECT_EQ(std::make_pair(first.need, first.have), std::make_pair(6, 4));
}

// g1's four periods fill its four open cells. math and art may each take the last period once a
// week, as every subject by default; with sami busy at the last period on both days only math can
// take it, so one period must stay out, and the completion, which places all it can, leaves exactly
// that one. With sami free nothing is counted and every lesson is placed.
TEST_F(WhyReportTest, CountsALastPeriodAFullSectionsSubjectsCannotFillOnEveryDay) {
  for (const bool busy : {true, false}) {
    SCOPED_TRACE(busy ? "sami busy at the last period" : "sami free");
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(2, 2).Grade("g1", 1).Subject("math").Subject("art").Teacher("zaid").Teacher("sami");
    b.Assign("zaid", "math", b.Section("g1"), 2);
    b.Assign("sami", "art", b.Section("g1"), 2);
    if (busy) SetBusyAtPeriod(*b.TeacherNamed("sami"), 2);
    TestSchool().RunAll();
    CompleteTimetable();
    EXPECT_EQ(TestSchool().RemainPeriodCount(), busy ? 1 : 0);

    const TWhyReport report = ExplainRemaining();
    EXPECT_EQ(report.leastOut, busy ? 1 : 0);
    if (!busy) {
      EXPECT_TRUE(report.bottlenecks.empty());
      continue;
    }
    ASSERT_FALSE(report.bottlenecks.empty());
    const TBottleneck& first = report.bottlenecks[0];
    EXPECT_TRUE(first.sectionPeriods);
    EXPECT_EQ(first.name, "g11");
    EXPECT_EQ(std::make_pair(first.need, first.have), std::make_pair(4, 3));
    EXPECT_NE(first.text.find("لا تأخذ الحصة 2 إلا في 1 من 2 أيام مفتوحة فيها"), std::string::npos) << first.text;
    ASSERT_EQ(report.lessons.size(), 1u);
    EXPECT_EQ(report.lessons[0].bottlenecks.front(), 0);
  }
}

// A lesson of several sections: after the run, which does not place one, where it has free cells
// the report says so and that the completion places it (which it then does); where its sections
// refuse every cell, the report names those sections instead.
TEST_F(WhyReportTest, ALessonOfSeveralSectionsIsHeldBackByTheRunOrByItsSections) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g1", 2).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
  tSection* first = b.Section("g1", 1);
  tSection* second = b.Section("g1", 2);
  b.Assign("zaid", "math", first, 2);
  tElement* together = b.Assign("amal", "art", first, 1);
  together->addUpSection(second);
  together->SetPeriodCount(2);  // the sessions are made anew, without a section
  TestSchool().RunAll();
  ASSERT_EQ(TestSchool().RemainPeriodCount(), 2);

  TWhyReport report = ExplainRemaining();
  ASSERT_EQ(report.lessons.size(), 2u);
  ASSERT_FALSE(report.bottlenecks.empty());
  const TBottleneck& b0 = report.bottlenecks[0];
  EXPECT_TRUE(b0.severalSections);
  EXPECT_EQ(b0.name, "g11+g12");
  EXPECT_EQ(std::make_pair(b0.lessons, b0.need), std::make_pair(2, 2));
  EXPECT_NE(b0.text.find("دروس تجمع عدة شعب، 2 حصة (مثل g11+g12)"), std::string::npos) << b0.text;
  for (const TLessonWhy& why : report.lessons) {
    EXPECT_EQ(why.hour->Element(), together);
    ASSERT_FALSE(why.bottlenecks.empty());
    EXPECT_EQ(why.bottlenecks.front(), 0);
    EXPECT_GT(why.open, 0);
  }
  CompleteTimetable();
  EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);

  // The second section open only on the first day at period 1, where the first is closed.
  ResetSchoolData();
  SchoolBuilder c;
  c.Days(2, 3).Grade("g1", 2).Subject("art").Teacher("amal");
  first = c.Section("g1", 1);
  second = c.Section("g1", 2);
  tElement* alone = c.Assign("amal", "art", first, 1);
  alone->addUpSection(second);
  alone->SetPeriodCount(1);
  first->SetState(1, 1, tStateValue::SectionClosed);
  for (int d = 1; d <= 2; ++d) {
    for (int p = 1; p <= 3; ++p) {
      if (d != 1 || p != 1) second->SetState(d, p, tStateValue::SectionClosed);
    }
  }
  report = ExplainRemaining();
  ASSERT_EQ(report.lessons.size(), 1u);
  EXPECT_EQ(report.lessons[0].open, 0);
  std::vector<std::pair<std::string, int>> closed;  // the sections named, with the cells they refuse
  for (const TBottleneck& bottleneck : report.bottlenecks) {
    EXPECT_FALSE(bottleneck.severalSections);
    if (bottleneck.rule == TCellRefusal::SectionClosed) closed.emplace_back(bottleneck.name, bottleneck.cells);
  }
  const std::vector<std::pair<std::string, int>> expected{{"g12", 5}, {"g11", 1}};
  EXPECT_EQ(closed, expected);
}

TEST_F(WhyReportTest, AFullTimetableHasNothingToExplain) {
  TSchoolShape shape;
  shape.sections = 4;
  GenerateSchool(shape, TestSchool());
  TestSchool().RunAll();
  ASSERT_EQ(TestSchool().RemainPeriodCount(), 0);
  const TWhyReport report = ExplainRemaining();
  EXPECT_TRUE(report.lessons.empty());
  EXPECT_TRUE(report.bottlenecks.empty());
}

}  // namespace
}  // namespace vantorel
