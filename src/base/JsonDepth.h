#pragma once
// Documents from outside are checked for their nesting before they are parsed: the parser and the
// code that turns values back into text recurse once per level, so a document of thousands of
// nested brackets would overflow the stack.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel {

// Far deeper than any document this program reads or writes (they nest four levels).
inline constexpr size_t kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in the text; brackets inside strings do not count.
// A text that is no JSON at all gets some depth too: the parser refuses it afterwards.
size_t JsonNestingDepth(std::string_view text);

// Why a document from outside must not reach the parser, or empty when it may: nesting deeper than
// kMaxJsonDepth, or a NUL byte, which the parser takes for the end of the text, so that whatever
// follows it would be ignored instead of refused.
std::string UnparsableJsonReason(std::string_view text);

}  // namespace vantorel
