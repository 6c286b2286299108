// Commands that check, schedule, improve and edit the timetable of a data file.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/cli/Commands.h"
#include "base/PersonPort.h"
#include "cover/BackupsRecursion.h"
#include "engine/Completion.h"
#include "engine/Improve.h"
#include "engine/RoomPlacement.h"
#include "generator/SchoolGenerator.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Teacher.h"
#include "reports/Statistics.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

// A list position counted from 1, as the windows show it.
template <class T>
T* Nth(const TList<T>& list, int n, const char* what) {
  // Positions run from 1 to Count(), so n = 3 in a list of 5 returns list[2], while n = 0 or n = 6
  // throws a usage error that names the count; on an empty list every n throws.
  if (n < 1 || n > list.Count()) {
    throw CliUsageError(std::string(what) + " " + std::to_string(n) + " does not exist (there are " +
                        std::to_string(list.Count()) + ")");
  }
  return list[n - 1];
}

// The counts are read from the school as it stands after all the steps that ran, so they include
// completion and improvement when those were asked for.
void PrintTotals(double seconds) {
  std::printf("placed: %d\nremaining: %d\nseconds: %.2f\n", School().DonePeriodCount(), School().RemainPeriodCount(),
              seconds);
  // The run and the passes placed the rooms as they ended.
  PrintRoomTotals(RoomsAsTheyStand());
}

// duration<double> defaults to seconds, so 1500 ms elapsed gives 1.5.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Progress goes to a terminal only, so that scripts read clean output.
void Progress(const char* text) {
  if (isatty(fileno(stderr))) std::fprintf(stderr, "%s\n", text);
}

}  // namespace

// A failed check returns before -o is looked at, so no output file is written for data that
// failed.
int RunCheck(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  const bool ok = School().DataOk();
  std::printf("%s\n", ok ? "the data check passed" : "the data check failed");
  if (!ok) return kExitCheckFailed;
  return WriteOutputIfAsked(args);
}

int RunLimits(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  // Neither flag means both calculations; giving one flag runs only that one, and giving both runs
  // both.
  const bool both = !args.Flag("--teachers") && !args.Flag("--subjects");
  if (both || args.Flag("--teachers")) {
    School().DoTeachersCalculation();
    std::printf("teachers' limits calculated\n");
  }
  if (both || args.Flag("--subjects")) {
    School().DoSubjectsCalculation();
    std::printf("subjects' limits calculated\n");
  }
  return WriteOutputIfAsked(args);
}

int RunRun(const CliArgs& args) {
  // This usage check runs before the file is loaded, so a wrong combination is reported without
  // reading any data.
  const int chosen =
      (args.Value("--teacher") ? 1 : 0) + (args.Value("--section") ? 1 : 0) + (args.Value("--element") ? 1 : 0);
  if (chosen > 1) throw CliUsageError("run one part at a time: --teacher, --section or --element");
  if (args.Value("--day") && !args.Value("--element")) throw CliUsageError("--day goes with --element");
  if (!LoadSchoolFile(args)) return kExitFile;
  tSchool& school = School();
  // Scheduling never starts on data that fails the check, and nothing is written in that case.
  if (!school.DataOk()) {
    std::printf("the data check failed\n");
    return kExitCheckFailed;
  }
  const auto start = std::chrono::steady_clock::now();
  Progress("scheduling...");
  // The check above leaves at most one of teacher, section and element present; if none is given,
  // the whole timetable is scheduled.
  if (const auto n = args.Number("--teacher")) {
    school.RunTeacher(Nth(school.Teachers(), *n, "teacher"));
  } else if (const auto s = args.Number("--section")) {
    school.RunSection(Nth(school.Sections(), *s, "section"));
  } else if (const auto e = args.Number("--element")) {
    tElement* element = Nth(school.Elements(), *e, "element");
    if (const auto day = args.Number("--day")) {
      // The day counts from 1, so with 5 school days --day 6 or --day 0 is refused.
      if (*day < 1 || *day > school.DayCount())
        throw CliUsageError("day " + std::to_string(*day) + " is not a school day");
      school.RunHourOnDay(element, *day);
    } else {
      school.RunElement(element);
    }
  } else {
    school.RunAll();
  }
  school.CheckMatch();
  // Completion is skipped when nothing remains, even if --complete was given.
  if (args.Flag("--complete") && school.RemainPeriodCount() > 0) {
    Progress("completing...");
    CompleteTimetable();
  }
  if (args.Flag("--improve")) {
    Progress("improving...");
    ImproveTimetable();
  }
  // The time covers scheduling, completion and improvement together, counted from after the load
  // and data check.
  PrintTotals(SecondsSince(start));
  return WriteOutputIfAsked(args);
}

