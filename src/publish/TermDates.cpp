/*
 * Converts between the program's TDate and std::chrono day counts, so weekdays, adding days and
 * ordering follow the standard calendar rather than hand-written rules. ParseIsoDate checks both
 * the text's shape and the date's validity; the other functions take the date as given.
 */
#include "publish/TermDates.h"

#include <chrono>
#include <cstdio>

namespace vantorel {
namespace {

std::chrono::sys_days Days(const TDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

TDate FromDays(std::chrono::sys_days days) {
  const std::chrono::year_month_day ymd{days};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace

std::optional<TDate> ParseIsoDate(std::string_view text) {
  // Only ten characters with dashes at places 4 and 7 pass, and every other character must be a
  // digit. Signs and spaces are refused before any number is read.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  const auto number = [&](size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const TDate date{number(0, 4), number(5, 2), number(8, 2)};
  const std::chrono::year_month_day ymd{std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
                                        std::chrono::day{static_cast<unsigned>(date.day)}};
  // ok() refuses month 13 or 2025-02-29 but accepts 2024-02-29. Years before 1900 are refused as
  // well.
  if (!ymd.ok() || date.year < 1900) return std::nullopt;
  return date;
}

int DayOfWeek(const TDate& date) { return static_cast<int>(std::chrono::weekday{Days(date)}.c_encoding()); }

TDate AddDays(const TDate& date, int days) { return FromDays(Days(date) + std::chrono::days{days}); }

bool DateBefore(const TDate& a, const TDate& b) { return Days(a) < Days(b); }

// The double modulo is needed because % of a negative number is negative in C++. From a Thursday
// (4) to Sunday (0): (0-4)%7 = -4, then +7 = 3, then %7 = 3, three days later.
TDate NextWeekday(const TDate& from, int weekday) { return AddDays(from, ((weekday - DayOfWeek(from)) % 7 + 7) % 7); }

std::string CompactDate(const TDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace vantorel
