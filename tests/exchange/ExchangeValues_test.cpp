#include "exchange/ExchangeValues.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(ExchangeValuesTest, WholeNumbersFromNumbersAndTextsAndEverythingElse) {
  const struct {
    const char* value;  // the member's JSON text; nullptr for a missing member
    int expected;
  } cases[] = {
      {"5", 5},
      {"-3", -3},
      {"\"7\"", 7},
      {"\"-12\"", -12},
      {"\"+4\"", 4},
      {"2.0", 2},
      {"2147483647", 2147483647},
      // Present but no whole number: -1.
      {"\"abc\"", -1},
      {"\"\"", -1},
      {"\" 5\"", -1},
      {"\"5x\"", -1},
      {"\"99999999999\"", -1},
      {"2.5", -1},
      {"1e20", -1},
      {"3000000000", -1},
      {"-3000000000", -1},
      {"true", -1},
      {"false", -1},
      {"[1]", -1},
      {"{\"n\": 1}", -1},
      // No value at all: 0.
      {"null", 0},
      {nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "missing");
    const TExchangeJson object =
        c.value != nullptr ? TExchangeJson::parse(std::string("{\"n\": ") + c.value + "}") : TExchangeJson::object();
    EXPECT_EQ(WholeNumberMember(object, "n"), c.expected);
  }
}

TEST(ExchangeValuesTest, TextsAreDecodedAndOtherValuesGiveTheirJsonText) {
  const struct {
    const char* value;
    const char* expected;
  } cases[] = {
      {R"("a \"b\" \\ c")", "a \"b\" \\ c"},
      // Names are shown: line breaks and tabs part words, escapes and direction overrides go.
      {R"("\u0628\t")", "ب "},
      {R"("a\u001b[31mred\u001b[0m")", "a[31mred[0m"},
      {R"("\u009b2Jx\u007f")", "2Jx"},
      {R"("\u202eevil\u2066\u200f")", "evil\u200f"},
      {R"("line\r\nbreak")", "line  break"},
      {R"(["\u001b", "\u202e"])", "[\"\\u001b\",\"\"]"},
      {"12", "12"},
      {"true", "true"},
      {"[1,2]", "[1,2]"},
      {"null", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "missing");
    const TExchangeJson object =
        c.value != nullptr ? TExchangeJson::parse(std::string("{\"t\": ") + c.value + "}") : TExchangeJson::object();
    EXPECT_EQ(TextMember(object, "t"), c.expected);
  }
}

}  // namespace
}  // namespace vantorel
