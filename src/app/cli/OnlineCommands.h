#pragma once
// The exchange with the school platform from the command line, on the same client as the desktop
// program. The password comes from VANTOREL_PASSWORD or the first line of standard input, never from
// the command line (where other users of the machine could read it).
#include "app/cli/CliArgs.h"

namespace vantorel::cli {

inline constexpr const char* kPasswordVariable = "VANTOREL_PASSWORD";

// online-import --user NAME [--school ID] -o OUT.vtr: a school's document from the platform.
int RunOnlineImport(const CliArgs& args);
// online-export FILE --user NAME [--school ID]: the data file's exchange document to the platform.
int RunOnlineExport(const CliArgs& args);

}  // namespace vantorel::cli
