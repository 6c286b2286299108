#pragma once
// The commands of vantorel-cli. Each answers its exit code; usage errors throw CliUsageError.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/cli/CliArgs.h"
#include "reports/print/PrintJob.h"

namespace vantorel {
struct TPdfChoices;
struct TRoomPlacementResult;
}

namespace vantorel::cli {

// Whether an output may name the command's input file.
enum class OutputOverInput {
  Allowed,  // the same data written back in the same format, through a temporary file
  Refused,  // another format, or the older generation's: the input would be lost
};

struct Command {
  const char* name;
  const char* usage;  // arguments, for the help text
  int (*run)(const CliArgs& args);
  size_t positionals;             // input files taken
  std::set<std::string> options;  // options and flags taken besides the ones every command takes
  OutputOverInput overInput;
};

// Refuses options and arguments the command does not take, and outputs that would destroy the input
// or each other.
void CheckArguments(const Command& command, const CliArgs& args);

const std::vector<Command>& AllCommands();

// Shared steps of the commands.
// Reads FILE (the first positional argument) into the school; false after telling why on stderr.
bool LoadSchoolFile(const CliArgs& args);
bool LoadDataFile(const std::filesystem::path& file);
// With -o, saves the data set there (atomically); answers the exit code.
int WriteOutputIfAsked(const CliArgs& args);
// Prints through `print` into the PDF file, which is replaced only by a complete printout; answers
// the exit code.
int PrintToPdf(const std::filesystem::path& pdfPath, const TPdfChoices& choices,
               const std::function<TPrintResult(TPrintDevice&)>& print);

// For a school with rooms: how many lessons need a room, have one, have none and why.
void PrintRoomTotals(const TRoomPlacementResult& r);
nlohmann::ordered_json RoomTotalsJson(const TRoomPlacementResult& r);

int RunInfo(const CliArgs& args);
int RunDump(const CliArgs& args);
int RunCopies(const CliArgs& args);
int RunSave(const CliArgs& args);
int RunSaveOld(const CliArgs& args);
int RunBuild(const CliArgs& args);
int RunCheck(const CliArgs& args);
int RunLimits(const CliArgs& args);
int RunRun(const CliArgs& args);
int RunImprove(const CliArgs& args);
int RunPlace(const CliArgs& args);
int RunLock(const CliArgs& args);
int RunUnlock(const CliArgs& args);
int RunBackups(const CliArgs& args);
int RunGenerate(const CliArgs& args);
int RunStats(const CliArgs& args);
int RunWorkbook(const CliArgs& args);
int RunPrint(const CliArgs& args);
int RunQuality(const CliArgs& args);
int RunCompact(const CliArgs& args);
int RunCover(const CliArgs& args);
int RunCoverReport(const CliArgs& args);
int RunComplete(const CliArgs& args);
int RunWhy(const CliArgs& args);
int RunPublish(const CliArgs& args);
int RunRooms(const CliArgs& args);

}  // namespace vantorel::cli
