// vantorel-cli: the headless front end on the same core.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Globals.h"
#include "model/Random.h"
#include "model/School.h"
#include "app/cli/CliPersonPort.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitUsage = 1;

void PrintUsage(FILE* out) {
  std::fprintf(out,
               "usage: vantorel-cli COMMAND [ARGS]\n"
               "commands:\n"
               "  version   print the program's data format version\n"
               "  help      print this text\n");
}

}  // namespace

int main(int argc, char** argv) {
  vantorel::RandomizeFromClock();
  vantorel::School();
  bool next = false;
  bool yes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--yes") yes = true;
    if (arg == "--no") yes = false;
    if (arg == "--answer" && i + 1 < argc) next = std::string(argv[i + 1]) == "next";
  }
  vantorel::CliPersonPort port(next, yes);
  vantorel::ScopedPersonPort installed(port);
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  const std::string command = argv[1];
  if (command == "help" || command == "--help" || command == "-h") {
    PrintUsage(stdout);
    return kExitDone;
  }
  if (command == "version" || command == "--version") {
    std::printf("vantorel-cli, data format %d\n", vantorel::DataVersion);
    return kExitDone;
  }
  std::fprintf(stderr, "vantorel-cli: unknown command '%s'\n", command.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}
