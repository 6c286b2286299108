#include "reports/XmlText.h"

#include "base/TextUtil.h"

#include <cstdint>

namespace vantorel {

namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD

// Code points that an XML 1.0 document may contain at all.
bool IsXmlChar(std::uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
         (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of the well-formed reference that starts at text[0] (an "&"), or 0.
// Only the five predefined entities exist: the document declares no others.
size_t ReferenceLength(std::string_view text) {
  for (std::string_view entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
    if (text.starts_with(entity)) return entity.size();
  if (!text.starts_with("&#")) return 0;
  const bool hex = text.size() > 2 && text[2] == 'x';
  const size_t firstDigit = hex ? 3 : 2;
  std::uint32_t value = 0;
  size_t pos = firstDigit;
  for (; pos < text.size() && text[pos] != ';'; ++pos) {
    const char c = text[pos];
    if (!(hex ? IsAsciiHexDigit(c) : IsAsciiDigit(c)) || value > 0x10FFFF) return 0;
    const std::uint32_t digit = IsAsciiDigit(c) ? std::uint32_t(c - '0') : std::uint32_t((c | 0x20) - 'a' + 10);
    value = value * (hex ? 16 : 10) + digit;
  }
  if (pos == firstDigit || pos == text.size() || !IsXmlChar(value)) return 0;
  return pos + 1;
}

// The code point of the valid UTF-8 sequence at text[0], and its length.
std::uint32_t DecodeValidUtf8(std::string_view text, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return cp;
}

// Plain text is escaped wholly. Stored XML text keeps what is already valid at
// its place: references, ">" other than in "]]>" of content, and the double
// quote in content.
std::string Escape(std::string_view input, bool storedXml, bool inAttribute) {
  // Malformed UTF-8 turns into U+FFFD on the way through UTF-16, so that
  // below every sequence is well formed.
  const std::string text = Utf16ToUtf8(Utf8ToUtf16(input));
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view rest = std::string_view(text).substr(pos);
    const char c = rest[0];
    if (c == '&') {
      const size_t reference = storedXml ? ReferenceLength(rest) : 0;
      out += reference > 0 ? rest.substr(0, reference) : "&amp;";
      pos += reference > 0 ? reference : 1;
      continue;
    }
    size_t length = 1;
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += !storedXml || (!inAttribute && out.ends_with("]]")) ? "&gt;" : ">"; break;
      case '"': out += !storedXml || inAttribute ? "&quot;" : "\""; break;
      // Raw, these would be lost: attribute values turn them into spaces, and
      // the document keeps one element per line.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += IsXmlChar(DecodeValidUtf8(rest, length)) ? rest.substr(0, length) : kReplacementChar;
    }
    pos += length;
  }
  return out;
}

}  // namespace

std::string XmlEscape(std::string_view text) { return Escape(text, /*storedXml=*/false, /*inAttribute=*/false); }

std::string XmlSafeText(std::string_view xmlText, XmlTextPlace place) {
  return Escape(xmlText, /*storedXml=*/true, place == XmlTextPlace::attribute);
}

int XmlTextLineCount(std::string_view xmlText) {
  int lines = 1;
  for (size_t pos = 0; pos < xmlText.size(); ++pos) {
    if (xmlText[pos] == '\n')
      ++lines;
    else if (xmlText.substr(pos).starts_with("&#10;"))
      ++lines;
  }
  return lines;
}

}  // namespace vantorel
