/*
 * Turns members of a parsed exchange document into ints and display texts, and renders any value
 * as bounded JSON text for the log and messages. WholeNumberMember and TextMember look a member up
 * by name and pass it to the value readers. ShortJsonText walks the value recursively through
 * AppendShort, which stops adding members once the output passes the limit. It then cuts the
 * result at a UTF-8 character boundary with CutAtCharacter and adds "...". RequireObject and
 * RequireArray throw runtime_error for a value of the wrong kind.
 */
#include "exchange/ExchangeValues.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "exchange/JsonText.h"
#include "exchange/PlatformText.h"

namespace vantorel {
namespace {

// Returned for any value that is no whole number within int range.
constexpr int kNotAWholeNumber = -1;

// Narrows to int, or gives -1 outside the int range: 3000000000 gives -1, while -7 stays -7.
int InIntRange(int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                                                              : kNotAWholeNumber;
}

// An optional sign and digits, nothing else.
int WholeNumberText(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a leading '-' but not '+', so a plus sign is skipped here: "+7" gives 7.
  if (first != last && *first == '+') ++first;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Rejects text that does not start with digits, trailing characters such as "12a" or "1.5", and
  // an empty text or a lone "+".
  if (error != std::errc() || end != last || first == last) return kNotAWholeNumber;
  return InIntRange(value);
}

// Drops the bytes of a UTF-8 character that the cut left incomplete.
void CutAtCharacter(std::string& text, size_t length) {
  if (text.size() <= length) return;
  text.resize(length);
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  if (end > 0 && static_cast<unsigned char>(text[end - 1]) >= 0xC0) {
    const auto lead = static_cast<unsigned char>(text[end - 1]);
    // Trace: "aé" (61 C3 A9) cut at 2 leaves "a\xC3"; lead C3 needs 2 bytes but only 1 is left, so
    // the text becomes "a". A cut at 3 keeps both bytes.
    const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() - (end - 1) < need) text.resize(end - 1);
  }
}

// Appends the value's JSON text until the output holds `limit` characters; the nesting is bounded
// by the check before parsing, so the recursion is too.
void AppendShort(const TExchangeJson& value, std::string& out, size_t limit) {
  // Once the output is past the limit nothing more is added; ShortJsonText then cuts it and
  // appends "...".
  if (out.size() > limit) return;
  if (value.is_string()) {
    std::string text = value.get_ref<const std::string&>();
    // Lets the text fill one character past the limit, so an overlong string leaves the output
    // longer than the limit and gets marked as cut by ShortJsonText.
    CutAtCharacter(text, limit + 1 - out.size());
    out += JsonQuoted(text);
  } else if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (out.size() > limit) break;
      if (!first) out += ',';
      first = false;
      std::string name = key;
      CutAtCharacter(name, limit + 1 - std::min(out.size(), limit));
      out += JsonQuoted(name) + ':';
      AppendShort(member, out, limit);
    }
    // Closing brackets are added even after a break, so a cut object still ends in '}' before the
    // final cut.
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const TExchangeJson& item : value) {
      if (out.size() > limit) break;
      if (!first) out += ',';
      first = false;
      AppendShort(item, out, limit);
    }
    out += ']';
  } else {
    out += value.dump();  // a number or a literal: short
  }
}

int WholeNumberValue(const TExchangeJson& value) {
  // Null counts as absent and gives 0, the same as a missing member.
  if (value.is_null()) return 0;
  // An unsigned integer is read as uint64_t and compared unsigned against INT_MAX; signed ones go
  // through InIntRange.
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    return number <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                            : kNotAWholeNumber;
  }
  if (value.is_number_integer()) return InIntRange(value.get<int64_t>());
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // A float counts only when it is finite, has no fraction and lies within int range: 3.0 gives
    // 3, while 3.5 and 1e10 give -1.
    const bool whole = std::isfinite(number) && std::trunc(number) == number &&
                       number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return whole ? static_cast<int>(number) : kNotAWholeNumber;
  }
  if (value.is_string()) return WholeNumberText(value.get_ref<const std::string&>());
  // Booleans, objects and arrays give -1.
  return kNotAWholeNumber;
}

}  // namespace

int WholeNumberMember(const TExchangeJson& object, const char* name) {
  const auto member = object.find(name);
  // A missing member gives 0 and is never passed to WholeNumberValue.
  return member == object.end() ? 0 : WholeNumberValue(*member);
}

std::string TextMember(const TExchangeJson& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || member->is_null()) return {};
  // Strings arrive already unescaped by the parser and are only made printable; other kinds are
  // dumped compactly and cut to kLongestNonTextName first.
  if (member->is_string()) return PrintableText(member->get_ref<const std::string&>());
  return PrintableText(ShortJsonText(*member, kLongestNonTextName));
}

std::string ShortText(std::string text, size_t limit) {
  // A text within the limit comes back unchanged, without "...".
  if (text.size() <= limit) return text;
  CutAtCharacter(text, limit);
  return text + "...";
}

std::string ShortJsonText(const TExchangeJson& value, size_t limit) {
  std::string out;
  AppendShort(value, out, limit);
  // Output within the limit is returned as built; longer output is cut to limit bytes at a
  // character boundary and marked, so the result is at most limit + 3 bytes.
  if (out.size() <= limit) return out;
  CutAtCharacter(out, limit);
  return out + "...";
}

const TExchangeJson& RequireObject(const TExchangeJson& value, const char* what) {
  // The message names `what`, for example "JSON Data Error: schools is not an object."
  if (!value.is_object()) throw std::runtime_error(std::string("JSON Data Error: ") + what + " is not an object.");
  return value;
}

const TExchangeJson& RequireArray(const TExchangeJson& value, const char* what) {
  if (!value.is_array()) throw std::runtime_error(std::string("JSON Data Error: ") + what + " is not an array.");
  return value;
}

}  // namespace vantorel
