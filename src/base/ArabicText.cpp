#include "base/ArabicText.h"

#include <array>

namespace vantorel {

std::string MarkBefore(std::string_view mark, std::string_view text) {
  std::string marked(mark);
  marked += "\u200F";
  marked += text;
  return marked;
}

std::string DateText(const TDate& date) {
  // The names most Arab countries read (as in Egypt and the Gulf), rather than the Levant's.
  static const std::array<const char*, 12> kMonths = {"يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
                                                      "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
  const std::string month =
      date.month >= 1 && date.month <= 12 ? kMonths[static_cast<size_t>(date.month - 1)] : std::to_string(date.month);
  return std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
}

}  // namespace vantorel