int RunImprove(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  const auto start = std::chrono::steady_clock::now();
  Progress("improving...");
  ImproveTimetable();
  PrintTotals(SecondsSince(start));
  return WriteOutputIfAsked(args);
}

int RunPlace(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  tSchool& school = School();
  // The element's position is checked before the day and period are read.
  tElement* element = Nth(school.Elements(), args.RequiredNumber("--element"), "element");
  const int day = args.RequiredNumber("--day");
  const int period = args.RequiredNumber("--period");
  // Both must lie inside the week: with 5 days of 8 periods, day 3 period 9 is refused.
  if (day < 1 || day > school.DayCount() || period < 1 || period > school.DayLen()) {
    throw CliUsageError("day " + std::to_string(day) + ", period " + std::to_string(period) + " is outside the week");
  }
  // As the schedules window before it shows a page: the teachers' grids follow the sections' and the
  // counters are fresh, so that the rules (the group's daily share reads the teachers' work days) see
  // the school as it is.
  school.CleanBackups();
  school.AdjustTeacherSchedules();
  school.InitAllCounters();
  // The message is printed whether or not the hour was placed; a refusal returns kExitRefused and
  // skips writing -o.
  std::string message;
  const bool placed = element->PlaceHour(day, period, message);
  if (!message.empty()) std::printf("%s\n", message.c_str());
  if (!placed) return kExitRefused;
  return WriteOutputIfAsked(args);
}

// Teacher and section filters combine, so with both given a session must match both; --all is only
// demanded when neither is given.
int SetLocks(const CliArgs& args, bool lock) {
  if (!LoadSchoolFile(args)) return kExitFile;
  tSchool& school = School();
  const tTeacher* teacher = nullptr;
  const tSection* section = nullptr;
  if (const auto n = args.Number("--teacher")) teacher = Nth(school.Teachers(), *n, "teacher");
  if (const auto n = args.Number("--section")) section = Nth(school.Sections(), *n, "section");
  if (teacher == nullptr && section == nullptr && !args.Flag("--all")) {
    throw CliUsageError("say which sessions: --all, --teacher N or --section N");
  }
  int changed = 0;
  for (tHour* hour : school.Hours()) {
    // Unplaced sessions and sessions already in the wanted state are skipped, so the count reports
    // only real changes: locking the same file twice reports 0 the second time.
    if (!hour->done() || hour->locked() == lock) continue;
    if (teacher != nullptr && !hour->IsTeacher(teacher)) continue;
    if (section != nullptr && !hour->Element()->IsSection(section)) continue;
    hour->SetLocked(lock);
    ++changed;
  }
  std::printf("%s: %d\n", lock ? "locked" : "unlocked", changed);
  return WriteOutputIfAsked(args);
}

int RunLock(const CliArgs& args) { return SetLocks(args, true); }
int RunUnlock(const CliArgs& args) { return SetLocks(args, false); }

