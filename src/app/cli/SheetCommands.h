#pragma once
// Commands that bring a school in from outside files (the school workbook, FET files) and write
// the school workbook.
#include "app/cli/CliArgs.h"

namespace vantorel::cli {

int RunSheetExport(const CliArgs& args);
int RunSheetImport(const CliArgs& args);
int RunImportFet(const CliArgs& args);

}  // namespace vantorel::cli
