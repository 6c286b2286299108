/*
 * A hand-written decoder reads one code point at a time and turns malformed bytes into U+FFFD, and
 * an encoder writes one back. Counting, padding, comparing and converting are built on these two.
 * The decoder always advances at least one byte, so every loop over a text ends.
 */
#include "base/TextUtil.h"

#include <algorithm>

namespace vantorel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Only ASCII whitespace matches, so Trim leaves non-ASCII spaces in place.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Decodes one code point at text[pos] and advances pos; malformed bytes become U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The lead byte's high bits give the number of continuation bytes: 110xxxxx one, 1110xxxx two,
  // 11110xxx three; a stray continuation byte or a byte from 0xF8 up gives U+FFFD.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else
    return kReplacement;
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return kReplacement;
    const auto next = static_cast<unsigned char>(text[pos]);
    // A byte that is not a continuation is left unread, so the next call starts on it.
    if ((next & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  // Rejects overlong forms, for example C0 80 decoding to 0, which is below the 0x80 a two-byte
  // form needs; also rejects values past U+10FFFF and surrogates.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

int CharCount(std::string_view text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size();) {
    DecodeUtf8(text, pos);
    ++count;
  }
  return count;
}

std::string PadLeft(std::string_view text, int width) {
  // For example, a three-letter Arabic word of six bytes padded to width 5 gets two spaces.
  const int missing = width - CharCount(text);
  return std::string(static_cast<size_t>(std::max(missing, 0)), ' ') + std::string(text);
}

std::string PadRight(std::string_view text, int width) {
  const int missing = width - CharCount(text);
  return std::string(text) + std::string(static_cast<size_t>(std::max(missing, 0)), ' ');
}

// Comparing UTF-16 units rather than code points puts characters above U+FFFF before
// U+E000..U+FFFF, because their surrogates start at 0xD800.
int CompareUtf16(std::string_view a, std::string_view b) {
  const std::u16string ua = Utf8ToUtf16(a);
  const std::u16string ub = Utf8ToUtf16(b);
  const int c = ua.compare(ub);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = DecodeUtf8(text, pos);
    // For example, U+1F600 gives v = 0xF600, a high unit 0xD800 + 0x3D = 0xD83D and a low unit
    // 0xDC00 + 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // Only a high surrogate followed by a low one forms a pair; the low unit is then skipped.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone surrogate cannot be written as UTF-8
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace vantorel
