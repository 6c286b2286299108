// The grids' measures that the improvement pass keeps up to date move by move must always equal a
// count of the whole school, and the match repair after a search must still repair what it finds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Evaluation.h"
#include "engine/GridMeasures.h"
#include "engine/MoveLog.h"
#include "engine/Search.h"
#include "generator/SchoolGenerator.h"
#include "model/Hour.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class GridMeasuresTest : public SchoolFixture {
 protected:
  // A scheduled generated school of the given distribution setting, with its measures counted and a
  // move log that keeps them up to date.
  void Schedule(int type) {
    ResetSchoolData();
    TSchoolShape shape;
    shape.sections = 6;
    shape.dayLen = 9;
    shape.distribution = type;
    GenerateSchool(shape, TestSchool());
    TestSchool().RunAll();
    grids = std::make_unique<TGridMeasures>(type);
    grids->CountAll();
    log = std::make_unique<TMoveLog>(*grids);
    MoveLog = log.get();
  }
  void TearDown() override {
    MoveLog = nullptr;
    SchoolFixture::TearDown();
  }
  // The kept measures against a count of the whole school, measure by measure.
  void ExpectSameAsWholeCount(int type) {
    auto kept = CreateEvaluation(type);
    kept->CountFrom(*grids);
    auto whole = CreateEvaluation(type);
    whole->Count();
    EXPECT_EQ(kept->ConsecutivePeriods(), whole->ConsecutivePeriods());
    EXPECT_EQ(kept->Blocks(), whole->Blocks());
    EXPECT_EQ(kept->LongestWindow(), whole->LongestWindow());
    EXPECT_EQ(kept->Windows(), whole->Windows());
  }

  ScriptedPort port;
  std::unique_ptr<TGridMeasures> grids;
  std::unique_ptr<TMoveLog> log;
};

TEST_F(GridMeasuresTest, KeptMeasuresEqualAWholeCountAfterEveryMove) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type == 0 ? "distributed" : "attached");
    Schedule(type);
    ExpectSameAsWholeCount(type);
    // Every unlocked lesson out, then searched again (which may displace others): each step moves
    // lessons of several teachers and sections.
    int moved = 0;
    for (tHour* hour : TestSchool().Hours()) {
      if (!hour->done() || hour->locked() || ++moved % 3 != 0) continue;
      UnplaceSession(*hour);
      ExpectSameAsWholeCount(type);
      hour->RunOk();
      ExpectSameAsWholeCount(type);
      if (HasFailure()) return;
    }
    EXPECT_GT(moved, 50);
  }
}

TEST_F(GridMeasuresTest, ARepairThatCorrectsACellCountsTheMeasuresAgain) {
  Schedule(0);
  // A teacher's cell that refers to a lesson placed elsewhere, made behind the log's back.
  tTeacher* teacher = TestSchool().GetTeacher(0);
  tHour* lesson = nullptr;
  int freeDay = 0, freePeriod = 0;
  for (int d = 1; d <= TestSchool().DayCount() && freeDay == 0; ++d)
    for (int p = 1; p <= TestSchool().DayLen(); ++p) {
      if (lesson == nullptr && teacher->GetSessionTbl(d, p) != nullptr) lesson = teacher->GetSessionTbl(d, p);
      if (freeDay == 0 && teacher->GetState(d, p) == tStateValue::spc) {
        freeDay = d;
        freePeriod = p;
      }
    }
  ASSERT_NE(lesson, nullptr);
  ASSERT_NE(freeDay, 0);
  teacher->SetSessionTbl(freeDay, freePeriod, lesson);
  port.ClearRecords();
  log->CheckMatch();  // the first repair of a pass looks at the whole school
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"1 match errors are corrected"});
  EXPECT_EQ(teacher->GetSessionTbl(freeDay, freePeriod), nullptr);
  ExpectSameAsWholeCount(0);
}

}  // namespace
}  // namespace vantorel
