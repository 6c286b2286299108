// The calendars' plain pieces: the term's dates as the person types them, and iCalendar's text
// and line rules.
#include <gtest/gtest.h>

#include "publish/TermDates.h"
#include "publish/WeekCalendar.h"

namespace vantorel {
namespace {

TEST(TermDates, ParsesOnlyRealDates) {
  struct Case {
    const char* text;
    bool valid;
  };
  // A leap day is valid only in a leap year, and month 0, month 13 and 31 April are rejected.
  // Unpadded fields, other separators, trailing text and the empty string also fail.
  const Case cases[] = {{"2026-09-06", true},  {"2028-02-29", true},  {"2026-02-29", false}, {"2026-13-01", false},
                        {"2026-9-06", false},  {"26-09-06", false},   {"2026/09/06", false}, {"2026-09-06x", false},
                        {"", false},           {"2026-00-10", false}, {"2026-04-31", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.valid);
  }
  const TDate date = *ParseIsoDate("2026-09-06");
  // Packing the result as YYYYMMDD checks year, month and day in one comparison.
  EXPECT_EQ(date.year * 10000 + date.month * 100 + date.day, 20260906);
}

TEST(TermDates, NextWeekdayCountsFromTheDateItself) {
  const TDate wednesday{2026, 9, 2};
  // Weekdays count from Sunday as 0, so Wednesday is 3.
  EXPECT_EQ(DayOfWeek(wednesday), 3);
  // Asking for the date's own weekday returns the same date. Sunday (0) from Wednesday 2 September
  // is the 6th, Tuesday is the 8th, and from 30 December the search crosses into the next year.
  EXPECT_EQ(CompactDate(NextWeekday(wednesday, 3)), "20260902");
  EXPECT_EQ(CompactDate(NextWeekday(wednesday, 0)), "20260906");
  EXPECT_EQ(CompactDate(NextWeekday(wednesday, 2)), "20260908");
  EXPECT_EQ(CompactDate(NextWeekday({2026, 12, 30}, 0)), "20270103");
}

TEST(IcsText, EscapesSeparatorsAndFoldsWithinCharacters) {
  // Comma, semicolon and backslash each gain a backslash, and a newline becomes the two characters
  // \n.
  EXPECT_EQ(IcsText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  std::string line = "SUMMARY:";
  // 240 letters at 2 octets each, plus 8 for "SUMMARY:", gives 488 octets, so the line must fold
  // several times.
  for (int i = 0; i < 60; ++i) line += "عربي";  // two octets a letter
  const std::string folded = IcsLine(line);
  ASSERT_EQ(folded.substr(folded.size() - 2), "\r\n");
  std::string unfolded;
  size_t start = 0;
  // Splits the output at each CRLF. Every line after the first must begin with the space that
  // unfolding removes.
  for (size_t end = folded.find("\r\n"); end != std::string::npos; end = folded.find("\r\n", start)) {
    const std::string physical = folded.substr(start, end - start);
    EXPECT_LE(physical.size(), 75u);
    const size_t from = start == 0 ? 0 : 1;
    if (start != 0) {
      EXPECT_EQ(physical[0], ' ');
    }
    // No physical line starts inside a character.
    EXPECT_NE(static_cast<unsigned char>(physical[from]) & 0xC0, 0x80);
    unfolded += physical.substr(from);
    start = end + 2;
  }
  // Rejoining the pieces restores the input, so folding only inserts CRLF and a space.
  EXPECT_EQ(unfolded, line);
}

}  // namespace
}  // namespace vantorel