int RunBackups(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  const auto start = std::chrono::steady_clock::now();
  Progress("assigning substitute duties...");
  std::string message;
  AssignAllBackups(message);
  if (!message.empty()) std::printf("%s\n", message.c_str());
  int filled = 0;
  // Duties are counted as filled one by one from their own Done state, whatever the message said.
  for (const TBackupHour* duty : School().Backups()) filled += duty->Done() ? 1 : 0;
  std::printf("duties: %d\nfilled: %d\nseconds: %.2f\n", School().BackupCount(), filled, SecondsSince(start));
  return WriteOutputIfAsked(args);
}

int RunStats(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  TStatisticsTree tree;
  BuildStatisticsTree(tree);
  // The statistics only go to standard output; -o is not read and the exit is always kExitDone.
  std::fputs(RenderStatisticsTree(tree).c_str(), stdout);
  return kExitDone;
}

int RunGenerate(const CliArgs& args) {
  // -o is demanded before anything is built.
  args.RequiredValue("-o");
  TSchoolShape shape;
  shape.sections = args.RequiredNumber("--sections");
  // Each option left out keeps the default already in TSchoolShape; the seed alone falls back to
  // 1.
  shape.dayCount = args.Number("--days").value_or(shape.dayCount);
  shape.dayLen = args.Number("--periods").value_or(shape.dayLen);
  shape.seed = static_cast<uint64_t>(args.Number("--seed").value_or(1));
  shape.maxSessionLen = args.Number("--max-session-len").value_or(shape.maxSessionLen);
  shape.sectionPeriods = args.Number("--section-periods").value_or(shape.sectionPeriods);
  shape.teacherLoadCap = args.Number("--load-cap").value_or(shape.teacherLoadCap);
  shape.highLoadCap = args.Number("--high-load").value_or(shape.highLoadCap);
  shape.unavailablePerTeacher = args.Number("--unavailable").value_or(shape.unavailablePerTeacher);
  shape.distribution = args.Number("--distribution").value_or(shape.distribution);
  shape.timetableFirst = args.Flag("--timetable-first");
  // All ranges are checked only after every option is read; the week is days times periods, e.g. 5
  // days of 8 periods make 40.
  if (shape.sections < 1 || shape.sections > 1000) throw CliUsageError("--sections takes 1 to 1000");
  if (shape.dayCount < 1 || shape.dayCount > 6) throw CliUsageError("--days takes 1 to 6");
  if (shape.dayLen < 1 || shape.dayLen > 11) throw CliUsageError("--periods takes 1 to 11");
  // Only a value given on the command line is checked here; the default is not.
  if (shape.maxSessionLen < 1 && args.Number("--max-session-len"))
    throw CliUsageError("--max-session-len takes 1 or more");
  const int week = shape.dayCount * shape.dayLen;
  // Checked only when given: with a 40-period week 11 to 40 passes, and with a week of fewer than
  // 11 periods every given value is refused.
  if (args.Number("--section-periods") && (shape.sectionPeriods < 11 || shape.sectionPeriods > week))
    throw CliUsageError("--section-periods takes 11 to the periods of the week (" + std::to_string(week) + ")");
  if (shape.teacherLoadCap < 1 || shape.teacherLoadCap > week)
    throw CliUsageError("--load-cap takes 1 to the periods of the week (" + std::to_string(week) + ")");
  if (shape.highLoadCap < 0 || shape.highLoadCap > week)
    throw CliUsageError("--high-load takes 0 to the periods of the week (" + std::to_string(week) + ")");
  if (shape.unavailablePerTeacher < 0 || shape.unavailablePerTeacher > week)
    throw CliUsageError("--unavailable takes 0 to the periods of the week (" + std::to_string(week) + ")");
  if (shape.distribution != 0 && shape.distribution != 1) throw CliUsageError("--distribution takes 0 or 1");
  // Every check comes before this point, so a usage error leaves the loaded school untouched.
  School().Empty();
  GenerateSchool(shape, School());
  return WriteOutputIfAsked(args);
}

}  // namespace vantorel::cli
