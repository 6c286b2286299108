#pragma once
// Text that came from the platform (school names, a refusal's reason, an adapter's words quoting a
// server) is shown in windows and printed on a terminal. It is made harmless first.
#include <string>
#include <string_view>

namespace vantorel {

// The text without what could steer a terminal or reorder what is shown: control characters (C0,
// DEL and C1, 8-bit escapes included) and the bidirectional embeddings, overrides and isolates.
// Line breaks and tabs become spaces, so that words stay apart; bytes that are no UTF-8 become
// U+FFFD. Arabic letters and the direction marks stay.
std::string PrintableText(std::string_view text);

}  // namespace vantorel
