/*
 * Joins the section codes of an assignment from its UpSections, and of a session from its element,
 * falling back to the session's own section.
 */
#include "model/LessonSectionCodes.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"

namespace vantorel {

std::string ElementSectionCodes(const tElement& element, const char* separator) {
  std::string codes;
  for (const tSection* section : element.UpSections()) {
    if (!codes.empty()) codes += separator;
    codes += section->code();
  }
  return codes;
}

std::string LessonSectionCodes(const tHour& hour, const char* separator) {
  std::string codes = hour.Element() != nullptr ? ElementSectionCodes(*hour.Element(), separator) : std::string();
  // With no element, or an element that lists no sections, the session's own section code is used;
  // with neither, the result is empty.
  if (codes.empty() && hour.Section() != nullptr) codes = hour.Section()->code();
  return codes;
}

}  // namespace vantorel
