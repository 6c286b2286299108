#pragma once
// Calendar dates of the term: read from the person's "YYYY-MM-DD", walked day by day, written as
// the calendars want them.
#include <optional>
#include <string>
#include <string_view>

#include "base/ArabicText.h"

namespace vantorel {

// A real date written "YYYY-MM-DD"; nothing for any other text (31 February included).
std::optional<TDate> ParseIsoDate(std::string_view text);
// 0 for Sunday to 6 for Saturday.
int DayOfWeek(const TDate& date);
TDate AddDays(const TDate& date, int days);
bool DateBefore(const TDate& a, const TDate& b);
// The first date on or after `from` that falls on `weekday` (0 Sunday).
TDate NextWeekday(const TDate& from, int weekday);
// "YYYYMMDD".
std::string CompactDate(const TDate& date);

}  // namespace vantorel
