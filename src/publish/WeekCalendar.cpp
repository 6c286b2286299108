/*
 * Writes a section's or a teacher's week as iCalendar text. Calendar wraps a header and the
 * owner's name around Events. Events walks each day row of the grid, splits it into runs with
 * DayRuns, and writes one weekly-repeating event for each booked run that RunTime can time. Each
 * event starts on the term's first date with that weekday. IcsText escapes values, and IcsLine
 * folds content lines that may be long; fixed short lines carry their own CRLF.
 */
#include "publish/WeekCalendar.h"

#include <cstdio>

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "publish/SitePages.h"
#include "publish/TermDates.h"
#include "publish/WeekRuns.h"
#include "publish/WeekTable.h"
#include "reports/ScheduleGrids.h"
#include "reports/print/TimetablePrintout.h"
#include "school/School.h"

namespace vantorel {
namespace {

std::string LocalTime(const TDate& date, int minutes) {
  char text[16];
  // % 24 wraps an hour at or past midnight without moving the date. For example, 500 minutes gives
  // "T082000".
  std::snprintf(text, sizeof text, "T%02d%02d00", minutes / 60 % 24, minutes % 60);
  return CompactDate(date) + text;
}

struct TCalendarOwner {
  std::string uidPrefix;  // "section-3"
  std::string name;
  TWeekOwner kind;
};

std::string EventSummary(const TScheduleCell& cell, TWeekOwner kind) {
  if (cell.session == nullptr) return cell.text;  // a duty
  // A section's event uses the lesson text alone. A teacher's event puts the subject name before
  // the lesson text.
  if (kind == TWeekOwner::Section) return PrintedLessonText(*cell.session, true);
  return cell.session->SubjectName() + " — " + PrintedLessonText(*cell.session, false);
}

std::string Events(const TScheduleGrid& grid, TTiming* timing, const TCalendarOwner& owner, const TTerm& term) {
  std::string ics;
  // Row 0 is not a day, as in WeekTable. Each later row maps to a weekday through the school's
  // first day.
  for (int d = 1; d < grid.rows; ++d) {
    const TDate first = NextWeekday(term.start, WeekdayNumber(d, School().FirstDay()));
    // A weekday whose first date falls after the term's end gets no events. If a term starts and
    // ends on the same Sunday, every other day is skipped.
    if (DateBefore(term.end, first)) continue;
    for (const TCellRun& run : DayRuns(grid, d, timing)) {
      // Free runs, and runs the bell schedule cannot time, produce no event.
      const auto time = run.Booked() ? RunTime(run, timing) : std::nullopt;
      if (!time) continue;
      ics += "BEGIN:VEVENT\r\n";
      // Owner prefix, day and first period together make the UID. Runs of one day start at
      // distinct periods, so each UID is unique within the calendar.
      ics += IcsLine("UID:" + owner.uidPrefix + "-d" + std::to_string(d) + "-p" + std::to_string(run.firstPeriod) +
                     "@vantorel");
      ics += "DTSTAMP:" + term.stamp + "\r\n";
      ics += "DTSTART:" + LocalTime(first, time->start) + "\r\n";
      ics += "DTEND:" + LocalTime(first, time->end) + "\r\n";
      // UNTIL is 23:59 on the last day, in the same floating time, so lessons on the term's last
      // day are included.
      ics += "RRULE:FREQ=WEEKLY;UNTIL=" + LocalTime(term.end, 23 * 60 + 59) + "\r\n";
      ics += IcsLine("SUMMARY:" + IcsText(EventSummary(*run.cell, owner.kind)));
      // Teacher names go only into section calendars; a teacher's calendar would name the teacher
      // themself.
      if (run.cell->session != nullptr && owner.kind == TWeekOwner::Section)
        ics += IcsLine("DESCRIPTION:" + IcsText(SessionTeacherNames(*run.cell->session)));
      if (run.cell->session != nullptr && run.cell->session->Room() != nullptr)
        ics += IcsLine("LOCATION:" + IcsText(run.cell->session->Room()->name()));
      ics += "END:VEVENT\r\n";
    }
  }
  return ics;
}

std::string Calendar(const TScheduleGrid& grid, TTiming* timing, const TCalendarOwner& owner, const TTerm& term) {
  std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Vantorel//Timetables//AR\r\nCALSCALE:GREGORIAN\r\n";
  ics += IcsLine("X-WR-CALNAME:" + IcsText(owner.name));
  ics += Events(grid, timing, owner, term);
  return ics + "END:VCALENDAR\r\n";
}

}  // namespace

std::string IcsText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Backslash is escaped along with the separators so that a literal backslash cannot start an
    // escape. A CR is dropped, so a CRLF in the text becomes a single \n.
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

std::string IcsLine(const std::string& line) {
  std::string out;
  size_t width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    // UTF-8 continuation bytes (10xxxxxx) never trigger a fold, so a character is never split.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    // A continuation line starts with a space, which counts in its 75 octets.
    if (startsCharacter && width >= 72) {
      out += "\r\n ";
      width = 1;
    }
    out += line[i];
    ++width;
  }
  return out + "\r\n";
}

std::string SectionCalendar(const tSection& section, const TTerm& term) {
  TTiming* timing = WeekTiming(section);
  return Calendar(SectionGrid(section), timing,
                  {"section-" + std::to_string(section.ndx() + 1), SectionTitle(section), TWeekOwner::Section}, term);
}

std::string TeacherCalendar(const tTeacher& teacher, const TTerm& term) {
  TTiming* timing = WeekTiming(teacher);
  return Calendar(TeacherGrid(teacher), timing,
                  {"teacher-" + std::to_string(teacher.ndx() + 1), teacher.name(), TWeekOwner::Teacher}, term);
}

}  // namespace vantorel
