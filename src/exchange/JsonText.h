#pragma once
// Pieces of JSON text for documents that are written by hand, member by member, because their
// exact layout matters to the reader on the other side.
#include <string>
#include <string_view>

namespace vantorel {

// The text as a JSON string: in quotes, with the quote, the backslash and the control characters
// escaped; every other character, Arabic letters included, stays as it is.
std::string JsonQuoted(std::string_view text);
// The same, appended to `quoted` without a temporary copy of the text (for a password).
void AppendJsonQuoted(std::string& quoted, std::string_view text);

// `"name": ` followed by the value as given (a number, a literal or already quoted text).
std::string JsonMember(std::string_view name, std::string_view value);
std::string JsonMember(std::string_view name, int value);
// `"name": "text"` with the text quoted by JsonQuoted.
std::string JsonTextMember(std::string_view name, std::string_view text);

}  // namespace vantorel
