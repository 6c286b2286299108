// Long work tells a port that wants it which item it is on, and says when it has ended.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/PersonPort.h"
#include "cover/BackupsRecursion.h"
#include "engine/Improve.h"
#include "model/SchoolRec.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// Records every progress step and counts the ends; `wanted` decides whether the code asks for
// progress at all. Every other hook does nothing, and a message is answered with the safe answer
// for its kind.
class ProgressPort final : public TPersonPort {
 public:
  struct Step {
    std::string text;
    int done;
    int total;
  };
  bool wanted = true;
  std::vector<Step> steps;
  int ends = 0;

  bool WantsProgress() const override { return wanted; }
  void ShowProgress(std::string_view text, int done, int total) override {
    steps.push_back({std::string(text), done, total});
  }
  void EndProgress() override { ++ends; }
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenWindow(DataWindow, int, int) override {}

 protected:
  Button Present(MessageKind kind, std::string_view, std::string_view) override { return SafeAnswer(kind); }
};

class ProgressTest : public SchoolFixture {
 protected:
  // Math takes 4 lessons and art takes 2, so 6 sessions are placed. Requiring one backup gives
  // AssignAllBackups duties to report.
  void SetUp() override {
    SchoolFixture::SetUp();
    SchoolBuilder b;
    b.Days(3, 4).Grade("g", 1, 6).Subject("math").Subject("art").Teacher("zaid", 4).Teacher("huda", 4);
    b.Assign("zaid", "math", b.Section("g"), 4);
    b.Assign("huda", "art", b.Section("g"), 2);
    school().SchoolRec().SetRequiredBackups(1);
  }

  // `done` counts the items already finished, so it lies from 0 up to one below the total, and
  // every step carries a text.
  static void ExpectWithinTotals(const std::vector<ProgressPort::Step>& steps) {
    for (const auto& step : steps) {
      EXPECT_GE(step.done, 0);
      EXPECT_LT(step.done, step.total) << step.text;
      EXPECT_FALSE(step.text.empty());
    }
  }

  ProgressPort port;
  // Declared after the port, so it is built after it and destroyed before it, and the port
  // outlives its installation.
  ScopedPersonPort installed{port};
};

TEST_F(ProgressTest, RunImproveAndDutiesReportTheirItemsAndTheirEnd) {
  school().RunAll();
  // The two steps are math with zaid and art with huda; the first names both.
  ASSERT_EQ(port.steps.size(), 2u);  // one step per element of the first sweep
  EXPECT_NE(port.steps[0].text.find("math"), std::string::npos);
  EXPECT_NE(port.steps[0].text.find("zaid"), std::string::npos);
  EXPECT_GE(port.ends, 1);

  port.steps.clear();
  port.ends = 0;
  ImproveTimetable();
  EXPECT_EQ(port.steps.size(), 6u);  // every placed session, none locked
  ExpectWithinTotals(port.steps);
  EXPECT_EQ(port.ends, 1);

  port.steps.clear();
  port.ends = 0;
  std::string message;
  // Only the progress matters here; the message text is not checked.
  AssignAllBackups(message);
  EXPECT_FALSE(port.steps.empty());
  ExpectWithinTotals(port.steps);
  EXPECT_EQ(port.ends, 1);
}

TEST_F(ProgressTest, NothingIsComposedForAPortThatShowsNoProgress) {
  // With progress unwanted, no step may be recorded by either the run or the improvement.
  port.wanted = false;
  school().RunAll();
  ImproveTimetable();
  EXPECT_TRUE(port.steps.empty());
}

}  // namespace
}  // namespace vantorel
