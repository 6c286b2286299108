// The daily cover from the command line: the proposal for a day's absent teachers, confirmed into
// the history beside the data file and printed; and the report of a stretch of days.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/Utils.h"
#include "history/DailyCoverRecord.h"
#include "model/SchoolRec.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "reports/print/CoverSheetPrintout.h"
#include "school/School.h"
#include "qt/print/PdfPrintDevice.h"

namespace vantorel::cli {

namespace {

namespace fs = std::filesystem;

// A missing option or a text that does not parse as YYYY-MM-DD is a usage error.
TCoverDate RequiredDate(const CliArgs& args, const char* option) {
  const std::string text = args.RequiredValue(option);
  const auto date = TCoverDate::Parse(text);
  if (!date) throw CliUsageError(std::string(option) + " " + text + " is not a date YYYY-MM-DD");
  return *date;
}

// An empty string when the option is absent, which leaves that end of the report open; a present
// but malformed date still throws.
std::string OptionalDate(const CliArgs& args, const char* option) {
  return args.Value(option) ? RequiredDate(args, option).Text() : "";
}

// Trims only spaces, not tabs; a name of spaces alone becomes "" and is then skipped.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "1-3" or "2"; nothing: the whole day.
void ReadPeriods(const CliArgs& args, TAbsence& absence) {
  // Without --periods the pattern keeps its default periods, which stand for the whole day.
  const auto text = args.Value("--periods");
  if (!text) return;
  const size_t dash = text->find('-');
  try {
    // "2-4" gives first 2 and last 4; "3" gives both 3. A part that stoi cannot read sets
    // firstPeriod to 0, which the range check below then refuses.
    absence.firstPeriod = std::stoi(text->substr(0, dash));
    absence.lastPeriod = dash == std::string::npos ? absence.firstPeriod : std::stoi(text->substr(dash + 1));
  } catch (const std::exception&) {
    absence.firstPeriod = 0;
  }
  // The range must satisfy 1 <= first <= last <= DayLen; with DayLen 7, "5-8" is refused.
  if (absence.firstPeriod < 1 || absence.lastPeriod < absence.firstPeriod || absence.lastPeriod > School().DayLen())
    throw CliUsageError("--periods " + *text + " is not FIRST-LAST within 1-" + std::to_string(School().DayLen()));
}

// "list position 4 (subject1، subject2)" for a teacher among others of the same name.
std::string Candidate(const tTeacher& teacher) {
  // The teacher's subjects are collected from its specials and joined with the Arabic comma,
  // skipping specials without a subject.
  std::string subjects;
  for (int n = 0; n < School().SpecialCountOf(&teacher); ++n) {
    const tSubject* subject = School().SpecialsOf(&teacher, n)->Subject();
    if (subject != nullptr) subjects += (subjects.empty() ? "" : "، ") + subject->name();
  }
  return "list position " + std::to_string(teacher.ndx() + 1) + " (" + (subjects.empty() ? "no subject" : subjects) +
         ")";
}

// The named teachers as absences; false after naming the unknown and the ambiguous ones on stderr.
bool ReadAbsences(const CliArgs& args, std::vector<TAbsence>& absences) {
  // The pattern is built once, so every named teacher shares the same periods and reason.
  TAbsence pattern;
  ReadPeriods(args, pattern);
  pattern.reason = args.Value("--reason").value_or("");
  bool known = true;
  // A trailing comma makes the last name end at a comma too: "A, B" becomes "A, B,", read as "A"
  // and "B"; empty pieces such as ",," are skipped.
  std::string names = args.RequiredValue("--absent") + ",";
  for (size_t start = 0, comma; (comma = names.find(',', start)) != std::string::npos; start = comma + 1) {
    const std::string name = Trimmed(names.substr(start, comma - start));
    if (name.empty()) continue;
    std::vector<const tTeacher*> found;
    // Names must match exactly after trimming.
    for (const tTeacher* teacher : School().Teachers()) {
      if (teacher->name() == name) found.push_back(teacher);
    }
    if (found.empty()) {
      std::fprintf(stderr, "vantorel-cli: no teacher is named \"%s\" in the data file\n", name.c_str());
      known = false;
      continue;
    }
    if (found.size() > 1) {
      // Taking one of them would leave the other's lessons neither covered nor listed.
      std::string candidates;
      for (const tTeacher* teacher : found) candidates += "\n  " + Candidate(*teacher);
      std::fprintf(stderr, "vantorel-cli: %zu teachers are named \"%s\"; give each a name of its own:%s\n", found.size(),
                   name.c_str(), candidates.c_str());
      known = false;
      continue;
    }
    pattern.teacher = found.front();
    // Each absence is a copy of the pattern carrying its own teacher.
    absences.push_back(pattern);
  }
  // The loop continues past bad names, so one run reports every unknown and ambiguous name, then
  // answers false if there was any.
  return known;
}

// The history identifies a school by its name and city.
THistorySchool SchoolOfDataFile() { return {School().SchoolRec().name(), School().SchoolRec().City()}; }

// The history beside the data file when it serves the data file's school; with --new-history the
// other school's history is set aside first. Null after saying why on stderr.
std::unique_ptr<TCoverHistory> OpenSchoolHistory(const CliArgs& args, const fs::path& historyFile,
                                                 THistoryAccess access) {
  std::string error;
  auto history = TCoverHistory::Open(historyFile, error, 5000, access);
  if (history == nullptr) {
    std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
    return nullptr;
  }
  const THistorySchool school = SchoolOfDataFile();
  // The history beside the file belongs to another school.
  if (!history->Serves(school)) {
    // The other school is copied out before the history is released, because it is needed for the
    // messages below.
    const THistorySchool kept = *history->School();
    history.reset();
    if (!args.Flag("--new-history")) {
      std::fprintf(stderr, "vantorel-cli: %s\n(give --new-history to start one)\n",
                   OtherSchoolText(historyFile, kept, school).c_str());
      return nullptr;
    }
    // SetAside answers an empty path on failure, with the reason in error.
    const fs::path old = TCoverHistory::SetAside(historyFile, error);
    if (old.empty()) {
      std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
      return nullptr;
    }
    std::printf("the history of \"%s\" is kept as %s\n", kept.name.c_str(), PathText(old).c_str());
    // A new history starts empty: a proposal alone reads no days.
    if (access == THistoryAccess::Read) return nullptr;
    history = TCoverHistory::Open(historyFile, error, 5000, access);
    if (history == nullptr) {
      std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
      return nullptr;
    }
  }
  // With write access, a history that has no school yet is stamped with this one before use.
  if (access == THistoryAccess::Write && !history->School() && !history->KeepFor(school, error)) {
    std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
    return nullptr;
  }
  return history;
}

std::string DecidedBy(const CliArgs& args) {
  if (const auto by = args.Value("--by")) return *by;
  // --by wins, then a non-empty USER, then "vantorel-cli".
  const char* user = std::getenv("USER");
  return user != nullptr && *user != '\0' ? user : "vantorel-cli";
}

void PrintLines(const TDailyCover& cover, const std::string& dayText) {
  int uncovered = 0;
  // A line counts as uncovered when it has no cover teacher.
  for (const TCoverLine& line : cover.Lines()) uncovered += line.cover == nullptr ? 1 : 0;
  std::printf("cover %s: %zu lessons, %zu covered, %d uncovered (daily maximum %d)\n", dayText.c_str(),
              cover.Lines().size(), cover.Lines().size() - static_cast<size_t>(uncovered), uncovered, cover.DailyMax());
  // The room last, and only for a school with rooms: the lines of others read as they always did.
  const bool rooms = School().HasRooms();
  for (const TCoverLine& line : cover.Lines()) {
    std::printf("period %d\t%s\t%s\tabsent: %s\tcover: %s\t%s", line.period, line.sections.c_str(),
                line.subject.c_str(), line.absent->name().c_str(),
                line.cover != nullptr ? line.cover->name().c_str() : "-", CoverKindKey(line.kind));
    if (rooms) std::printf("\troom: %s", line.room.empty() ? "-" : line.room.c_str());
    std::printf("\n");
  }
}

}  // namespace

int RunCover(const CliArgs& args) {
  // The date is checked before the data file is loaded, so a bad date is a usage error without any
  // reading.
  const TCoverDate date = RequiredDate(args, "--date");
  if (!LoadSchoolFile(args)) return kExitFile;
  // SchoolDayOf answers 0 for a date that is not one of this school's days.
  const int schoolDay = SchoolDayOf(date, School().SchoolRec().FirstDay(), School().DayCount());
  if (schoolDay == 0) {
    std::fprintf(stderr, "vantorel-cli: %s (%s) is not a school day of this school\n", date.Text().c_str(),
                 CoverDayText(date).c_str());
    return kExitRefused;
  }
  std::vector<TAbsence> absences;
  if (!ReadAbsences(args, absences)) return kExitRefused;

  // A proposal alone does not create the history; a confirmation does.
  const fs::path historyFile = TCoverHistory::BesideDataFile(args.Positional().at(0));
  std::unique_ptr<TCoverHistory> history;
  std::string error;
  const bool confirm = args.Flag("--confirm");
  // symlink_status makes a dangling link count as an existing history, which is then opened and
  // fails with a message.
  if (confirm || fs::exists(fs::symlink_status(historyFile))) {
    history = OpenSchoolHistory(args, historyFile, confirm ? THistoryAccess::Write : THistoryAccess::Read);
    // Without a history only when another school's was just set aside: a proposal then reads none.
    const bool setAside = args.Flag("--new-history") && !fs::exists(fs::symlink_status(historyFile));
    if (history == nullptr && !(setAside && !confirm)) return kExitFile;
  }
  const std::optional<int> dailyMax = args.Number("--daily-max");
  if (dailyMax && *dailyMax < 0) throw CliUsageError("--daily-max takes 0 or more");
  // history may be null here, for a proposal with no history file.
  const TDailyCover cover = ProposeDay(history.get(), date, schoolDay, absences, dailyMax);
  const std::string dayText = CoverDayText(date);
  PrintLines(cover, date.Text() + " (" + dayText + ")");

  // history is non-null here: with --confirm, a null history already returned kExitFile above.
  if (args.Flag("--confirm")) {
    // The maximum given here becomes the school's from now on.
    if (dailyMax && !history->SetSetting("daily_max", std::to_string(*dailyMax), error)) {
      std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
      return kExitFile;
    }
    if (!history->SaveDay(RecordOfDay(cover, date, DecidedBy(args)), error)) {
      std::fprintf(stderr, "vantorel-cli: %s\n", error.c_str());
      return kExitFile;
    }
    std::printf("saved: %s\n", PathText(historyFile).c_str());
  }
  // The proposal is printed to stdout either way; -o only adds the PDF sheet.
  const auto pdf = args.Value("-o");
  if (!pdf) return kExitDone;
  TCoverSheetPrintout printout(cover, dayText, args.Flag("--slips"));
  return PrintToPdf(*pdf, TPdfChoices{false, std::nullopt, std::nullopt},
                    [&](TPrintDevice& device) { return PrintReport(printout, device); });
}

int RunCoverReport(const CliArgs& args) {
  const std::string from = OptionalDate(args, "--from");
  const std::string to = OptionalDate(args, "--to");
  // The history file must exist before the data file is loaded, so a report without a history
  // never reads the school.
  const fs::path dataFile = args.Required(0, "FILE");
  const fs::path historyFile = TCoverHistory::BesideDataFile(dataFile);
  if (!fs::exists(historyFile)) {
    std::fprintf(stderr, "vantorel-cli: no cover history beside %s yet (%s); confirm a day with \"cover --confirm\"\n",
                 PathText(dataFile).c_str(), PathText(historyFile).c_str());
    return kExitFile;
  }
  if (!LoadSchoolFile(args)) return kExitFile;
  // Read access: with --new-history, another school's history is set aside and this answers null,
  // ending with kExitFile.
  const auto history = OpenSchoolHistory(args, historyFile, THistoryAccess::Read);
  if (history == nullptr) return kExitFile;
  const THistoryReport report = history->Report(from, to);
  if (args.Flag("--json")) {
    nlohmann::ordered_json json = {{"from", from}, {"to", to}, {"covers", report.covers}, {"absences", report.absences}};
    json["uncovered"] = nlohmann::ordered_json::array();
    for (const auto& [date, lesson] : report.uncovered) {
      json["uncovered"].push_back({{"date", date}, {"period", lesson.period}, {"section", lesson.section},
                                   {"subject", lesson.subject}, {"absent", lesson.absentTeacher}});
    }
    // Names are the history's as stored; a byte that is not UTF-8 is shown as U+FFFD, not refused.
    std::printf("%s\n", json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    return kExitDone;
  }
  std::printf("cover report %s .. %s\ncovers per teacher:\n", from.empty() ? "start" : from.c_str(),
              to.empty() ? "end" : to.c_str());
  // Each teacher with its count, in the order report.covers holds them.
  for (const auto& [name, count] : report.covers) std::printf("  %s\t%d\n", name.c_str(), count);
  std::printf("days absent per teacher:\n");
  for (const auto& [name, count] : report.absences) std::printf("  %s\t%d\n", name.c_str(), count);
  std::printf("uncovered lessons: %zu\n", report.uncovered.size());
  for (const auto& [date, lesson] : report.uncovered) {
    std::printf("  %s period %d\t%s\t%s\tabsent: %s\n", date.c_str(), lesson.period, lesson.section.c_str(),
                lesson.subject.c_str(), lesson.absentTeacher.c_str());
  }
  return kExitDone;
}

}  // namespace vantorel::cli
