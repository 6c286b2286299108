// Commands that measure how compact a timetable is and compact it.
#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/Commands.h"
#include "engine/Compaction.h"
#include "engine/Quality.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

// ordered_json keeps the keys in this order. teachers_by_days has DayCount()+1 entries, indexed by
// the number of days worked from 0. A 5-day week gives 6 counts, for 0 to 5 days.
nlohmann::ordered_json QualityJson(const TQuality& q) {
  nlohmann::ordered_json byDays = nlohmann::ordered_json::array();
  for (int days = 0; days <= School().DayCount(); ++days) byDays.push_back(q.teachersByDays[static_cast<size_t>(days)]);
  return {
      {"teacher_gaps", q.teacherGaps},   {"worst_teacher", {{"name", q.worstTeacher}, {"gaps", q.worstTeacherGaps}}},
      {"late_starts", q.lateStarts},     {"late_starts_no_teacher", q.lateStartsNoTeacher},
      {"late_starts_locked", q.lateStartsLocked},
      {"late_starts_before_locked", q.lateStartsBeforeLocked},
      {"late_starts_too_few_teachers_or_rooms", q.lateStartsTooFewTeachersOrRooms},
      {"section_gaps", q.sectionGaps},
      {"section_gaps_no_teacher", q.sectionGapsNoTeacher},
      {"section_gaps_locked", q.sectionGapsLocked},
      {"section_gaps_before_locked", q.sectionGapsBeforeLocked},
      {"sections_without_pupils", q.sectionsWithoutPupils},
      {"same_day_repeats", q.repeats},   {"least_repeats", q.leastRepeats},
      {"teacher_days", q.teacherDays},   {"least_teacher_days", q.leastTeacherDays},
      {"least_teacher_days_kept", q.leastTeacherDaysKept},
      {"teachers_by_days", byDays},
  };
}

// The prefix starts every line, so RunCompact can print a "before: " block and an "after: " block.
// An empty worst-teacher name is shown as "-".
void PrintQuality(const TQuality& q, const char* prefix) {
  const char* kBeforeLocked = "before locked lessons, more than the section's other lessons can fill";
  std::printf("%steacher gaps: %d\n", prefix, q.teacherGaps);
  std::printf("%sworst teacher: %s (%d)\n", prefix, q.worstTeacher.empty() ? "-" : q.worstTeacher.c_str(),
              q.worstTeacherGaps);
  std::printf("%slate starts: %d (%d where no teacher of the section can teach, %d in sections whose lessons are all "
              "locked, %d %s, %d where the teachers or rooms free by then cannot serve every section)\n",
              prefix, q.lateStarts, q.lateStartsNoTeacher, q.lateStartsLocked, q.lateStartsBeforeLocked, kBeforeLocked,
              q.lateStartsTooFewTeachersOrRooms);
  std::printf("%ssection gaps: %d (%d where no teacher of the section can teach, between locked lessons; %d in "
              "sections whose lessons are all locked; %d %s)\n",
              prefix, q.sectionGaps, q.sectionGapsNoTeacher, q.sectionGapsLocked, q.sectionGapsBeforeLocked,
              kBeforeLocked);
  // This line appears only when such sections exist.
  if (q.sectionsWithoutPupils > 0) {
    std::printf("%s(late starts and section gaps leave out %d sections without pupils)\n", prefix,
                q.sectionsWithoutPupils);
  }
  std::printf("%ssame-day repeats: %d (least possible %d)\n", prefix, q.repeats, q.leastRepeats);
  std::printf(
      "%steacher days: %d (lower bound %d; %d under the teachers' daily maxima, working periods and locked lessons)\n",
      prefix, q.teacherDays, q.leastTeacherDays, q.leastTeacherDaysKept);
  // Same indexing as in QualityJson: " 0:2 1:0 ..." pairs days worked with the number of teachers.
  std::printf("%steachers by days worked:", prefix);
  for (int days = 0; days <= School().DayCount(); ++days) {
    std::printf(" %d:%d", days, q.teachersByDays[static_cast<size_t>(days)]);
  }
  std::printf("\n");
}

// Without --seconds, the fallback is kept. stod must consume the whole text, so "5s" is refused,
// and a text stod cannot read sets used to 0. Writing !(seconds > 0.0) also rejects NaN. Accepted
// values lie in (0, 86400].
double SecondsOption(const CliArgs& args, double fallback) {
  const auto text = args.Value("--seconds");
  if (!text) return fallback;
  size_t used = 0;
  double seconds = 0.0;
  try {
    seconds = std::stod(*text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text->size() || !(seconds > 0.0) || seconds > 86400.0) {
    throw CliUsageError("--seconds takes a number of seconds above 0, not \"" + *text + "\"");
  }
  return seconds;
}

}  // namespace

// The timetable is only measured, then printed as two-space-indented JSON or as text; no output
// file is written.
int RunQuality(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  const TQuality q = MeasureQuality();
  if (args.Flag("--json")) {
    std::cout << QualityJson(q).dump(2) << "\n";
  } else {
    PrintQuality(q, "");
  }
  return kExitDone;
}

// --seconds is parsed before the file loads, so a usage error comes first. WriteOutputIfAsked at
// the end lets the compacted timetable be saved.
int RunCompact(const CliArgs& args) {
  TCompactionOptions options;
  options.seconds = SecondsOption(args, options.seconds);
  if (!LoadSchoolFile(args)) return kExitFile;
  const TCompactionResult r = CompactTimetable(options);
  PrintQuality(r.before, "before: ");
  PrintQuality(r.after, "after: ");
  std::printf("tries: %lld\naccepted: %lld\n", static_cast<long long>(r.tries), static_cast<long long>(r.accepted));
  // Printed only when the ending text is not empty.
  if (const std::string ending = CompactionEnding(r).english; !ending.empty()) std::printf("%s\n", ending.c_str());
  std::printf("seconds: %.2f\n", r.seconds);
  return WriteOutputIfAsked(args);
}

}  // namespace vantorel::cli
