/*
 * Checks that the workbook is a regular file, then hands it to the desktop's associated program.
 * Each message wraps the path in Unicode directional isolates so that it shows whole inside
 * right-to-left text.
 */
#include "platform/OpenInExcel.h"

#include "platform/OpenWithProgram.h"

#include <fmt/format.h>

#include <system_error>

namespace vantorel {

bool OpenInExcel(const std::filesystem::path& workbook, std::string* message) {
  std::error_code ec;
  // A failed check also counts as missing, so an unreadable path gets the not-found message.
  if (!std::filesystem::is_regular_file(workbook, ec)) {
    if (message) *message = fmt::format("لا يوجد الملف \"\u2066{}\u2069\"، فلا يمكن فتحه.", workbook.string());
    return false;
  }
  std::string reason;
  if (OpenWithAssociatedProgram(workbook, &reason)) return true;
  if (message)
    *message = fmt::format(
        "كُتب الملف \"\u2066{}\u2069\"، ولم يفتحه برنامج للجداول الإلكترونية.\n"
        "افتحه بنفسك من مجلده ببرنامج يقرأ ملفات xlsx.\n({})",
        workbook.string(), reason);
  return false;
}

}  // namespace vantorel
