/*
 * Converts between "YYYY-MM-DD" texts, day serials counted from 1970-01-01 and civil dates, and
 * derives from a serial the weekday, the school day and the term start. DaysFromCivil and
 * CivilFromDays are exact inverses for any serial, so Parse validates by converting forward and
 * back and comparing the texts.
 */
#include "cover/CoverDate.h"

#include <cstdio>

#include "base/ArabicText.h"
#include "base/Utils.h"

namespace vantorel {
namespace {

// Days from 1970-01-01 to the civil date (Howard Hinnant's days_from_civil).
int DaysFromCivil(int y, unsigned m, unsigned d) {
  // The year is counted from March, so that 29 February is the last day of its year; January and
  // February therefore belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int>(doe) - 719468;
}

struct TCivil {
  int year;
  unsigned month;
  unsigned day;
};

TCivil CivilFromDays(int z) {
  z += 719468;
  // Splits the serial into 400-year eras of 146097 days; the subtraction makes the division round
  // down for days before year 0.
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so values 10 and 11 are January and February of the following
  // civil year, which the return adds back.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

}  // namespace

std::optional<TCoverDate> TCoverDate::Parse(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Every digit is checked first, so the stoi calls below cannot meet a sign or a letter.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const auto month = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
  const auto day = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  // For "2026-02-30" this gives the serial of 2026-03-02, whose Text no longer equals the input.
  const TCoverDate date{DaysFromCivil(year, month, day)};
  // A day past the month's end rolls into the next month; the round trip shows it.
  if (date.Text() != text) return std::nullopt;
  return date;
}

std::string TCoverDate::Text() const {
  const TCivil civil = CivilFromDays(serial);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", civil.year, civil.month, civil.day);
  return buffer;
}

// The second modulo keeps dates before 1970 in range: serial -1 gives (5 % 7 + 7) % 7 = 5,
// Wednesday.
int TCoverDate::Weekday() const {
  // 1970-01-01 was a Thursday, 6 in this numbering.
  return ((serial + 6) % 7 + 7) % 7;
}

int SchoolDayOf(TCoverDate date, int firstDay, int dayCount) {
  // With firstDay 1 (Saturday) a Friday gives ((0 - 1) % 7 + 7) % 7 + 1 = 7, which a five-day week
  // turns into 0.
  const int day = ((date.Weekday() - firstDay) % 7 + 7) % 7 + 1;
  return day <= dayCount ? day : 0;
}

std::string CoverDayText(TCoverDate date) {
  const TCivil civil = CivilFromDays(date.serial);
  // WeekdayName counts from a first day; with first day 0 (Friday) day n is weekday n - 1.
  return WeekdayName(date.Weekday() + 1, 0) + " " +
         DateText({civil.year, static_cast<int>(civil.month), static_cast<int>(civil.day)});
}

TCoverDate DefaultTermStart(TCoverDate date) {
  const TCivil civil = CivilFromDays(date.serial);
  // 2026-08-31 gives 2025-09-01; 2026-09-01 gives itself.
  const int year = civil.month >= 9 ? civil.year : civil.year - 1;
  return TCoverDate{DaysFromCivil(year, 9, 1)};
}

}  // namespace vantorel
