// Checks the automatic assignment against an independent answer: the most duties that the teachers'
// free periods and limits allow, computed as a maximum flow
//   source -> teacher (MaxBackups) -> teacher's day (MaxDailyBackups) -> free cell (1) -> sink (RequiredBackups).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "BackupsTestSchool.h"
#include "cover/BackupsRecursion.h"
#include "model/BackupHour.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"

namespace vantorel {
namespace {

// Edmonds-Karp on a dense capacity matrix; the networks here have a few hundred nodes.
class MaxFlow {
 public:
  explicit MaxFlow(int nodes) : fCap(nodes, std::vector<int>(nodes, 0)) {}
  void AddEdge(int from, int to, int capacity) { fCap[from][to] += capacity; }

  int Run(int source, int sink) {
    int total = 0;
    const int n = static_cast<int>(fCap.size());
    for (;;) {
      std::vector<int> parent(n, -1);
      parent[source] = source;
      std::queue<int> queue;
      queue.push(source);
      while (!queue.empty() && parent[sink] < 0) {
        const int u = queue.front();
        queue.pop();
        for (int v = 0; v < n; ++v) {
          if (parent[v] < 0 && fCap[u][v] > 0) {
            parent[v] = u;
            queue.push(v);
          }
        }
      }
      if (parent[sink] < 0) return total;
      int push = INT32_MAX;
      for (int v = sink; v != source; v = parent[v]) push = std::min(push, fCap[parent[v]][v]);
      for (int v = sink; v != source; v = parent[v]) {
        fCap[parent[v]][v] -= push;
        fCap[v][parent[v]] += push;
      }
      total += push;
    }
  }

