// vantorel-cli: the headless front end on the same core.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <ios>
#include <new>
#include <set>
#include <string>

#include "app/cli/CliArgs.h"
#include "app/cli/CliPersonPort.h"
#include "app/cli/Commands.h"
#include "base/InternalError.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "reports/ProductInfo.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

// Lists the options that take no value. CliArgs gives any other option the next argument as its
// value, so a flag missing from this set would swallow the word after it.
const std::set<std::string> kFlagOptions = {
    "--json",        "--yes",           "--no",           "--help",      "-h",
    "--teachers",    "--subjects",      "--all",          "--improve",   "--show-timing",
    "--hide-breaks", "--left-to-right", "--show-teacher", "--landscape", "--version", "--empty",
    "--within-share", "--timetable-first", "--complete", "--show-rooms"};
// "generate --sections N" takes a number; "print --sections" chooses the sections' timetables.
// "print --school" chooses the school's timetable and "print --rooms" the rooms';
// "online-import --school ID" names a school.
const CliArgs::CommandFlags kCommandFlags = {{"print", {"--sections", "--school", "--rooms"}},
                                             {"cover", {"--confirm", "--slips"}},
                                             {"rooms", {"--place"}}};

// Prints each command from AllCommands with its name padded to nine columns, then the built-in
// commands and the exit codes.
void PrintUsage(FILE* out) {
  std::fprintf(out, "usage: vantorel-cli COMMAND [ARGS] [--answer next|stop] [--yes|--no]\ncommands:\n");
  for (const Command& command : AllCommands()) std::fprintf(out, "  %-9s %s\n", command.name, command.usage);
  std::fprintf(out,
               "  version   the program's data format version\n"
               "  --version the program's version\n"
               "  help      this text\n"
               "FILE and OUT are data files (.vtr); N is a list position counted from 1.\n"
               "Messages for the person go to stderr; questions are answered by --answer (the data\n"
               "check's \"next or stop\") and --yes/--no (yes/no questions); the default is stop/no.\n"
               "Exit codes: 0 done, 1 wrong usage, 2 a file could not be read or written (or the exchange\n"
               "with the school platform failed), 3 the data check failed, 4 a hand placement was\n"
               "refused, 70 an internal error (nothing was saved).\n");
}

// The order of checks matters. A bare --version is answered first, then help, --help or -h win
// over any command, and a missing command is a usage error. A known command runs only after
// CheckArguments accepts its arguments.
int Dispatch(const CliArgs& args) {
  const std::string& command = args.Command();
  // --version counts here only without a command. With a command, CheckArguments decides whether
  // that command takes it.
  if (command.empty() && args.Flag("--version")) {
    std::printf("vantorel-cli %s\n", kProgramVersion);
    return kExitDone;
  }
  if (command == "help" || args.Flag("--help") || args.Flag("-h")) {
    PrintUsage(stdout);
    return kExitDone;
  }
  // Usage goes to stderr with exit code 1 here, while asked-for help goes to stdout with code 0.
  if (command.empty()) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  if (command == "version") {
    std::printf("vantorel-cli, data format %d\n", DataVersion);
    return kExitDone;
  }
  for (const Command& candidate : AllCommands()) {
    if (command != candidate.name) continue;
    CheckArguments(candidate, args);
    return candidate.run(args);
  }
  // main turns this into the message, the usage text and exit code 1.
  throw CliUsageError("unknown command '" + command + "'");
}

}  // namespace
}  // namespace vantorel::cli

int main(int argc, char** argv) {
  using namespace vantorel;
  // These run before the try, so an exception thrown here is not mapped to an exit code.
  RandomizeFromClock();
  School();
  // The handlers run from specific to general. std::exception must stay after filesystem_error,
  // ios_base::failure and bad_alloc, which derive from it, or they would never be reached.
  try {
    const cli::CliArgs args(argc, argv, cli::kFlagOptions, cli::kCommandFlags);
    const auto answer = args.Value("--answer");
    // Only next or stop are accepted. Without --answer the comparison with "next" below is false,
    // which means stop.
    if (answer && *answer != "next" && *answer != "stop") {
      throw cli::CliUsageError("--answer takes next or stop");
    }
    // --no wins over --yes: giving both means no.
    CliPersonPort port(answer == "next", args.Flag("--yes") && !args.Flag("--no"));
    ScopedPersonPort installed(port);
    return cli::Dispatch(args);
  } catch (const cli::CliUsageError& e) {
    std::fprintf(stderr, "vantorel-cli: %s\n", e.what());
    // The usage text follows the message so the person sees what was wrong and what is allowed.
    cli::PrintUsage(stderr);
    return cli::kExitUsage;
  } catch (const std::filesystem::filesystem_error& e) {
    // A path the system refuses (a loop of links, a name too long, a folder that cannot be
    // entered): a file that could not be read or written, not a fault of the program.
    std::fprintf(stderr, "vantorel-cli: %s\n", e.what());
    return cli::kExitFile;
  } catch (const std::ios_base::failure& e) {
    std::fprintf(stderr, "vantorel-cli: a file could not be read or written: %s\n", e.what());
    return cli::kExitFile;
  } catch (const TInternalError& e) {
    std::fprintf(stderr, "vantorel-cli: internal error: %s\n", e.what());
    // An internal error ends with code 70.
    return cli::kExitInternal;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "vantorel-cli: out of memory\n");
    return cli::kExitInternal;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorel-cli: unexpected error: %s\n", e.what());
    return cli::kExitInternal;
  } catch (...) {
    std::fprintf(stderr, "vantorel-cli: unexpected error\n");
    return cli::kExitInternal;
  }
}
