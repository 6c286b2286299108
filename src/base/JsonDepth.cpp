/*
 * Measures how deeply brackets nest in one pass without parsing, tracking whether it is inside a
 * string so that quoted brackets are skipped.
 */
#include "base/JsonDepth.h"

#include <algorithm>

namespace vantorel {

size_t JsonNestingDepth(std::string_view text) {
  size_t depth = 0;
  size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      // Both kinds of bracket count alike, and a closer at depth 0 is ignored: for [{"x":"]"}] the
      // depth reaches 2, since the quoted bracket is inside a string.
      case '{': deepest = std::max(deepest, ++depth); break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

std::string UnparsableJsonReason(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return "The document holds a NUL byte.";
  if (JsonNestingDepth(text) > kMaxJsonDepth)
    return "The document nests deeper than " + std::to_string(kMaxJsonDepth) + " levels.";
  return {};
}

}  // namespace vantorel
