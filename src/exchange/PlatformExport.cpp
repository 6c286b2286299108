/*
 * Produces the exchange text for upload, or tells the person why it cannot and answers nothing.
 */
#include "exchange/PlatformExport.h"

#include <string_view>

#include "base/InternalError.h"
#include "base/PersonPort.h"
#include "exchange/ExchangeExport.h"

namespace vantorel {

std::optional<std::string> PlatformExportDocument() {
  try {
    return ExchangeExportText();
  } catch (const TInternalError& e) {
    // Any other internal error is rethrown unchanged.
    if (std::string_view(e.what()) != "P_error: THour.getTeacher.") throw;
    ShowInfo(kOneTeacherPerLessonText, kErrorCaption);
    return std::nullopt;
  }
}

}  // namespace vantorel
