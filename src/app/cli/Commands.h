#pragma once
// The commands of vantorel-cli. Each answers its exit code; usage errors throw CliUsageError.
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/CliArgs.h"

namespace vantorel::cli {

struct Command {
  const char* name;
  const char* usage;  // arguments, for the help text
  int (*run)(const CliArgs& args);
};

const std::vector<Command>& AllCommands();

// Shared steps of the commands.
// Reads FILE (the first positional argument) into the school; false after telling why on stderr.
bool LoadSchoolFile(const CliArgs& args);
// With -o, saves the data set there (atomically); answers the exit code.
int WriteOutputIfAsked(const CliArgs& args);
// Removes a report file of an earlier run, so that a stale one does not stay behind when this run
// fails; false after telling why on stderr.
bool RemoveOld(const std::filesystem::path& path);

int RunInfo(const CliArgs& args);
int RunDump(const CliArgs& args);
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

}  // namespace vantorel::cli
