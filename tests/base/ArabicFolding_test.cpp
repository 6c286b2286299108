/*
 * Checks that FoldArabic maps the different ways a person types one name to a single text, and
 * that LooksAlike answers true only for two different texts with the same fold. Pairs are judged
 * by whether their folds are equal, not by the exact folded bytes. Damaged byte input is also
 * checked: it passes through while the Arabic letters around it are folded.
 */
#include "base/ArabicFolding.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct TPair {
  const char* a;
  const char* b;
  bool alike;
};

// Names a person types in several ways are one name; names that differ in a letter are two.
TEST(ArabicFolding, PairsThatFoldTogetherAndPairsThatMustNot) {
  // Hamza on alif folds to a bare alif, but hamza on waw or ya stays apart from a bare waw or ya.
  // The last two false pairs guard that boundary.
  const TPair cases[] = {
      {"إبراهيم الزهراني", "ابراهيم الزهراني", true},
      {"أحمد", "احمد", true},
      {"آمنة", "امنه", true},
      {"علي", "على", true},
      {"فاطمة", "فاطمه", true},
      {"مُحَمَّد", "محمد", true},
      {"محـــمد", "محمد", true},
      {"  خالد   العتيبي ", "خالد العتيبي", true},
      {"خالد\u00A0العتيبي", "خالد العتيبي", true},
      {"\u200Fسارة\u200E", "سارة", true},
      {"٨/٣", "8/3", true},
      {"۸/۳", "8/3", true},
      {"Ali", "ali", true},
      {"يحيی", "يحيى", true},
      {"سعد", "سعيد", false},
      {"محمد", "محمود", false},
      {"8/3", "8/4", false},
      {"خالد العتيبي", "خالدالعتيبي", false},
      {"مؤمن", "مومن", false},
      {"سؤال", "سئال", false},
  };
  for (const TPair& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(FoldArabic(c.a) == FoldArabic(c.b), c.alike);
  }
}

TEST(ArabicFolding, AlikeMeansDifferentTextsOfOneFoldedName) {
  EXPECT_TRUE(LooksAlike("فاطمة", "فاطمه"));
  // Identical texts are not alike, because alike needs two different texts whose folds match.
  EXPECT_FALSE(LooksAlike("فاطمة", "فاطمة"));
  EXPECT_FALSE(LooksAlike("سعد", "سعيد"));
}

TEST(ArabicFolding, DamagedTextPassesUnchangedAroundItsArabic) {
  const std::string damaged = std::string("أ\xFF") + "\xD8";
  EXPECT_EQ(FoldArabic(damaged), std::string("ا\xFF") + "\xD8");
}

}  // namespace
}  // namespace vantorel
