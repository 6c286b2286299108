/*
 * Builds JSON fragments as text. AppendJsonQuoted escapes a string into the caller's buffer,
 * JsonQuoted wraps it in a new string, and the JsonMember forms join a quoted name, ": " and a
 * value given as text.
 */
#include "exchange/JsonText.h"

#include <fmt/format.h>

namespace vantorel {

void AppendJsonQuoted(std::string& quoted, std::string_view text) {
  quoted += '"';
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\b': quoted += "\\b"; break;
      case '\f': quoted += "\\f"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        // Bytes of multi-byte UTF-8 characters are negative as char and pass unchanged.
        if (c >= 0 && c < 0x20) {
          quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
}

std::string JsonQuoted(std::string_view text) {
  std::string quoted;
  // Reserves the two quotes plus the unescaped length; escapes may still grow the string.
  quoted.reserve(text.size() + 2);
  AppendJsonQuoted(quoted, text);
  return quoted;
}

std::string JsonMember(std::string_view name, std::string_view value) {
  std::string member = JsonQuoted(name);
  member += ": ";
  member += value;
  return member;
}

// The number is written in decimal: JsonMember("id", -3) gives "id": -3 with the name quoted.
std::string JsonMember(std::string_view name, int value) { return JsonMember(name, std::to_string(value)); }

std::string JsonTextMember(std::string_view name, std::string_view text) { return JsonMember(name, JsonQuoted(text)); }

}  // namespace vantorel
