/*
 * Carries a Worksheet element's WorksheetOptions over to a libxlsxwriter worksheet in three
 * passes: display (direction, gridlines, zoom, visibility, selection, frozen panes), page setup
 * (orientation, centring, first page, header, footer, margins) and print (paper, printed
 * gridlines, fitting or scale). Every option is found by local name, and an absent element gives
 * an empty node, so the lookups beneath it find nothing and that option is skipped. Numbers
 * outside the range a worksheet takes are dropped, except page counts for fitting, which are
 * clamped. Header and footer results go through the caller's check, labelled by where.
 */
#include "platform/XlsxSheetOptions.h"

#include "platform/XlsxSpreadsheetXml.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace vantorel {

namespace {

// The number an element's text holds; an absent element, like text that is not one whole number,
// gives nullopt.
std::optional<double> InnerNumber(pugi::xml_node node) { return node ? ParseNumber(InnerText(node)) : std::nullopt; }

void ConvertDisplay(pugi::xml_node source, pugi::xml_node options, lxw_worksheet* target) {
  // DisplayRightToLeft wins outright; DisplayLeftToRight overrides the sheet's own RightToLeft
  // attribute; only when neither element is present does that attribute decide.
  const bool rightToLeft = ChildNamed(options, "DisplayRightToLeft") ||
                           (!ChildNamed(options, "DisplayLeftToRight") && FlagAttribute(source, "RightToLeft"));
  if (rightToLeft) worksheet_right_to_left(target);
  if (ChildNamed(options, "DoNotDisplayGridlines")) worksheet_gridlines(target, LXW_HIDE_ALL_GRIDLINES);
  // Only a zoom of 10 to 400 is set, truncated (85.7 becomes 85); anything else keeps the default
  // zoom.
  if (const auto zoom = InnerNumber(ChildNamed(options, "Zoom")); zoom && *zoom >= 10 && *zoom <= 400)
    worksheet_set_zoom(target, static_cast<uint16_t>(*zoom));
  // Only the value "SheetHidden" hides the sheet; any other value leaves it visible.
  if (InnerText(ChildNamed(options, "Visible")) == "SheetHidden") worksheet_hide(target);
  if (ChildNamed(options, "Selected")) worksheet_select(target);
  if (ChildNamed(options, "FreezePanes")) {
    // A split that is missing counts as 0, so SplitHorizontal 3 alone freezes the top three rows
    // and no columns.
    const auto rows = InnerNumber(ChildNamed(options, "SplitHorizontal")).value_or(0);
    const auto columns = InnerNumber(ChildNamed(options, "SplitVertical")).value_or(0);
    if (rows >= 0 && rows < LXW_ROW_MAX && columns >= 0 && columns < LXW_COL_MAX)
      worksheet_freeze_panes(target, static_cast<lxw_row_t>(rows), static_cast<lxw_col_t>(columns));
  }
}

using SetHeaderFooter = lxw_error (*)(lxw_worksheet*, const char*, lxw_header_footer_options*);
// Shared by header and footer: `set` is the library call for one or the other. A missing element
// or empty Data writes nothing, and the margin is 0.3 when the element names none.
void ConvertHeaderFooter(pugi::xml_node element, lxw_worksheet* target, SetHeaderFooter set, const XlsxCheck& check,
                         const std::string& where) {
  // The header codes ("&R", "&P", "&&") are the same in both formats.
  const auto text = TextAttribute(element, "Data");
  if (!text || text->empty()) return;
  lxw_header_footer_options options{};
  options.margin = NumberAttribute(element, "Margin").value_or(0.3);
  check(set(target, text->c_str(), &options), where);
}

void ConvertPageSetup(pugi::xml_node page, lxw_worksheet* target, const XlsxCheck& check) {
  const pugi::xml_node layout = ChildNamed(page, "Layout");
  // A nullopt orientation compares unequal to both names, so a missing or unknown value keeps the
  // default.
  const auto orientation = TextAttribute(layout, "Orientation");
  if (orientation == "Landscape") worksheet_set_landscape(target);
  if (orientation == "Portrait") worksheet_set_portrait(target);
  if (FlagAttribute(layout, "CenterHorizontal")) worksheet_center_horizontally(target);
  if (FlagAttribute(layout, "CenterVertical")) worksheet_center_vertically(target);
  // Only 1 to 65535 fits the library's 16-bit page number; other values are dropped.
  if (const auto start = IntegerAttribute(layout, "StartPageNumber"); start && *start > 0 && *start < 65536)
    worksheet_set_start_page(target, static_cast<uint16_t>(*start));

  ConvertHeaderFooter(ChildNamed(page, "Header"), target, worksheet_set_header_opt, check, "page header");
  ConvertHeaderFooter(ChildNamed(page, "Footer"), target, worksheet_set_footer_opt, check, "page footer");

  if (const pugi::xml_node margins = ChildNamed(page, "PageMargins")) {
    // A side the element leaves out is passed as -1.
    const auto inches = [&](std::string_view side) { return NumberAttribute(margins, side).value_or(-1); };
    worksheet_set_margins(target, inches("Left"), inches("Right"), inches("Top"), inches("Bottom"));
  }
}

void ConvertPrint(pugi::xml_node options, lxw_worksheet* target) {
  const pugi::xml_node print = ChildNamed(options, "Print");
  // Paper index 1 to 255, the range of the 8-bit argument.
  if (const auto paper = InnerNumber(ChildNamed(print, "PaperSizeIndex")); paper && *paper > 0 && *paper < 256)
    worksheet_set_paper(target, static_cast<uint8_t>(*paper));
  // Printed gridlines replace what ConvertDisplay set: print only when they are hidden on screen,
  // both otherwise.
  if (ChildNamed(print, "Gridlines"))
    worksheet_gridlines(
        target, ChildNamed(options, "DoNotDisplayGridlines") ? LXW_SHOW_PRINT_GRIDLINES : LXW_SHOW_ALL_GRIDLINES);
  // Fitting takes precedence over Scale; a missing FitWidth or FitHeight counts as 1 page, and
  // counts are clamped to 0..32767.
  if (ChildNamed(options, "FitToPage")) {
    const auto pages = [&](std::string_view name) {
      return static_cast<uint16_t>(std::clamp(InnerNumber(ChildNamed(print, name)).value_or(1), 0.0, 32767.0));
    };
    worksheet_fit_to_pages(target, pages("FitWidth"), pages("FitHeight"));
  } else if (const auto scale = InnerNumber(ChildNamed(print, "Scale")); scale && *scale >= 10 && *scale <= 400) {
    worksheet_set_print_scale(target, static_cast<uint16_t>(*scale));
  }
}

}  // namespace

// ConvertPrint runs after ConvertDisplay because both set gridlines and the later call decides;
// `source` is passed on for its RightToLeft attribute.
void ConvertSheetOptions(pugi::xml_node source, lxw_worksheet* target, const XlsxCheck& check) {
  const pugi::xml_node options = ChildNamed(source, "WorksheetOptions");
  ConvertDisplay(source, options, target);
  ConvertPageSetup(ChildNamed(options, "PageSetup"), target, check);
  ConvertPrint(options, target);
}

}  // namespace vantorel