 private:
  std::vector<std::vector<int>> fCap;
};

// A small deterministic generator, so that every run sees the same schools.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : fState(seed) {}
  int Below(int n) {
    fState = fState * 1664525u + 1013904223u;
    return static_cast<int>((fState >> 8) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t fState;
};

struct Shape {
  int days, periods, required, teachers;
  int busyPercent;  // share of each teacher's cells taken by lessons
  int maxWeekly;    // weekly limits drawn from 0..maxWeekly
  int maxDaily;     // daily limits drawn from 1..maxDaily
};

class BackupOptimum : public BackupsSchool {
 protected:
  void Generate(const Shape& shape, uint32_t seed) {
    ResetSchoolData();
    MakeSchool(shape.days, shape.periods, shape.required, shape.teachers);
    Lcg random(seed);
    for (int t = 1; t <= shape.teachers; ++t) {
      for (int day = 1; day <= shape.days; ++day) {
        for (int period = 1; period <= shape.periods; ++period) {
          if (random.Below(100) < shape.busyPercent) MarkBusy(T(t), day, period);
        }
      }
      T(t)->SetMaxBackups(random.Below(shape.maxWeekly + 1));
      T(t)->SetMaxDailyBackups(1 + random.Below(shape.maxDaily));
    }
  }

  static bool Free(const tTeacher* teacher, int day, int period) {
    return teacher->GetState(day, period) == tStateValue::spc;
  }

  int MostDutiesPossible(const Shape& s) {
    const int teacherBase = 1;
    const int dayBase = teacherBase + s.teachers;
    const int cellBase = dayBase + s.teachers * s.days;
    const int sink = cellBase + s.days * s.periods;
    MaxFlow flow(sink + 1);
    for (int t = 0; t < s.teachers; ++t) {
      const tTeacher* teacher = T(t + 1);
      flow.AddEdge(0, teacherBase + t, teacher->MaxBackups());
      for (int d = 0; d < s.days; ++d) {
        flow.AddEdge(teacherBase + t, dayBase + t * s.days + d, teacher->MaxDailyBackups());
        for (int p = 0; p < s.periods; ++p) {
          if (Free(teacher, d + 1, p + 1)) flow.AddEdge(dayBase + t * s.days + d, cellBase + d * s.periods + p, 1);
        }
      }
    }
    for (int c = 0; c < s.days * s.periods; ++c) flow.AddEdge(cellBase + c, sink, s.required);
    return flow.Run(0, sink);
  }

  // The assignment itself must respect every rule the flow encodes.
  void ExpectWithinTheRules(const Shape& s) {
    for (int t = 1; t <= s.teachers; ++t) {
      const tTeacher* teacher = T(t);
      EXPECT_LE(TeacherBackupCount(teacher), teacher->MaxBackups()) << teacher->name();
      for (int day = 1; day <= s.days; ++day) {
        EXPECT_LE(TeacherDailyBackupCount(teacher, day), teacher->MaxDailyBackups()) << teacher->name();
      }
    }
    for (const TBackupHour* duty : school().Backups()) {
      if (!duty->Done()) continue;
      EXPECT_TRUE(Free(duty->Teacher(), duty->DayNo(), duty->PeriodNo()));
      int sameCell = 0;
      for (const TBackupHour* other : school().Backups()) {
        if (other->Teacher() == duty->Teacher() && other->IsAt(duty->DayNo(), duty->PeriodNo())) ++sameCell;
      }
      EXPECT_EQ(sameCell, 1);
    }
  }

  // No empty duty is left that some teacher could take as it stands: free there, not on duty there,
  // with daily and weekly room.
  void ExpectNoEmptyDutyAFreeTeacherCouldTake(const Shape& s) {
    for (const TBackupHour* duty : school().Backups()) {
      if (duty->Done()) continue;
      for (int t = 1; t <= s.teachers; ++t) {
        const tTeacher* teacher = T(t);
        const bool couldTake = Free(teacher, duty->DayNo(), duty->PeriodNo()) &&
                               !IsBackupAt(teacher, duty->DayNo(), duty->PeriodNo()) &&
                               TeacherDailyBackupCount(teacher, duty->DayNo()) < teacher->MaxDailyBackups() &&
                               TeacherRemainingBackups(teacher) > 0;
        EXPECT_FALSE(couldTake) << teacher->name() << " at " << duty->DayNo() << "," << duty->PeriodNo();
      }
    }
  }

  int FilledDuties() const {
    int filled = 0;
    for (const TBackupHour* duty : TestSchool().Backups()) filled += duty->Done() ? 1 : 0;
    return filled;
  }
};

// Every school keeps the rules, and no empty duty is left that a free teacher with room could take.
// The flow optimum is only an upper bound: the assignment reaches it in all but one of these schools
// (8 teachers, seed 4: 10 of 11). The two tests below show the two ways it can stop short.
TEST_F(BackupOptimum, LeavesNoDutyAFreeTeacherWithRoomCouldTake) {
  const Shape shapes[] = {
      {3, 4, 2, 8, 50, 3, 2},   // few teachers: the weekly limits are the bottleneck
      {4, 5, 3, 12, 60, 3, 3},  // a smaller copy of the benchmark school
      {5, 6, 3, 20, 70, 3, 2},  // busy teachers: the free cells are the bottleneck
  };
  int belowOptimum = 0;
  int optimum = 0;
  for (const Shape& shape : shapes) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE("shape " + std::to_string(shape.teachers) + " teachers, seed " + std::to_string(seed));
      Generate(shape, seed);
      const int best = MostDutiesPossible(shape);
      AssignAll();
      ExpectWithinTheRules(shape);
      ExpectNoEmptyDutyAFreeTeacherCouldTake(shape);
      EXPECT_LE(FilledDuties(), best);
      belowOptimum += best - FilledDuties();
      optimum += best;
    }
  }
  RecordProperty("duties_below_optimum", belowOptimum);
  RecordProperty("optimum", optimum);
}

// A duty filled by the run itself carries the mark 1, so no later chain of the same run moves its
// teacher: a run that starts with every duty empty never completes a chain. T1 takes day 1 (first in
// teacher order) and has no weekly room left; day 2 is free only for T1, and the better answer (T2 on
// day 1, T1 on day 2) needs T1 moved off day 1. A second run starts with fresh marks and finds it.
TEST_F(BackupOptimum, ADutyFilledEarlierInTheRunIsNotMovedByALaterChain) {
  const Shape shape{2, 1, 1, 2, 0, 1, 1};
  MakeSchool(shape.days, shape.periods, shape.required, shape.teachers);
  T(1)->SetMaxBackups(1);
  T(2)->SetMaxBackups(1);
  MarkBusy(T(2), 2, 1);
  ASSERT_EQ(MostDutiesPossible(shape), 2);
  AssignAll();
  EXPECT_EQ(Cover(1, 1), "T1");
  EXPECT_EQ(Cover(2, 1), "-");
  ExpectNoEmptyDutyAFreeTeacherCouldTake(shape);

  AssignAll();
  EXPECT_EQ(Cover(1, 1), "T2");
  EXPECT_EQ(Cover(2, 1), "T1");
}

// Where the assignment stops short of the best answer. T1 may take one duty a day and is free in both
// periods; T2 is free only in period 1. The best answer is T2 in period 1 and T1 in period 2. The
// first duty goes to T1 (first in teacher order); for the second, T1 is no candidate because the
// daily limit is applied even to a move within the same day, so no chain is tried.
TEST_F(BackupOptimum, AShiftWithinADayAtTheDailyLimitIsNotTried) {
  const Shape shape{1, 2, 1, 2, 0, 1, 1};
  MakeSchool(shape.days, shape.periods, shape.required, shape.teachers);
  MarkBusy(T(2), 1, 2);
  ASSERT_EQ(MostDutiesPossible(shape), 2);
  AssignAll();
  EXPECT_EQ(Cover(1, 1), "T1");
  EXPECT_EQ(Cover(1, 2), "-");
  ExpectNoEmptyDutyAFreeTeacherCouldTake(shape);
}

}  // namespace
}  // namespace vantorel
