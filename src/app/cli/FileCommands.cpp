// Commands that read a data file and show or write it again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/cli/Commands.h"
#include "app/cli/DumpJson.h"
#include "app/cli/ExchangeCommands.h"
#include "app/cli/SchoolSource.h"
#include "base/AppFolders.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "school/School.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

bool LoadSchoolFile(const CliArgs& args) {
  const fs::path file = args.Required(0, "FILE");
  if (!fs::is_regular_file(file)) {
    std::fprintf(stderr, "vantorel-cli: %s: no such file\n", PathText(file).c_str());
    return false;
  }
  switch (School().LoadFromFile(file)) {
    case TLoadResult::Loaded: return true;
    case TLoadResult::Refused:
      std::fprintf(stderr, "vantorel-cli: %s: written by a newer version of the program\n", PathText(file).c_str());
      return false;
    case TLoadResult::Failed:
      std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(file).c_str(), School().LastReadError().c_str());
      return false;
  }
  return false;
}

int WriteOutputIfAsked(const CliArgs& args) {
  const auto out = args.Value("-o");
  if (!out) return kExitDone;
  std::string error;
  if (!School().SaveToFile(*out, &error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", out->c_str(), error.c_str());
    return kExitFile;
  }
  return kExitDone;
}

int RunInfo(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  tSchool& school = School();
  nlohmann::ordered_json info = {
      {"version", FileVersion},
      {"subjects", school.SubjectCount()},
      {"timings", school.TimingCount()},
      {"grades", school.GradeCount()},
      {"grade_subjects", school.GradeSubjectCount()},
      {"sections", school.SectionCount()},
      {"teachers", school.TeacherCount()},
      {"specials", school.SpecialCount()},
      {"elements", school.ElementCount()},
      {"sessions", school.HourCount()},
      {"backups", school.BackupCount()},
      {"periods", school.TotalPeriodCount()},
      {"placed", school.DonePeriodCount()},
      {"remaining", school.RemainPeriodCount()},
  };
  if (args.Flag("--json")) {
    std::cout << info.dump(2) << "\n";
  } else {
    for (const auto& [key, value] : info.items()) std::cout << key << ": " << value << "\n";
  }
  return kExitDone;
}

int RunDump(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  std::cout << DumpSchool(School()).dump(1) << "\n";
  return kExitDone;
}

int RunSave(const CliArgs& args) {
  args.RequiredValue("-o");
  if (!LoadSchoolFile(args)) return kExitFile;
  return WriteOutputIfAsked(args);
}

int RunSaveOld(const CliArgs& args) {
  const fs::path out = args.RequiredValue("-o");
  if (!LoadSchoolFile(args)) return kExitFile;
  std::string error;
  if (!School().SaveOldVersionToFile(out, &error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(out).c_str(), error.c_str());
    return kExitFile;
  }
  return kExitDone;
}

int RunBuild(const CliArgs& args) {
  const fs::path source = args.Required(0, "SOURCE.json");
  args.RequiredValue("-o");
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vantorel-cli: %s: cannot be read\n", PathText(source).c_str());
    return kExitFile;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The same source gives the same file, byte for byte.
  SeedRandom(1);
  try {
    BuildSchoolFromSource(text.str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(source).c_str(), e.what());
    return kExitFile;
  }
  return WriteOutputIfAsked(args);
}

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
      {"info", "FILE [--json]", RunInfo},
      {"dump", "FILE", RunDump},
      {"save", "FILE -o OUT.vtr", RunSave},
      {"save-old", "FILE -o OUT.vtr", RunSaveOld},
      {"build", "SOURCE.json -o OUT.vtr   (a school described by names, see docs/cli.md)", RunBuild},
      {"check", "FILE", RunCheck},
      {"limits", "FILE [--teachers] [--subjects] -o OUT", RunLimits},
      {"run", "FILE [--teacher N | --section N | --element N [--day D]] [--improve] -o OUT", RunRun},
      {"improve", "FILE -o OUT", RunImprove},
      {"place", "FILE --element N --day D --period P -o OUT", RunPlace},
      {"lock", "FILE (--all | --teacher N | --section N) -o OUT", RunLock},
      {"unlock", "FILE (--all | --teacher N | --section N) -o OUT", RunUnlock},
      {"backups", "FILE -o OUT", RunBackups},
      {"stats", "FILE", RunStats},
      {"workbook",
       "FILE -o OUT.xml [--xlsx OUT.xlsx] [--show-timing] [--hide-breaks] [--left-to-right] [--show-teacher]",
       RunWorkbook},
      {"print", "FILE (--teachers | --sections | --school) -o OUT.pdf [--landscape] [--from P] [--to P]", RunPrint},
      {"export", "FILE -o OUT.json   (the exchange document for the school platform)", RunExport},
      {"import", "IN.json -o OUT.vtr   (a school from an exchange document)", RunImport},
      {"generate", "--sections N [--days D] [--periods P] [--seed S] -o OUT.vtr", RunGenerate},
  };
  return commands;
}

}  // namespace vantorel::cli
