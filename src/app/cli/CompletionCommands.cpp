// Commands that place what a run left (the completion pass) and tell why lessons remain.
#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/Commands.h"
#include "engine/Completion.h"
#include "engine/RoomBook.h"
#include "engine/RoomPlacement.h"
#include "engine/WhyReport.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

// Stable snake_case codes shared by the JSON and text outputs; any refusal not listed here is
// reported as outside_week.
const char* RuleCode(TCellRefusal rule) {
  switch (rule) {
    case TCellRefusal::SectionClosed: return "section_closed";
    case TCellRefusal::SectionTaken: return "section_taken";
    case TCellRefusal::TeacherBusy: return "teacher_busy";
    case TCellRefusal::TeacherTaken: return "teacher_taken";
    case TCellRefusal::NoBreak: return "no_break";
    case TCellRefusal::SubjectPeriod: return "subject_period";
    case TCellRefusal::Rooms: return "rooms";
    case TCellRefusal::TeacherDayLimit: return "teacher_day_limit";
    case TCellRefusal::TeacherPeriodLimit: return "teacher_period_limit";
    case TCellRefusal::DailyShare: return "daily_share";
    case TCellRefusal::GroupShare: return "group_share";
    default: return "outside_week";
  }
}

// The first flag that is set wins, in this order, so a bottleneck with both teacherLoad and
// sectionCells reports teacher_load; with no flag set, the code of its rule is used.
const char* BottleneckCode(const TBottleneck& b) {
  if (b.teacherLoad) return "teacher_load";
  if (b.sectionCells) return "section_cells";
  if (b.sectionPeriods) return "section_periods";
  if (b.severalSections) return "several_sections";
  return RuleCode(b.rule);
}

// Conditions, Subjects and Assignment have codes of their own; every other window is reported as
// schedules.
const char* WindowCode(DataWindow window) {
  switch (window) {
    case DataWindow::Conditions: return "conditions";
    case DataWindow::Subjects: return "subjects";
    case DataWindow::Assignment: return "assignment";
    default: return "schedules";
  }
}

// The text output names a lesson by its section codes, subject and teacher, joined by ", ".
std::string LessonName(const tHour& hour) {
  return LessonSectionCodes(hour) + ", " + hour.Subject()->name() + ", " + hour.TeacherName();
}

nlohmann::ordered_json WhyJson(const TWhyReport& report) {
  nlohmann::ordered_json bottlenecks = nlohmann::ordered_json::array();
  for (const TBottleneck& b : report.bottlenecks) {
    nlohmann::ordered_json item = {{"kind", BottleneckCode(b)}, {"name", b.name}};
    // need and have are written only for the three counting kinds; severalSections and rule
    // bottlenecks leave them out.
    if (b.teacherLoad || b.sectionCells || b.sectionPeriods) {
      item["need"] = b.need;
      item["have"] = b.have;
    }
    item["lessons"] = b.lessons;
    item["cells"] = b.cells;
    item["text"] = b.text;
    item["window"] = {{"name", WindowCode(b.window)}, {"page", b.page}, {"record", b.record}};
    bottlenecks.push_back(std::move(item));
  }
  nlohmann::ordered_json lessons = nlohmann::ordered_json::array();
  for (const TLessonWhy& why : report.lessons) {
    nlohmann::ordered_json refusals = nlohmann::ordered_json::array();
    // Each refusal becomes a {rule, cells} object, in the order of why.refusals.
    for (const auto& [rule, cells] : why.refusals) refusals.push_back({{"rule", RuleCode(rule)}, {"cells", cells}});
    // session is the hour's one-based position; bottlenecks stays as zero-based indices into the
    // bottlenecks array above, while the text output prints them plus one.
    lessons.push_back({{"session", why.hour->ndx() + 1},
                       {"section", LessonSectionCodes(*why.hour)},
                       {"subject", why.hour->Subject()->name()},
                       {"teacher", why.hour->TeacherName()},
                       {"periods", why.hour->SessionLen()},
                       {"open_cells", why.open},
                       {"refusals", refusals},
                       {"bottlenecks", why.bottlenecks}});
  }
  // remaining is the number of lessons the report explains, not a count of periods.
  return {{"remaining", static_cast<int>(report.lessons.size())},
          {"least_out", report.leastOut},
          {"bottlenecks", bottlenecks},
          {"lessons", lessons}};
}

}  // namespace

int RunComplete(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  TCompletionOptions options;
  // --within-share turns passDailyShare off; without the flag the pass may also place lessons past
  // the daily share.
  options.passDailyShare = !args.Flag("--within-share");
  const TCompletionResult r = CompleteTimetable(options);
  std::printf("remaining before: %d\nplaced within the daily share: %d\nplaced past the daily share: %d\n",
              r.remainingBefore, r.placedWithinShare, r.placedPastShare);
  // Each lesson that now stands past its element's daily share, so that the person can look at it.
  for (const tHour* hour : r.pastDailyShare) {
    std::printf("past the daily share: %s, %s, %s, day %d period %d\n", LessonSectionCodes(*hour).c_str(),
                hour->Subject()->name().c_str(), hour->TeacherName().c_str(), hour->Day(), hour->Lesson());
  }
  // placed is the school's whole count of done periods after the pass, not only what this pass
  // placed; the "stopped by its bound" line appears only when cutShort is set.
  std::printf("placed: %d\nremaining: %d\ntests: %lld\n%sseconds: %.2f\n", School().DonePeriodCount(),
              r.remainingAfter, static_cast<long long>(r.tests), r.cutShort ? "stopped by its bound on tests\n" : "",
              r.seconds);
  // The pass changes only the loaded school; the result reaches a file only through -o.
  return WriteOutputIfAsked(args);
}

}  // namespace vantorel::cli

namespace vantorel::cli {

int RunWhy(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  const TWhyReport report = ExplainRemaining();
  // Room totals are computed before the output is chosen, so the JSON and text outputs report the
  // same placement.
  const TRoomPlacementResult rooms = RoomsAsTheyStand();
  if (args.Flag("--json")) {
    nlohmann::ordered_json out = WhyJson(report);
    // The rooms key is added only for a school with rooms.
    if (School().HasRooms()) out["rooms"] = RoomTotalsJson(rooms);
    std::cout << out.dump(2) << "\n";
    return kExitDone;
  }
  std::printf("remaining: %zu\n", report.lessons.size());
  // The least-out line is printed only when it is positive.
  if (report.leastOut > 0) std::printf("least that must stay out: %d periods\n", report.leastOut);
  for (size_t i = 0; i < report.bottlenecks.size(); ++i) {
    const TBottleneck& b = report.bottlenecks[i];
    std::printf("\n%zu. %s: %s (lessons %d, cells %d)\n%s\n", i + 1, BottleneckCode(b), b.name.c_str(), b.lessons,
                b.cells, b.text.c_str());
  }
  for (const TLessonWhy& why : report.lessons) {
    std::printf("\n%s: open cells %d;", LessonName(*why.hour).c_str(), why.open);
    for (const auto& [rule, cells] : why.refusals) std::printf(" %s %d;", RefusalText(rule), cells);
    std::printf(" bottlenecks");
    // Indices are printed one-based, to match the numbered bottleneck list printed above.
    for (int index : why.bottlenecks) std::printf(" %d", index + 1);
    std::printf("\n");
  }
  // The separating blank line appears only for a school with rooms; PrintRoomTotals is called
  // either way.
  if (School().HasRooms()) std::printf("\n");
  PrintRoomTotals(rooms);
  return kExitDone;
}

}  // namespace vantorel::cli
