#include "publish/WeekTable.h"

#include <vector>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/Timing.h"
#include "publish/HtmlPage.h"
#include "publish/WeekRuns.h"
#include "reports/print/TimetablePrintout.h"
#include "school/School.h"

namespace vantorel {
namespace {

constexpr const char* kBreakText = "الفسحة";

// 24-hour clock text "hh:mm": a parent who does not know the school's day reads 01:05 as the night.
std::string Clock24Text(int minutes) { return Format("%.2d:%.2d", minutes / 60 % 24, minutes % 60); }

struct TColumn {
  int period = 0;  // 0 for a break
  std::string time;
};

// Breaks only between periods: one before the first or after the last is no column.
std::vector<TColumn> Columns(TTiming* timing, int periods) {
  std::vector<TColumn> columns;
  int p = 0;
  for (int i = 0; timing != nullptr && i < timing->IntervalCount() && p < periods; ++i) {
    const TInterval& interval = *timing->GetInterval(i);
    const int start = timing->IntervalStart(i);
    if (interval.IsPeriod())
      columns.push_back({++p, ClockSpanHtml(start, start + interval.Length())});
    else if (interval.IsBreak() && p > 0 && timing->PeriodCount() > p)
      columns.push_back({0, ClockSpanHtml(start, start + interval.Length())});
  }
  while (p < periods) columns.push_back({++p, {}});
  return columns;
}

std::string PeriodLabel(const TCellRun& run) {
  std::string label = "الحصة " + std::to_string(run.firstPeriod);
  if (run.lastPeriod != run.firstPeriod) label += "–" + std::to_string(run.lastPeriod);
  return label;
}

// What a lesson's cell shows, then the lines under it: a section's page the subject and teachers, a
// teacher's the section and subject, a room's the sections, subject and teachers.
std::vector<std::string> LessonTexts(const tHour& session, TWeekOwner owner) {
  std::vector<std::string> texts;
  switch (owner) {
    case TWeekOwner::Section: texts = {PrintedLessonText(session, true), SessionTeacherNames(session)}; break;
    case TWeekOwner::Teacher: texts = {PrintedLessonText(session, false), session.SubjectName()}; break;
    case TWeekOwner::Room:
      texts = {LessonSectionCodes(session, "، "), session.SubjectName(), SessionTeacherNames(session)};
      break;
  }
  return texts;
}

std::string RunCell(const TCellRun& run, TTiming* timing, TWeekOwner owner) {
  const TScheduleCell& cell = *run.cell;
  const int span = run.lastPeriod - run.firstPeriod + 1;
  std::string html = "<td";
  if (span > 1) html += " colspan=\"" + std::to_string(span) + "\"";
  std::vector<std::string> texts{cell.duty != nullptr ? cell.text : std::string()};
  if (cell.session != nullptr) {
    texts = LessonTexts(*cell.session, owner);
    html += " class=\"s\"";
    if (owner == TWeekOwner::Room) timing = LessonTiming(*cell.session);
  } else {
    html += cell.duty != nullptr ? " class=\"duty\"" : " class=\"free\"";
  }
  html += "><span class=\"lbl\">" + PeriodLabel(run);
  if (const auto time = RunTime(run, timing)) html += " " + ClockSpanHtml(time->start, time->end);
  // As on paper: a free period shows nothing, the scheduling states ("مشغول", "*") mean nothing to a
  // reader.
  html += "</span><span class=\"what\">" + Html(texts.front());
  for (size_t i = 1; i < texts.size(); ++i) {
    if (!texts[i].empty()) html += "<span class=\"sub\">" + Html(texts[i]) + "</span>";
  }
  // Where the lesson meets, last: the line a pupil looks for on the way to it.
  if (cell.session != nullptr && owner != TWeekOwner::Room && cell.session->Room() != nullptr)
    html += "<span class=\"sub room\">" + Html(cell.session->Room()->name()) + "</span>";
  return html + "</span></td>";
}

}  // namespace

std::string ClockSpanHtml(int start, int end) {
  return "<span class=\"t\" dir=\"ltr\">" + Clock24Text(start) + "–" + Clock24Text(end) + "</span>";
}

std::string WeekTable(const TScheduleGrid& grid, TTiming* timing, TWeekOwner owner) {
  const std::vector<TColumn> columns = Columns(timing, grid.columns - 1);
  std::string html = "<table class=\"week\">\n<thead><tr><th scope=\"col\">اليوم</th>";
  for (const TColumn& column : columns) {
    html += column.period == 0 ? "<th scope=\"col\" class=\"brk\">" + std::string(kBreakText)
                               : "<th scope=\"col\">" + std::to_string(column.period);
    html += column.time + "</th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  for (int d = 1; d < grid.rows; ++d) {
    const int firstDay = School().FirstDay();
    html += "<tr data-wd=\"" + std::to_string(WeekdayNumber(d, firstDay)) + "\"><th scope=\"row\">" +
            WeekdayName(d, firstDay) + "</th>";
    const std::vector<TCellRun> runs = DayRuns(grid, d, timing);
    size_t next = 0;
    for (const TColumn& column : columns) {
      if (column.period == 0) {
        html += "<td class=\"brk\"><span class=\"lbl\">" + std::string(kBreakText) + " " + column.time +
                "</span></td>";
        continue;
      }
      if (next < runs.size() && runs[next].firstPeriod == column.period) html += RunCell(runs[next++], timing, owner);
    }
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n";
}

}  // namespace vantorel
