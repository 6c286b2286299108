// Publishing the timetables: every page and calendar of a scheduled school with its substitute
// duties, built in memory, and the whole site written to a folder as `vantorel-cli publish` does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "BenchSchools.h"
#include "cover/BackupsRecursion.h"
#include "model/SchoolRec.h"
#include "publish/PublishSite.h"

namespace vantorel::bench {
namespace {

void ScheduledSchool(int row) {
  MakeScheduledSchool(kSchools[static_cast<size_t>(row)].shape);
  School().SchoolRec().SetRequiredBackups(2);
  std::string message;
  AssignAllBackups(message);
}

TPublishOptions WithTerm() { return {{2026, 9, 1}, TTerm{{2026, 9, 6}, {2027, 1, 14}, "20260901T080000Z"}}; }

void BM_BuildSite(benchmark::State& state) {
  ScheduledSchool(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  size_t files = 0;
  for (auto _ : state) {
    const std::vector<TSiteFile> site = BuildSite(WithTerm());
    files = site.size();
    bytes = 0;
    for (const TSiteFile& file : site) bytes += file.content.size();
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildSite)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PublishSite(benchmark::State& state) {
  ScheduledSchool(static_cast<int>(state.range(0)));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantorel-publish-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    const std::string problem = PublishSite(folder, WithTerm());
    if (!problem.empty()) state.SkipWithError(problem.c_str());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PublishSite)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
