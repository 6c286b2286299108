#pragma once
// A teacher's or a section's week as an iCalendar file: one weekly event per lesson (a block being
// one event) and per substitute duty, from the first such weekday of the term to its last day, at
// the bell times; a lesson in a room has the room as its location. Times are the school's local clock times ("floating"): the data set names no
// time zone, and a timetable means the school's clock wherever the reader's device is set.
#include <string>

#include "base/ArabicText.h"

namespace vantorel {

class tSection;
class tTeacher;

struct TTerm {
  TDate start;
  TDate end;
  std::string stamp;  // when the calendar was made, UTC: "20261213T231000Z"
};

std::string SectionCalendar(const tSection& section, const TTerm& term);
std::string TeacherCalendar(const tTeacher& teacher, const TTerm& term);

// A text as an iCalendar TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string IcsText(const std::string& text);
// One content line folded at 75 octets, never inside a UTF-8 character, ended by CRLF.
std::string IcsLine(const std::string& line);

}  // namespace vantorel
