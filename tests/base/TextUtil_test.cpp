#include "base/TextUtil.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(TextUtilTest, PaddingCountsCharactersNotBytes) {
  EXPECT_EQ(CharCount("حصة"), 3);
  EXPECT_EQ(PadLeft("حصة", 5), "  حصة");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("حصتان", 3), "حصتان");  // never cut
}

TEST(TextUtilTest, TrimRemovesSurroundingWhiteSpaceOnly) {
  EXPECT_EQ(Trim("  أحمد علي \t"), "أحمد علي");
  EXPECT_EQ(Trim("   "), "");
}

TEST(TextUtilTest, CompareUtf16OrdersByCodeUnitsNotCodePoints) {
  // U+FB50 (an Arabic presentation form) sorts after U+1F600 by code point but before it by
  // UTF-16 code unit, because the emoji's first unit is a surrogate (0xD83D).
  EXPECT_GT(CompareUtf16("\xEF\xAD\x90", "\xF0\x9F\x98\x80"), 0);
  EXPECT_LT(CompareUtf16("أحمد", "باسم"), 0);
  EXPECT_EQ(CompareUtf16("علي", "علي"), 0);
  EXPECT_LT(CompareUtf16("علي", "علي٢"), 0);
}

TEST(TextUtilTest, Utf16RoundTripKeepsEveryCharacter) {
  const std::string text = "مدرسة Vantorel \xF0\x9F\x98\x80 ١٢٣";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(TextUtilTest, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), (std::u16string{u'a', u'\xFFFD'}));
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'\xD800'}), "\xEF\xBF\xBD");
}

TEST(TextUtilTest, FormatUsesPrintfTemplates) { EXPECT_EQ(Format("%s: %d", "الصف", 3), "الصف: 3"); }

}  // namespace
}  // namespace vantorel
