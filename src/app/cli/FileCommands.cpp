// Commands that read a data file and show or write it again.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/DumpJson.h"
#include "app/cli/ExchangeCommands.h"
#include "app/cli/OnlineCommands.h"
#include "app/cli/SchoolSource.h"
#include "app/cli/SheetCommands.h"
#include "base/AppFolders.h"
#include "base/FileBytes.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "school/School.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

namespace {

// Far beyond a school described by names.
constexpr std::uintmax_t kLargestSchoolSource = 64u * 1024u * 1024u;

}  // namespace

// The data file is the first positional argument, called FILE in messages.
bool LoadSchoolFile(const CliArgs& args) { return LoadDataFile(args.Required(0, "FILE")); }

// A refused or failed load is explained on standard error with the file's path; only Loaded
// answers true, and a result outside the three cases also answers false.
bool LoadDataFile(const fs::path& file) {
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

// Without -o nothing is written and the command counts as done; a failed save prints the path and
// the reason and answers kExitFile.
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

// The ordered JSON keeps the keys in the order written here, so both the text lines and --json
// list them in the same order.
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
    // Each value is streamed as JSON text, so a count appears as the plain number, e.g. "sections:
    // 12".
    for (const auto& [key, value] : info.items()) std::cout << key << ": " << value << "\n";
  }
  return kExitDone;
}

int RunDump(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  // An indent of one space per level keeps a large data set readable but compact.
  std::cout << DumpSchool(School()).dump(1) << "\n";
  return kExitDone;
}

int RunSave(const CliArgs& args) {
  // -o is demanded before the file is loaded; the save itself goes through WriteOutputIfAsked.
  args.RequiredValue("-o");
  if (!LoadSchoolFile(args)) return kExitFile;
  return WriteOutputIfAsked(args);
}

int RunSaveOld(const CliArgs& args) {
  const fs::path out = args.RequiredValue("-o");
  if (!LoadSchoolFile(args)) return kExitFile;
  std::string error;
  // A failed save of the older layout stops here with kExitFile before anything is reported as
  // left out.
  if (!School().SaveOldVersionToFile(out, &error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(out).c_str(), error.c_str());
    return kExitFile;
  }
  // What the older version cannot hold is only reported on standard error; the command still
  // answers kExitDone.
  const std::string leftOut = School().LeftOutOfVersion(kOldGenerationVersion);
  if (!leftOut.empty()) std::fprintf(stderr, "vantorel-cli: %s\n", leftOut.c_str());
  return kExitDone;
}

int RunBuild(const CliArgs& args) {
  // The source and -o are both demanded before reading, and the read is capped at
  // kLargestSchoolSource, 64 × 1024 × 1024 = 67,108,864 bytes.
  const fs::path source = args.Required(0, "SOURCE.json");
  args.RequiredValue("-o");
  const TFileBytes text = ReadWholeFile(source, kLargestSchoolSource);
  if (!text.ok()) {
    std::fprintf(stderr, "vantorel-cli: %s: cannot be read: %s\n", PathText(source).c_str(), text.error.c_str());
    return kExitFile;
  }
  // The same source gives the same file, byte for byte.
  SeedRandom(1);
  // A source that cannot be built is reported with its path and answers kExitFile, so no output is
  // written.
  try {
    BuildSchoolFromSource(text.bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(source).c_str(), e.what());
    return kExitFile;
  }
  return WriteOutputIfAsked(args);
}

