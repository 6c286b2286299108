#include "cover/DailyCover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cover/BackupsRecursion.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// One day of three periods. Grade g has sections s1 and s2. A teaches s1 in periods 1 and 2; K also
// teaches s1 (not placed, so free all day); S, F1 and F2 teach elsewhere and are free unless a case
// gives them a lesson or a duty.
class DailyCoverTest : public SchoolFixture {
 public:  // the table's lambdas reach the helpers
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(1, 3).Grade("g", 2).Grade("h", 12);
    fBusyLessons = 0;
    for (const char* name : {"A", "K", "S", "F1", "F2", "A2"}) b.Teacher(name);
    for (const char* subject : {"math", "sci", "art", "lang"}) b.Subject(subject);
    tElement* math = b.Assign("A", "math", b.Section("g", 1), 2);
    b.Place(math, 1, 1);
    b.Place(math, 1, 2);
    b.Assign("K", "sci", b.Section("g", 1), 1);
    BuildBackupSlots();
  }
  tTeacher* T(const char* name) const { return b.TeacherNamed(name); }
  // A lesson of the teacher at the period in a section of grade h, each in its own.
  void Busy(const char* name, int period) {
    b.Place(b.Assign(name, "art", b.Section("h", ++fBusyLessons), 1), 1, period);
  }
  // The same in s2, which is of A's grade.
  void BusyInSameGrade(const char* name, int period) {
    b.Place(b.Assign(name, "art", b.Section("g", 2), 1), 1, period);
  }
  void Duty(const char* name, int period) { ASSERT_TRUE(FillFreeBackupAt(T(name), 1, period)); }
  TAbsence Absent(const char* name, int first = 0, int last = 0) { return {T(name), first, last, ""}; }

  // "p1 A:S/standby p2 A:-" in line order.
  static std::string Text(const TDailyCover& cover) {
    std::string text;
    for (const TCoverLine& line : cover.Lines()) {
      if (!text.empty()) text += " ";
      text += "p" + std::to_string(line.period) + " " + line.absent->name() + ":" +
              (line.cover ? line.cover->name() + "/" + CoverKindKey(line.kind) : std::string("-"));
    }
    return text;
  }

  SchoolBuilder b;
  int fBusyLessons = 0;
};

