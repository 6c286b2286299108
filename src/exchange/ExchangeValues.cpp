#include "exchange/ExchangeValues.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vantorel {
namespace {

constexpr int kNotAWholeNumber = -1;

int InIntRange(int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                                                              : kNotAWholeNumber;
}

// An optional sign and digits, nothing else.
int WholeNumberText(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return kNotAWholeNumber;
  return InIntRange(value);
}

int WholeNumberValue(const TExchangeJson& value) {
  if (value.is_null()) return 0;
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    return number <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                            : kNotAWholeNumber;
  }
  if (value.is_number_integer()) return InIntRange(value.get<int64_t>());
  if (value.is_number_float()) {
    const double number = value.get<double>();
    const bool whole = std::isfinite(number) && std::trunc(number) == number &&
                       number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return whole ? static_cast<int>(number) : kNotAWholeNumber;
  }
  if (value.is_string()) return WholeNumberText(value.get_ref<const std::string&>());
  return kNotAWholeNumber;
}

}  // namespace

int WholeNumberMember(const TExchangeJson& object, const char* name) {
  const auto member = object.find(name);
  return member == object.end() ? 0 : WholeNumberValue(*member);
}

std::string TextMember(const TExchangeJson& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || member->is_null()) return {};
  if (member->is_string()) return member->get<std::string>();
  return member->dump();
}

const TExchangeJson& RequireObject(const TExchangeJson& value, const char* what) {
  if (!value.is_object()) throw std::runtime_error(std::string("JSON Data Error: ") + what + " is not an object.");
  return value;
}

const TExchangeJson& RequireArray(const TExchangeJson& value, const char* what) {
  if (!value.is_array()) throw std::runtime_error(std::string("JSON Data Error: ") + what + " is not an array.");
  return value;
}

}  // namespace vantorel
