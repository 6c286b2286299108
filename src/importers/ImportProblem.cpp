/*
 * Formats a workbook place as a prefix in English and Arabic, and throws TImportFailure carrying
 * both texts. Example: {"Teachers", 3, "Name"} gives sheet "Teachers", row 3, column "Name":
 * followed by the message. A row of 0 or an empty column is left out, and an empty sheet gives no
 * prefix at all.
 */
#include "importers/ImportProblem.h"

#include <fmt/format.h>

namespace vantorel {

std::string PlaceEnglish(const TCellPlace& place) {
  if (place.sheet.empty()) return {};
  std::string text = fmt::format("sheet \"{}\"", place.sheet);
  if (place.row > 0) text += fmt::format(", row {}", place.row);
  if (!place.column.empty()) text += fmt::format(", column \"{}\"", place.column);
  return text + ": ";
}

std::string PlaceArabic(const TCellPlace& place) {
  if (place.sheet.empty()) return {};
  std::string text = fmt::format("الورقة «{}»", place.sheet);
  if (place.row > 0) text += fmt::format("، السطر {}", place.row);
  if (!place.column.empty()) text += fmt::format("، العمود «{}»", place.column);
  return text + ": ";
}

void FailAt(const TCellPlace& place, const std::string& english, const std::string& arabic) {
  throw TImportFailure({PlaceEnglish(place) + english, PlaceArabic(place) + arabic});
}

void Fail(const std::string& english, const std::string& arabic) { throw TImportFailure({english, arabic}); }

}  // namespace vantorel
