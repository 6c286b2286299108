// The timetables as a web site from the command line, with the term's calendars when its dates are
// given.
#include <cstdio>
#include <filesystem>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "publish/PublishSite.h"
#include "publish/TermDates.h"

namespace vantorel::cli {
namespace {

// An unparsable text becomes a usage error that quotes both the option and the text, e.g.
// --term-start wants a date as YYYY-MM-DD, not "5/9".
TDate DateOption(const CliArgs& args, const char* name) {
  const std::string text = args.RequiredValue(name);
  const std::optional<TDate> date = ParseIsoDate(text);
  if (!date) throw CliUsageError(std::string(name) + " wants a date as YYYY-MM-DD, not \"" + text + "\"");
  return *date;
}

}  // namespace

int RunPublish(const CliArgs& args) {
  const std::filesystem::path folder = args.RequiredValue("-o");
  TPublishOptions options{TodayDate(), std::nullopt};
  // Either date turns the term on, and both are then read through RequiredValue, so one without
  // the other is treated as a missing value. TermProblem's check also runs before the school file
  // is read.
  if (args.Value("--term-start") || args.Value("--term-end")) {
    options.term = TTerm{DateOption(args, "--term-start"), DateOption(args, "--term-end"), UtcStamp()};
    if (const std::string problem = TermProblem(*options.term); !problem.empty()) throw CliUsageError(problem);
  }
  // Usage is checked before loading, so a bad option fails without reading the file.
  if (!LoadSchoolFile(args)) return kExitFile;
  if (const std::string problem = PublishSite(folder, options); !problem.empty()) {
    std::fprintf(stderr, "vantorel-cli: %s\n", problem.c_str());
    return kExitFile;
  }
  std::printf("site: %s\n", PathText(folder / "index.html").c_str());
  return kExitDone;
}

}  // namespace vantorel::cli
