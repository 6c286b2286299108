#pragma once
// Documents from outside are checked for their nesting before they are parsed: the parser and the
// code that turns values back into text recurse once per level, so a document of thousands of
// nested brackets would overflow the stack.
#include <cstddef>
#include <string_view>

namespace vantorel {

// Far deeper than any document this program reads or writes (they nest four levels).
inline constexpr size_t kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in the text; brackets inside strings do not count.
// A text that is no JSON at all gets some depth too: the parser refuses it afterwards.
size_t JsonNestingDepth(std::string_view text);

}  // namespace vantorel
