#pragma once
// Reading the members of an exchange document: whole numbers and texts, with the answers for
// missing and unusable members that the import relies on.
#include <nlohmann/json.hpp>

#include <string>

namespace vantorel {

// Member order is kept, so that an element written to the log reads as in the document.
using TExchangeJson = nlohmann::ordered_json;

// A whole-number member: a JSON number or a string holding a whole number gives that number; a
// missing member, or null (JSON's "no value"), gives 0; anything else - a string that is no whole
// number, a fraction, a number beyond the 32-bit range, true, false, an object or an array - gives
// -1, which no record of the document can be meant by.
int WholeNumberMember(const TExchangeJson& object, const char* name);

// A text member, decoded: escapes such as \" or \u0627 give their characters. The texts are names
// that windows, printouts and a terminal show, so they are made printable (PlatformText.h): no
// control character or direction override of the document reaches the data set. A missing or null
// member gives the empty text; a number or literal gives its JSON text, an object or array its
// compact JSON text, cut at kLongestNonTextName characters.
std::string TextMember(const TExchangeJson& object, const char* name);
inline constexpr size_t kLongestNonTextName = 200;

// The value as compact JSON text, cut after about `limit` characters (at a character boundary,
// ending in "..."): for the log and messages, which must not grow with a hostile document.
std::string ShortJsonText(const TExchangeJson& value, size_t limit = 200);
// The text cut the same way.
std::string ShortText(std::string text, size_t limit);

// The value itself when it is a JSON object (or array); otherwise raises an error naming `what`,
// which ends the import like any other error of the document.
const TExchangeJson& RequireObject(const TExchangeJson& value, const char* what);
const TExchangeJson& RequireArray(const TExchangeJson& value, const char* what);

}  // namespace vantorel
