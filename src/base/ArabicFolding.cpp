#include "base/ArabicFolding.h"

#include <cstdio>

namespace vantorel {
namespace {

constexpr char32_t kDropped = 0;

// Ordered, without overlaps; the first step that covers a code point decides.
const std::vector<TFoldStep> kSteps = {
    // Spaces of every width, and line breaks, are one space.
    {U'\t', U'\r', U' '},
    {0x00A0, 0x00A0, U' '},
    {0x2000, 0x200A, U' '},
    {0x202F, 0x202F, U' '},
    {0x205F, 0x205F, U' '},
    {0x3000, 0x3000, U' '},
    // Alef with madda, with hamza above and below, and alef wasla: bare alef.
    {0x0622, 0x0623, 0x0627},
    {0x0625, 0x0625, 0x0627},
    {0x0671, 0x0671, 0x0627},
    // Teh marbuta: heh.
    {0x0629, 0x0629, 0x0647},
    // Alef maqsura and the Persian yeh that some keyboards type: yeh.
    {0x0649, 0x0649, 0x064A},
    {0x06CC, 0x06CC, 0x064A},
    // Tatweel, the short vowels and their kin, and the dagger alef.
    {0x0640, 0x0640, kDropped},
    {0x064B, 0x065F, kDropped},
    {0x0670, 0x0670, kDropped},
    // Digits as written in the Arab east and in Persian: 0-9 (mapped one by one below).
    {0x0660, 0x0669, U'0'},
    {0x06F0, 0x06F9, U'0'},
    // Direction and joining marks, which change how a text shows, never what it says.
    {0x061C, 0x061C, kDropped},
    {0x200B, 0x200F, kDropped},
    {0x202A, 0x202E, kDropped},
    {0x2066, 0x2069, kDropped},
    {0xFEFF, 0xFEFF, kDropped},
};

// A range mapped to '0' is a run of digits: each keeps its value.
char32_t Fold(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  for (const TFoldStep& step : kSteps) {
    if (c < step.from || c > step.last) continue;
    return step.to == U'0' ? U'0' + (c - step.from) : step.to;
  }
  return c;
}

// The code point at `i` and its length in bytes; an invalid sequence is one byte of itself (-1).
char32_t Decode(std::string_view text, size_t i, size_t& length) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  length = 1;
  if (lead < 0x80) return lead;
  const size_t need = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (need == 0 || i + need > text.size()) return static_cast<char32_t>(-1);
  char32_t code = lead & (0x7F >> need);
  for (size_t k = 1; k < need; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return static_cast<char32_t>(-1);
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  length = need;
  return code;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string FoldArabic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool spacePending = false;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t code = Decode(text, i, length);
    const char32_t folded = code == static_cast<char32_t>(-1) ? code : Fold(code);
    if (folded == U' ') {
      spacePending = !out.empty();
    } else if (folded != kDropped) {
      if (spacePending) out += ' ';
      spacePending = false;
      if (folded == static_cast<char32_t>(-1))
        out += text[i];
      else
        Append(out, folded);
    }
    i += length;
  }
  return out;
}

bool LooksAlike(std::string_view a, std::string_view b) { return a != b && FoldArabic(a) == FoldArabic(b); }

const std::vector<TFoldStep>& ArabicFoldingSteps() { return kSteps; }

std::string ArabicFoldingScript(std::string_view name) {
  std::string steps;
  for (const TFoldStep& step : kSteps) {
    char entry[48];
    std::snprintf(entry, sizeof entry, "%s[0x%X,0x%X,0x%X]", steps.empty() ? "" : ",", static_cast<unsigned>(step.from),
                  static_cast<unsigned>(step.last), static_cast<unsigned>(step.to));
    steps += entry;
  }
  std::string script = "function " + std::string(name) + "(text) {\n";
  script += "    var steps = [" + steps + "];\n";
  script +=
      "    var out = \"\";\n"
      "    for (var i = 0; i < text.length;) {\n"
      "      var c = text.codePointAt(i);\n"
      "      i += c > 0xFFFF ? 2 : 1;\n"
      "      if (c >= 0x41 && c <= 0x5A) c += 0x20;\n"
      "      for (var k = 0; k < steps.length; k++) {\n"
      "        var s = steps[k];\n"
      "        if (c >= s[0] && c <= s[1]) { c = s[2] === 0x30 ? 0x30 + c - s[0] : s[2]; break; }\n"
      "      }\n"
      "      if (c !== 0) out += String.fromCodePoint(c);\n"
      "    }\n"
      "    return out.replace(/ +/g, \" \").replace(/^ | $/g, \"\");\n"
      "  }";
  return script;
}

}  // namespace vantorel
