#pragma once
// Calendar dates of the daily cover: "YYYY-MM-DD" texts, the school day a date falls on, and the
// ranges the fairness counts read (the term so far, the school week so far).
#include <optional>
#include <string>

namespace vantorel {

// A day of the proleptic Gregorian calendar as days since 1970-01-01.
struct TCoverDate {
  int serial = 0;

  // "2026-12-13"; nullopt for anything else, also for 2026-02-30.
  static std::optional<TCoverDate> Parse(const std::string& text);
  std::string Text() const;
  // 0 Friday, 1 Saturday .. 6 Thursday: the numbering of the school record's first day.
  int Weekday() const;
  TCoverDate Plus(int days) const { return TCoverDate{serial + days}; }
  auto operator<=>(const TCoverDate&) const = default;
};

// The school day (1-based) the date falls on, or 0 when the school does not work that weekday.
int SchoolDayOf(TCoverDate date, int firstDay, int dayCount);

// The date as the sheets and windows name it: "الأحد 13 ديسمبر 2026" (the day of the week first; the
// month by name, so that no digits and dashes are turned around in right-to-left text).
std::string CoverDayText(TCoverDate date);

// The first of September on or before the date: where a school year's first term starts when the
// school has not said otherwise.
TCoverDate DefaultTermStart(TCoverDate date);

}  // namespace vantorel