// Each entry gives the command's name, its usage text, its handler, a count that is 0 only for
// online-import and generate (the two that take no FILE), the options it accepts, and an
// OutputOverInput value.
const std::vector<Command>& AllCommands() {
  using enum OutputOverInput;
  // The table is built once, on the first call, and kept for the rest of the run.
  static const std::vector<Command> commands = {
      {"info", "FILE [--json]", RunInfo, 1, {"--json"}, Allowed},
      {"dump", "FILE", RunDump, 1, {}, Allowed},
      {"copies",
       "FILE [--json] [--restore N]   (the copies kept beside FILE, newest first; N brings one back in its place)",
       RunCopies,
       1,
       {"--json", "--restore"},
       Allowed},
      {"save", "FILE -o OUT.vtr", RunSave, 1, {"-o"}, Allowed},
      // The older layout leaves out the bell schedules and newer states.
      {"save-old", "FILE -o OUT.vtr", RunSaveOld, 1, {"-o"}, Refused},
      {"build",
       "SOURCE.json -o OUT.vtr   (a school described by names, see docs/cli.md)",
       RunBuild,
       1,
       {"-o"},
       Refused},
      {"check", "FILE", RunCheck, 1, {"-o"}, Allowed},
      {"limits", "FILE [--teachers] [--subjects] -o OUT", RunLimits, 1, {"-o", "--teachers", "--subjects"}, Allowed},
      {"run",
       "FILE [--teacher N | --section N | --element N [--day D]] [--complete] [--improve] -o OUT",
       RunRun,
       1,
       {"-o", "--teacher", "--section", "--element", "--day", "--complete", "--improve"},
       Allowed},
      {"improve", "FILE -o OUT", RunImprove, 1, {"-o"}, Allowed},
      {"place",
       "FILE --element N --day D --period P -o OUT",
       RunPlace,
       1,
       {"-o", "--element", "--day", "--period"},
       Allowed},
      {"lock",
       "FILE (--all | --teacher N | --section N) -o OUT",
       RunLock,
       1,
       {"-o", "--all", "--teacher", "--section"},
       Allowed},
      {"unlock",
       "FILE (--all | --teacher N | --section N) -o OUT",
       RunUnlock,
       1,
       {"-o", "--all", "--teacher", "--section"},
       Allowed},
      {"backups", "FILE -o OUT", RunBackups, 1, {"-o"}, Allowed},
      {"stats", "FILE", RunStats, 1, {}, Allowed},
      {"cover",
       "FILE --date YYYY-MM-DD --absent NAME[,NAME...] [--periods 1-3] [--reason TEXT] [--daily-max N] [--confirm]"
       " [--by NAME] [--new-history] [-o SHEET.pdf [--slips]]   (the day's cover for absent teachers, see docs/cli.md)",
       RunCover,
       1,
       {"--date", "--absent", "--periods", "--reason", "--daily-max", "--confirm", "--by", "--new-history", "-o",
        "--slips"},
       Refused},
      {"cover-report", "FILE [--from D] [--to D] [--json] [--new-history]   (covers, absences, uncovered lessons)",
       RunCoverReport, 1, {"--from", "--to", "--json", "--new-history"}, Allowed},
      {"quality", "FILE [--json]", RunQuality, 1, {"--json"}, Allowed},
      {"compact", "FILE [--seconds S] -o OUT", RunCompact, 1, {"-o", "--seconds"}, Allowed},
      {"complete", "FILE [--within-share] -o OUT", RunComplete, 1, {"-o", "--within-share"}, Allowed},
      {"why", "FILE [--json]   (why lessons remain, and what to change; which lessons have no room)", RunWhy, 1,
       {"--json"}, Allowed},
      {"rooms", "FILE [--place] [--json] [-o OUT]   (the rooms and their use; --place: place the lessons' rooms)",
       RunRooms, 1, {"--place", "--json", "-o"}, Allowed},
      {"workbook",
       "FILE -o OUT.xml [--xlsx OUT.xlsx] [--show-timing] [--hide-breaks] [--left-to-right] [--show-teacher]"
       " [--show-rooms]",
       RunWorkbook,
       1,
       {"-o", "--xlsx", "--show-timing", "--hide-breaks", "--left-to-right", "--show-teacher", "--show-rooms"},
       Refused},
      {"print",
       "FILE (--teachers | --sections | --school | --rooms) -o OUT.pdf [--show-rooms] [--landscape] [--from P]"
       " [--to P]",
       RunPrint,
       1,
       {"-o", "--teachers", "--sections", "--school", "--rooms", "--show-rooms", "--landscape", "--from", "--to"},
       Refused},
      {"publish",
       "FILE -o DIR [--term-start YYYY-MM-DD --term-end YYYY-MM-DD]   (the timetables as a web site; with the "
       "term, calendars)",
       RunPublish,
       1,
       {"-o", "--term-start", "--term-end"},
       Refused},
      {"export", "FILE -o OUT.json   (the exchange document for the school platform)", RunExport, 1, {"-o"}, Refused},
      {"import", "IN.json -o OUT.vtr   (a school from an exchange document)", RunImport, 1, {"-o"}, Refused},
      {"sheet-export",
       "FILE -o SCHOOL.xlsx|DIR [--empty]   (the school workbook; --empty: the template, without FILE)",
       RunSheetExport,
       1,
       {"-o", "--empty"},
       Refused},
      {"sheet-import",
       "SCHOOL.xlsx|DIR -o OUT.vtr [--into EXISTING.vtr]   (a school from the school workbook)",
       RunSheetImport,
       1,
       {"-o", "--into"},
       Refused},
      {"import-fet", "FILE.fet -o OUT.vtr   (a school from a FET file)", RunImportFet, 1, {"-o"}, Refused},
      {"online-import",
       "--user NAME [--school ID] -o OUT.vtr   (a school from the school platform, see docs/platform.md)",
       RunOnlineImport,
       0,
       {"-o", "--user", "--school"},
       Refused},
      {"online-export",
       "FILE --user NAME [--school ID]   (the exchange document to the school platform)",
       RunOnlineExport,
       1,
       {"--user", "--school"},
       Allowed},
      {"generate",
       "--sections N [--days D] [--periods P] [--seed S] [--max-session-len L] [--section-periods N] [--load-cap N] "
       "[--high-load N] [--unavailable N] [--distribution 0|1] [--timetable-first] -o OUT.vtr",
       RunGenerate,
       0,
       {"-o", "--sections", "--days", "--periods", "--seed", "--max-session-len", "--section-periods", "--load-cap",
        "--high-load", "--unavailable", "--distribution", "--timetable-first"},
       Allowed},
  };
  // Every call answers the same vector, so references to it stay valid.
  return commands;
}

}  // namespace vantorel::cli
