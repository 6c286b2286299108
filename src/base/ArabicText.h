#pragma once
// Texts the program composes for a right-to-left Arabic line: a direction mark where a sign meets a
// number, and dates with Arabic month names.
#include <string>
#include <string_view>

namespace vantorel {

// `mark` written before `text` that stays before it, at the right end of a right-to-left line. A sign
// such as "#" that touches a number would join the number and show on its far side ("2#ب" for "#2ب");
// an invisible RIGHT-TO-LEFT MARK after the sign keeps it apart.
std::string MarkBefore(std::string_view mark, std::string_view text);

struct TDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;
};

// "13 ديسمبر 2026": the day, the month's Arabic name and the year.
std::string DateText(const TDate& date);

}  // namespace vantorel
