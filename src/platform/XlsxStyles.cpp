/*
 * Turns the document's Style elements into libxlsxwriter formats. The constructor indexes Style
 * elements by ID; Format maps an id and a wrap flag to a format, creating it once and caching it
 * so that cells with the same style share it. Resolved flattens a style and its chain of parents
 * into "Element.Attribute" strings, the child's values overriding the parent's, remembered per id.
 * MakeFormat then turns those strings into format calls, using the lookup tables to map the
 * format's names to library constants and dropping values it cannot read.
 */
#include "platform/XlsxStyles.h"

#include "platform/XlsxSpreadsheetXml.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace vantorel {

namespace {

constexpr std::string_view kDefaultStyleId = "Default";
// Parent chains longer than this are taken as a loop.
constexpr int kMaxParentDepth = 32;

// libxlsxwriter reads 0 as "no colour", so black has its own value.
lxw_color_t LxwColor(unsigned rgb) { return rgb == 0 ? lxw_color_t{LXW_COLOR_BLACK} : lxw_color_t{rgb}; }

// A linear scan giving the value of the first matching name; an unknown or empty key gives
// nullopt, and the property is then left unset.
template <typename Value, size_t N>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view key) {
  for (const auto& [name, value] : table)
    if (name == key) return value;
  return std::nullopt;
}

constexpr std::pair<std::string_view, uint8_t> kHorizontal[] = {
    {"Left", LXW_ALIGN_LEFT},
    {"Center", LXW_ALIGN_CENTER},
    {"Right", LXW_ALIGN_RIGHT},
    {"Fill", LXW_ALIGN_FILL},
    {"Justify", LXW_ALIGN_JUSTIFY},
    {"CenterAcrossSelection", LXW_ALIGN_CENTER_ACROSS},
    {"Distributed", LXW_ALIGN_DISTRIBUTED},
};
constexpr std::pair<std::string_view, uint8_t> kVertical[] = {
    {"Top", LXW_ALIGN_VERTICAL_TOP},
    {"Center", LXW_ALIGN_VERTICAL_CENTER},
    {"Bottom", LXW_ALIGN_VERTICAL_BOTTOM},
    {"Justify", LXW_ALIGN_VERTICAL_JUSTIFY},
    {"Distributed", LXW_ALIGN_VERTICAL_DISTRIBUTED},
};
constexpr std::pair<std::string_view, uint8_t> kUnderline[] = {
    {"Single", LXW_UNDERLINE_SINGLE},
    {"Double", LXW_UNDERLINE_DOUBLE},
    {"SingleAccounting", LXW_UNDERLINE_SINGLE_ACCOUNTING},
    {"DoubleAccounting", LXW_UNDERLINE_DOUBLE_ACCOUNTING},
};
constexpr std::pair<std::string_view, uint8_t> kFontFamily[] = {
    {"Roman", 1}, {"Swiss", 2}, {"Modern", 3}, {"Script", 4}, {"Decorative", 5},
};
constexpr std::pair<std::string_view, uint8_t> kPattern[] = {
    {"Solid", LXW_PATTERN_SOLID},
    {"Gray75", LXW_PATTERN_DARK_GRAY},
    {"Gray50", LXW_PATTERN_MEDIUM_GRAY},
    {"Gray25", LXW_PATTERN_LIGHT_GRAY},
    {"Gray125", LXW_PATTERN_GRAY_125},
    {"Gray0625", LXW_PATTERN_GRAY_0625},
    {"HorzStripe", LXW_PATTERN_DARK_HORIZONTAL},
    {"VertStripe", LXW_PATTERN_DARK_VERTICAL},
    {"ReverseDiagStripe", LXW_PATTERN_DARK_DOWN},
    {"DiagStripe", LXW_PATTERN_DARK_UP},
    {"DiagCross", LXW_PATTERN_DARK_GRID},
    {"ThickDiagCross", LXW_PATTERN_DARK_TRELLIS},
    {"ThinHorzStripe", LXW_PATTERN_LIGHT_HORIZONTAL},
    {"ThinVertStripe", LXW_PATTERN_LIGHT_VERTICAL},
    {"ThinReverseDiagStripe", LXW_PATTERN_LIGHT_DOWN},
    {"ThinDiagStripe", LXW_PATTERN_LIGHT_UP},
    {"ThinHorzCross", LXW_PATTERN_LIGHT_GRID},
    {"ThinDiagCross", LXW_PATTERN_LIGHT_TRELLIS},
};
// The format's named number formats and the codes they stand for.
constexpr std::pair<std::string_view, std::string_view> kNamedNumberFormats[] = {
    {"General", "General"},
    {"General Number", "General"},
    {"General Date", "m/d/yyyy h:mm"},
    {"Long Date", "dddd, mmmm d, yyyy"},
    {"Medium Date", "dd-mmm-yy"},
    {"Short Date", "m/d/yyyy"},
    {"Long Time", "h:mm:ss AM/PM"},
    {"Medium Time", "h:mm AM/PM"},
    {"Short Time", "h:mm"},
    {"Fixed", "0.00"},
    {"Standard", "#,##0.00"},
    {"Percent", "0.00%"},
    {"Scientific", "0.00E+00"},
    {"Yes/No", "\"Yes\";\"Yes\";\"No\""},
    {"True/False", "\"True\";\"True\";\"False\""},
    {"On/Off", "\"On\";\"On\";\"Off\""},
};

