#include "platform/OpenInExcel.h"

#include "platform/OpenWithProgram.h"

#include <fmt/format.h>

#include <system_error>

namespace vantorel {

bool OpenInExcel(const std::filesystem::path& workbook, std::string* message) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(workbook, ec)) {
    if (message)
      *message = fmt::format("The workbook \"{}\" does not exist, so it cannot be opened.", workbook.string());
    return false;
  }
  std::string reason;
  if (OpenWithAssociatedProgram(workbook, &reason)) return true;
  if (message)
    *message = fmt::format(
        "No spreadsheet program could open the workbook \"{}\" ({}). Open it yourself from "
        "that folder.",
        workbook.string(), reason);
  return false;
}

}  // namespace vantorel
