// Placing the lessons' rooms on the generated schools scheduled by the run: a home room for every
// section, and laboratories for the two subjects with the most periods a week (one for every four
// sections), added before the run so that the run keeps the laboratories' number. And the run's
// count of named rooms where rooms are shared, as in FET's Moroccan samples (44 rooms for 17
// sections, each serving about twelve of twenty subjects): the improvement pass asks it at every
// cell it tries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BenchSchools.h"
#include "engine/Improve.h"
#include "engine/RoomPlacement.h"
#include "model/GradeSubject.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {
namespace {

using bench::TBenchSchool;

const std::array<TBenchSchool, 4> kRoomSchools{{
    {"g10", bench::Sections(10)},
    {"g30", bench::Sections(30)},
    {"g60", bench::Sections(60)},
    {"shifts60", bench::Shifts(60, 33, 12)},
}};

void AddRooms() {
  tSchool& school = School();
  for (tSection* section : school.Sections()) section->SetHomeRoom(school.CreateRoom("home " + section->code()));
  std::vector<int> periods(static_cast<size_t>(school.SubjectCount()), 0);
  for (const tGradeSubject* gs : school.GradeSubjects()) {
    periods[static_cast<size_t>(gs->subject()->ndx())] += gs->PeriodCount();
  }
  for (int lab = 0; lab < 2 && lab < school.SubjectCount(); ++lab) {
    const auto most = std::max_element(periods.begin(), periods.end());
    tSubject* subject = school.GetSubject(static_cast<int>(most - periods.begin()));
    *most = -1;
    for (int i = 0; i < std::max(1, school.SectionCount() / 4); ++i) {
      school.CreateRoom(subject->name() + " lab " + std::to_string(i + 1))->AddSubject(subject);
    }
  }
}

void BM_PlaceRooms(benchmark::State& state) {
  const TBenchSchool& shape = kRoomSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(shape.name);
  bench::MakeSchool(shape);
  AddRooms();
  School().DataOk();
  School().RunAll();
  TRoomPlacementResult r;
  for (auto _ : state) r = PlaceRooms(TRoomPlacementMode::Fresh);
  state.counters["rooms"] = School().RoomsCount();
  state.counters["needing"] = r.needing;
  state.counters["placed"] = r.placed;
  state.counters["without"] = static_cast<double>(r.without.size());
}
BENCHMARK(BM_PlaceRooms)->DenseRange(0, kRoomSchools.size() - 1)->Unit(benchmark::kMillisecond);

// Five rooms for every two sections, each serving three subjects of five and closed at two cells of
// the week.
void AddSharedRooms() {
  tSchool& school = School();
  const int rooms = school.SectionCount() * 5 / 2;
  const int days = school.SchoolRec().DayCount();
  const int periods = school.SchoolRec().DayLen();
  for (int r = 0; r < rooms; ++r) {
    tRoom* room = school.CreateRoom("room " + std::to_string(r + 1));
    for (int s = 0; s < school.SubjectCount(); ++s) {
      if ((r * 7 + s * 3) % 5 < 3) room->AddSubject(school.GetSubject(s));
    }
    room->SetUnavailable(r % days + 1, r % periods + 1, true);
    room->SetUnavailable((r + 2) % days + 1, (r * 3 + 1) % periods + 1, true);
  }
}

// One improvement pass over the run's timetable of a school whose subjects share their rooms.
void BM_ImproveWithSharedRooms(benchmark::State& state) {
  const TBenchSchool& shape = kRoomSchools[static_cast<size_t>(state.range(0))];
  state.SetLabel(shape.name);
  for (auto _ : state) {
    state.PauseTiming();
    bench::MakeSchool(shape);
    AddSharedRooms();
    School().DataOk();
    School().RunAll();
    state.ResumeTiming();
    ImproveTimetable();
  }
  state.counters["rooms"] = School().RoomsCount();
  state.counters["subjects"] = School().SubjectCount();
  state.counters["placed_%"] = 100.0 * School().DonePeriodCount() / std::max(1, School().TotalPeriodCount());
}
BENCHMARK(BM_ImproveWithSharedRooms)
    ->DenseRange(0, kRoomSchools.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace vantorel
