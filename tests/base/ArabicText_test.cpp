#include "base/ArabicText.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(ArabicTextTest, DatesReadWithTheArabicNameOfTheMonth) {
  struct Case {
    TDate date;
    const char* expected;
  };
  // A month out of range gives its number, never a wrong name.
  const Case cases[] = {
      {{2026, 12, 13}, "13 ديسمبر 2026"}, {{2024, 1, 5}, "5 يناير 2024"}, {{2025, 5, 31}, "31 مايو 2025"},
      {{2025, 9, 1}, "1 سبتمبر 2025"},    {{2025, 13, 1}, "1 13 2025"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(DateText(c.date), c.expected);
  }
}

}  // namespace
}  // namespace vantorel
