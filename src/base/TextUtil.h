#pragma once
// UTF-8 text helpers. Text is UTF-8 in memory; the data file and a few orders are UTF-16,
// and padded widths count characters, not bytes.
#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace vantorel {

std::string Trim(std::string_view text);
// Number of characters (code points) of a UTF-8 text.
int CharCount(std::string_view text);
// Pads with spaces to `width` characters; longer texts are returned unchanged.
std::string PadLeft(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);

// Ordinal comparison of the UTF-16 code units of two UTF-8 texts: <0, 0 or >0.
int CompareUtf16(std::string_view a, std::string_view b);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// printf-style templates of the system's own texts.
template <typename... Args>
std::string Format(std::string_view tmpl, const Args&... args) {
  return fmt::sprintf(tmpl, args...);
}

}  // namespace vantorel
