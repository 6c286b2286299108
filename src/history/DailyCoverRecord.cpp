/*
 * Turns the history into inputs for the day's cover, and a decided cover back into a history
 * record. DailyCoverMax and TermStart read the school's settings with fallbacks, and TallyBefore
 * counts earlier covers through CoverCounts. ProposeDay combines these with the absences into a
 * proposed TDailyCover, and RecordOfDay flattens a cover into a THistoryDay for SaveDay.
 */
#include "history/DailyCoverRecord.h"

#include <charconv>

#include "model/Teacher.h"

namespace vantorel {

int DailyCoverMax(const TCoverHistory& history) {
  const std::string text = history.Setting("daily_max", "");
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse as a non-negative integer; "", "3x" or "-1" all give
  // kDefaultDailyCoverMax.
  return ec == std::errc() && end == text.data() + text.size() && value >= 0 ? value : kDefaultDailyCoverMax;
}

TCoverDate TermStart(const TCoverHistory& history, TCoverDate date) {
  const auto stored = TCoverDate::Parse(history.Setting("term_start", ""));
  // A stored start later than the date is ignored, so it cannot empty the term tally.
  return stored && *stored <= date ? *stored : DefaultTermStart(date);
}

TCoverTally TallyBefore(const TCoverHistory& history, TCoverDate date, int schoolDay) {
  const std::string dayBefore = date.Plus(-1).Text();
  TCoverTally tally;
  tally.term = history.CoverCounts(TermStart(history, date).Text(), dayBefore);
  // On schoolDay 3 the range runs from the date minus 2 through the day before, which is the
  // week's first two days. On day 1 nothing comes before, so the week tally is empty.
  tally.week = schoolDay > 1 ? history.CoverCounts(date.Plus(1 - schoolDay).Text(), dayBefore)
                             : std::map<std::string, int>{};
  return tally;
}

TDailyCover ProposeDay(const TCoverHistory* history, TCoverDate date, int schoolDay, std::vector<TAbsence> absences,
                       std::optional<int> dailyMax) {
  // A given dailyMax wins. Without a history the default maximum is used, and the tallies are
  // empty.
  if (!dailyMax) dailyMax = history ? DailyCoverMax(*history) : kDefaultDailyCoverMax;
  TDailyCover cover(schoolDay, std::move(absences), history ? TallyBefore(*history, date, schoolDay) : TCoverTally{},
                    *dailyMax);
  cover.Propose();
  return cover;
}

THistoryDay RecordOfDay(const TDailyCover& cover, TCoverDate date, const std::string& decidedBy) {
  THistoryDay day;
  day.date = date.Text();
  day.decidedBy = decidedBy;
  for (const TAbsence& a : cover.Absences())
    day.absences.push_back({a.teacher->name(), a.firstPeriod, a.WholeDay() ? 0 : a.lastPeriod, a.reason});
  for (const TCoverLine& line : cover.Lines()) {
    day.covers.push_back({line.period, line.sections, line.subject, line.absent->name(),
                          line.cover != nullptr ? line.cover->name() : "", CoverKindKey(line.kind)});
  }
  return day;
}

}  // namespace vantorel
