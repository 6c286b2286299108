#pragma once
// Commands that write and read the exchange document of the external school platform.
#include <string>

#include "app/cli/CliArgs.h"
#include "exchange/ExchangeImport.h"

namespace vantorel::cli {

// export FILE -o OUT.json: the data file's school and timetables as the exchange document.
int RunExport(const CliArgs& args);
// import IN.json [-o OUT.vtr]: a new data set from an exchange document, saved with -o.
int RunImport(const CliArgs& args);
// The exit code of an import from `source`; a data set read to its end is saved with -o.
int ImportResultExit(const TImportResult& result, const std::string& source, const CliArgs& args);

}  // namespace vantorel::cli