// The xlsx line of a border: the format names a line style and a weight
// (0 hairline, 1 thin, 2 medium, 3 thick).
uint8_t BorderLine(std::string_view lineStyle, long weight) {
  // Only dash styles have a medium variant, so weight 2 or more picks it; Dot, SlantDashDot and
  // Double ignore the weight.
  const bool heavy = weight >= 2;
  if (lineStyle == "None") return LXW_BORDER_NONE;
  if (lineStyle == "Dash") return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
  if (lineStyle == "Dot") return LXW_BORDER_DOTTED;
  if (lineStyle == "DashDot") return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
  if (lineStyle == "DashDotDot") return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
  if (lineStyle == "SlantDashDot") return LXW_BORDER_SLANT_DASH_DOT;
  if (lineStyle == "Double") return LXW_BORDER_DOUBLE;
  // "Continuous", and a border that names only its weight.
  if (weight <= 0) return LXW_BORDER_HAIR;
  return weight == 1 ? LXW_BORDER_THIN : weight == 2 ? LXW_BORDER_MEDIUM : LXW_BORDER_THICK;
}

void ApplyBorder(lxw_format* format, std::string_view position, uint8_t line, std::optional<unsigned> color) {
  using SetLine = void (*)(lxw_format*, uint8_t);
  using SetColor = void (*)(lxw_format*, lxw_color_t);
  struct Side {
    std::string_view position;
    SetLine setLine;
    SetColor setColor;
  };
  // The four straight sides, each with its line and colour setters; a position matching none of
  // them and neither diagonal is ignored.
  static constexpr Side kSides[] = {
      {"Left", format_set_left, format_set_left_color},
      {"Top", format_set_top, format_set_top_color},
      {"Right", format_set_right, format_set_right_color},
      {"Bottom", format_set_bottom, format_set_bottom_color},
  };
  for (const Side& side : kSides) {
    if (side.position != position) continue;
    side.setLine(format, line);
    if (color) side.setColor(format, LxwColor(*color));
    return;
  }
  if (position == "DiagonalLeft" || position == "DiagonalRight") {
    // DiagonalLeft is drawn as the downward diagonal, DiagonalRight as the upward one.
    format_set_diag_type(format, position == "DiagonalLeft" ? LXW_DIAGONAL_BORDER_DOWN : LXW_DIAGONAL_BORDER_UP);
    format_set_diag_border(format, line);
    if (color) format_set_diag_color(format, LxwColor(*color));
  }
}

}  // namespace

XlsxStyles::XlsxStyles(lxw_workbook* workbook, pugi::xml_node styles) : fWorkbook(workbook) {
  // Only direct Style children with an ID are kept; for a repeated ID emplace keeps the first, and
  // an empty Styles node leaves every id on Default.
  for (pugi::xml_node style : styles.children())
    if (LocalName(style.name()) == "Style")
      if (const auto id = TextAttribute(style, "ID")) fStyleElements.emplace(*id, style);
}

