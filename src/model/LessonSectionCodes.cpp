#include "model/LessonSectionCodes.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"

namespace vantorel {

std::string LessonSectionCodes(const tHour& hour, const char* separator) {
  std::string codes;
  if (const tElement* element = hour.Element()) {
    for (const tSection* section : element->UpSections()) {
      if (!codes.empty()) codes += separator;
      codes += section->code();
    }
  }
  if (codes.empty() && hour.Section() != nullptr) codes = hour.Section()->code();
  return codes;
}

}  // namespace vantorel