TEST_F(DailyCoverTest, ProposalFollowsThePreferencesAndLimits) {
  struct Case {
    const char* name;
    std::function<void(DailyCoverTest&)> setup;
    std::vector<const char*> absent;  // whole day, besides what extra adds
    std::vector<TAbsence> (*extra)(DailyCoverTest&);
    TCoverTally tally;
    int dailyMax;
    const char* expected;
  };
  auto none = [](DailyCoverTest&) { return std::vector<TAbsence>{}; };
  auto allBusyBut = [](std::vector<const char*> free) {
    return [free](DailyCoverTest& t) {
      for (const char* name : {"K", "S", "F1", "F2", "A2"}) {
        if (std::find(free.begin(), free.end(), std::string(name)) == free.end()) {
          t.Busy(name, 1);
          t.Busy(name, 2);
        }
      }
    };
  };
  const std::vector<Case> cases = {
      {"the standby teacher comes before the section's own teacher",
       [](DailyCoverTest& t) { t.Duty("S", 1); }, {"A"}, none, {}, 2, "p1 A:S/standby p2 A:K/free"},
      {"a standby teacher who is absent too is passed over",
       [](DailyCoverTest& t) { t.Duty("S", 1); }, {"A", "S"}, none, {}, 2, "p1 A:K/free p2 A:K/free"},
      {"the section's teacher comes before one with fewer covers",
       [](DailyCoverTest&) {}, {"A"}, none, {{{"K", 9}}, {}}, 2, "p1 A:K/free p2 A:K/free"},
      {"among other free teachers the fewest this term",
       allBusyBut({"F1", "F2"}), {"A"}, none, {{{"F1", 3}, {"F2", 1}}, {}}, 1, "p1 A:F2/free p2 A:F1/free"},
      {"a tie this term goes to the fewest this week",
       allBusyBut({"F1", "F2"}), {"A"}, none, {{{"F1", 2}, {"F2", 2}}, {{"F1", 0}, {"F2", 1}}}, 1,
       "p1 A:F1/free p2 A:F2/free"},
      {"today's covers count toward fairness within the day",
       allBusyBut({"F1", "F2"}), {"A"}, none, {}, 2, "p1 A:F1/free p2 A:F2/free"},
      {"the daily maximum leaves a lesson uncovered, shown",
       allBusyBut({"F1"}), {"A"}, none, {}, 1, "p1 A:F1/free p2 A:-"},
      {"nobody free: every lesson is listed, uncovered",
       allBusyBut({}), {"A"}, none, {}, 2, "p1 A:- p2 A:-"},
      {"an absence for some periods lists only their lessons", [](DailyCoverTest&) {}, {},
       [](DailyCoverTest& t) { return std::vector<TAbsence>{t.Absent("A", 2, 3)}; }, {}, 2, "p2 A:K/free"},
      {"a teacher absent for a period does not cover it",
       allBusyBut({"F1"}), {"A"}, [](DailyCoverTest& t) { return std::vector<TAbsence>{t.Absent("F1", 1, 1)}; },
       {}, 2, "p1 A:- p2 A:F1/free"},
      {"one teacher takes one class a period",
       [allBusyBut](DailyCoverTest& t) {
         allBusyBut({"F1", "A2"})(t);
         t.b.Place(t.b.Assign("A2", "lang", t.b.Section("g", 2), 1), 1, 1);
       },
       {"A", "A2"}, none, {}, 3, "p1 A:F1/free p1 A2:- p2 A:F1/free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh school for each case
    c.setup(*this);
    std::vector<TAbsence> absences = c.extra(*this);
    for (const char* name : c.absent) absences.push_back(Absent(name));
    TDailyCover cover(1, absences, c.tally, c.dailyMax);
    cover.Propose();
    EXPECT_EQ(Text(cover), c.expected);
    TDailyCover again(1, absences, c.tally, c.dailyMax);
    again.Propose();
    EXPECT_EQ(Text(again), Text(cover)) << "the proposal must not depend on anything but its inputs";
  }
}

TEST_F(DailyCoverTest, ThePersonChoosesOnlyFromTheOfferedChoices) {
  Duty("S", 1);
  BusyInSameGrade("F1", 1);  // F1 teaches s2 (same grade) in period 1: may take s1 along
  TDailyCover cover(1, {Absent("A")}, {}, 2);
  cover.Propose();
  ASSERT_EQ(Text(cover), "p1 A:S/standby p2 A:K/free");

  std::string offered;
  for (const TCoverChoice& c : cover.Choices(0))
    offered += (c.teacher ? c.teacher->name() : std::string("-")) + "/" + CoverKindKey(c.kind) + " ";
  EXPECT_EQ(offered, "S/standby K/free F2/free A2/free F1/combined -/none ");

  EXPECT_FALSE(cover.Choose(0, {T("F1"), TCoverKind::FreeTeacher})) << "F1 is teaching at period 1";
  EXPECT_FALSE(cover.Choose(0, {T("A"), TCoverKind::FreeTeacher})) << "A is absent";
  EXPECT_TRUE(cover.Choose(0, {T("F1"), TCoverKind::CombinedClass}));
  EXPECT_TRUE(cover.Choose(1, {nullptr, TCoverKind::Uncovered}));
  EXPECT_EQ(Text(cover), "p1 A:F1/combined p2 A:-");
  // K covering period 2 is refused at period 2 only when K already covers period 2 elsewhere.
  EXPECT_TRUE(cover.Choose(1, {T("K"), TCoverKind::FreeTeacher}));
  EXPECT_EQ(cover.CoversToday(T("K")), 1);
}

}  // namespace
}  // namespace vantorel