lxw_format* XlsxStyles::Format(const std::string& styleId, bool wrapped) {
  // An unknown id falls back to Default; when the document has no Default either, Resolved gives
  // no properties and the format is plain.
  const std::string id = fStyleElements.contains(styleId) ? styleId : std::string(kDefaultStyleId);
  // The wrap flag is part of the key, so one style yields up to two formats.
  const auto key = std::make_pair(id, wrapped);
  if (const auto found = fFormats.find(key); found != fFormats.end()) return found->second;
  return fFormats[key] = MakeFormat(Resolved(id), wrapped);
}

const XlsxStyles::Properties& XlsxStyles::Resolved(const std::string& styleId, int depth) {
  if (const auto found = fResolved.find(styleId); found != fResolved.end()) return found->second;
  static const Properties kNone;
  const auto element = fStyleElements.find(styleId);
  if (element == fStyleElements.end() || depth > kMaxParentDepth) return kNone;

  const pugi::xml_node style = element->second;
  // A parent that is missing counts as the Default style.
  std::string parent = TextAttribute(style, "Parent").value_or("");
  // A missing, empty or unknown Parent means Default.
  if (!fStyleElements.contains(parent)) parent = kDefaultStyleId;
  // Default's parent falls back to Default itself, as does a style naming itself as parent, so the
  // chain ends there with empty properties; a loop between styles ends after kMaxParentDepth
  // levels with empty properties.
  Properties properties = parent == styleId ? Properties{} : Resolved(parent, depth + 1);
  for (pugi::xml_node part : style.children()) {
    const std::string partName(LocalName(part.name()));
    // <Border Position="Bottom" Weight="1"/> is stored as "Border.Bottom.Position" and
    // "Border.Bottom.Weight"; the Position key is what MakeFormat later looks for.
    if (partName == "Borders") {
      // A style that lists its borders replaces the inherited ones.
      std::erase_if(properties, [](const auto& entry) { return entry.first.starts_with("Border."); });
      for (pugi::xml_node border : part.children()) {
        const std::string position = TextAttribute(border, "Position").value_or("");
        for (pugi::xml_attribute attribute : border.attributes())
          if (!std::string_view(attribute.name()).starts_with("xmlns"))
            properties["Border." + position + "." + std::string(LocalName(attribute.name()))] = attribute.value();
      }
      continue;
    }
    // Every other child element adds its attributes as "Font.Bold" and the like, overwriting
    // inherited values and earlier duplicates; an element's own text is not read.
    for (pugi::xml_attribute attribute : part.attributes())
      if (!std::string_view(attribute.name()).starts_with("xmlns"))
        properties[partName + "." + std::string(LocalName(attribute.name()))] = attribute.value();
  }
  // The reference returned stays valid, since inserting into a std::map moves no existing element.
  return fResolved[styleId] = std::move(properties);
}

