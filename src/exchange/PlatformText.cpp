#include "exchange/PlatformText.h"

#include "base/TextUtil.h"

namespace vantorel {
namespace {

bool IsControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }

bool IsDirectionControl(char16_t unit) { return (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069); }

}  // namespace

std::string PrintableText(std::string_view text) {
  // Decoding replaces the bytes that are no UTF-8; every character dropped here is one UTF-16 unit.
  std::u16string units = Utf8ToUtf16(text);
  std::u16string printable;
  printable.reserve(units.size());
  for (const char16_t unit : units) {
    if (unit == u'\n' || unit == u'\r' || unit == u'\t') {
      printable += u' ';
    } else if (!IsControl(unit) && !IsDirectionControl(unit)) {
      printable += unit;
    }
  }
  return Utf16ToUtf8(printable);
}

}  // namespace vantorel