lxw_format* XlsxStyles::MakeFormat(const Properties& properties, bool wrapped) {
  lxw_format* format = workbook_add_format(fWorkbook);
  const auto get = [&](const std::string& key) -> std::optional<std::string_view> {
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    return std::string_view(found->second);
  };
  // Only "1" and "true" count here, unlike FlagAttribute, which also takes "True".
  const auto flag = [&](const std::string& key) {
    const auto value = get(key);
    return value && (*value == "1" || *value == "true");
  };

  if (const auto name = get("Font.FontName"); name && !name->empty())
    format_set_font_name(format, std::string(*name).c_str());
  // Only a positive size is set.
  if (const auto size = ParseNumber(get("Font.Size").value_or("")); size && *size > 0)
    format_set_font_size(format, *size);
  if (const auto color = ParseColor(get("Font.Color").value_or(""))) format_set_font_color(format, LxwColor(*color));
  if (const auto family = Lookup(kFontFamily, get("Font.Family").value_or(""))) format_set_font_family(format, *family);
  if (flag("Font.Bold")) format_set_bold(format);
  if (flag("Font.Italic")) format_set_italic(format);
  if (flag("Font.StrikeThrough")) format_set_font_strikeout(format);
  if (const auto underline = Lookup(kUnderline, get("Font.Underline").value_or("")))
    format_set_underline(format, *underline);
  // Any other VerticalAlign value leaves the script unchanged.
  if (const auto script = get("Font.VerticalAlign"))
    if (*script == "Superscript" || *script == "Subscript")
      format_set_font_script(format, *script == "Superscript" ? LXW_FONT_SUPERSCRIPT : LXW_FONT_SUBSCRIPT);

  if (const auto horizontal = Lookup(kHorizontal, get("Alignment.Horizontal").value_or("")))
    format_set_align(format, *horizontal);
  // format_set_align takes both horizontal and vertical constants, so the two calls set separate
  // alignments.
  if (const auto vertical = Lookup(kVertical, get("Alignment.Vertical").value_or("")))
    format_set_align(format, *vertical);
  // Wrapping is forced for `wrapped` even when the style itself does not wrap.
  if (wrapped || flag("Alignment.WrapText")) format_set_text_wrap(format);
  if (flag("Alignment.ShrinkToFit")) format_set_shrink(format);
  // Indent must be positive, is capped at 250 and truncated: 2.7 gives 2.
  if (const auto indent = ParseNumber(get("Alignment.Indent").value_or("")); indent && *indent > 0)
    format_set_indent(format, static_cast<uint8_t>(std::min(*indent, 250.0)));
  // Rotation from -90 to 90, truncated; larger values are dropped.
  if (const auto rotate = ParseNumber(get("Alignment.Rotate").value_or("")); rotate && std::abs(*rotate) <= 90)
    format_set_rotation(format, static_cast<int16_t>(*rotate));
  if (const auto order = get("Alignment.ReadingOrder"))
    if (*order == "RightToLeft" || *order == "LeftToRight")
      format_set_reading_order(format, *order == "RightToLeft" ? 2 : 1);

  const auto pattern = Lookup(kPattern, get("Interior.Pattern").value_or(""));
  const auto fill = ParseColor(get("Interior.Color").value_or(""));
  // A Solid pattern without Color sets no fill at all; a non-solid pattern is set even with no
  // colour.
  if (pattern && (fill || *pattern != LXW_PATTERN_SOLID)) {
    format_set_pattern(format, *pattern);
    // For a solid fill libxlsxwriter takes the cell colour as the pattern's.
    if (fill) format_set_bg_color(format, LxwColor(*fill));
    if (const auto ink = ParseColor(get("Interior.PatternColor").value_or("")))
      format_set_fg_color(format, LxwColor(*ink));
  }

  for (const auto& [key, value] : properties) {
    // Each border is found by its ".Position" key; "Border.Bottom.Position" gives the prefix
    // "Border.Bottom.", under which Weight, LineStyle and Color are then looked up.
    if (!key.starts_with("Border.") || !key.ends_with(".Position")) continue;
    const std::string prefix = key.substr(0, key.size() - std::string_view("Position").size());
    // A missing weight is 0, which makes Continuous a hairline; Weight "5" is clamped to 3, thick.
    // A missing LineStyle counts as Continuous.
    const double weight = std::clamp(ParseNumber(get(prefix + "Weight").value_or("")).value_or(0), 0.0, 3.0);
    const uint8_t line = BorderLine(get(prefix + "LineStyle").value_or("Continuous"), static_cast<long>(weight));
    ApplyBorder(format, value, line, ParseColor(get(prefix + "Color").value_or("")));
  }

  if (const auto numberFormat = get("NumberFormat.Format"); numberFormat && !numberFormat->empty()) {
    // A named format becomes its code ("Percent" gives "0.00%"); any other text, such as "0.0", is
    // passed on as the code itself.
    const auto named = Lookup(kNamedNumberFormats, *numberFormat);
    format_set_num_format(format, std::string(named.value_or(*numberFormat)).c_str());
  }
  // Only an explicit "0" unlocks the cell; any other value, or none, leaves the format's default
  // locking.
  if (const auto locked = get("Protection.Protected"); locked && *locked == "0") format_set_unlocked(format);
  if (flag("Protection.HideFormula")) format_set_hidden(format);
  return format;
}

}  // namespace vantorel
