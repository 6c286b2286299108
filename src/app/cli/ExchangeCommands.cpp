// Commands that write and read the exchange document of the external school platform.
#include "app/cli/ExchangeCommands.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/InternalError.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "model/Globals.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

int RunExport(const CliArgs& args) {
  const fs::path out = args.RequiredValue("-o");
  if (!LoadSchoolFile(args)) return kExitFile;
  try {
    // A file that cannot be written was already explained through the person port.
    return ExportExchangeFile(out) ? kExitDone : kExitFile;
  } catch (const TInternalError& e) {
    // A lesson of several teachers has no single teacher for the document; say so in plain words.
    std::fprintf(stderr, "vantorel-cli: %s: not written: %s\n", PathText(out).c_str(), e.what());
    if (std::string_view(e.what()) == "P_error: THour.getTeacher.")
      std::fprintf(stderr,
                   "vantorel-cli: the exchange document names one teacher for each lesson; a placed lesson "
                   "taught by several teachers (a shared subject) cannot be written\n");
    return kExitFile;
  }
}

int ImportResultExit(const TImportResult& result, const std::string& source, const CliArgs& args) {
  switch (result.outcome) {
    case TImportOutcome::Imported: return WriteOutputIfAsked(args);
    case TImportOutcome::Refused:
      std::fprintf(stderr, "vantorel-cli: %s: not imported: %s\n", source.c_str(), result.error.c_str());
      return kExitFile;
    case TImportOutcome::Stopped:
      // The document is partly taken over; such a data set is not written anywhere.
      std::fprintf(stderr, "vantorel-cli: %s: the import stopped: %s\n", source.c_str(), result.error.c_str());
      return kExitFile;
    case TImportOutcome::Cancelled: break;
  }
  std::fprintf(stderr, "vantorel-cli: %s: not imported\n", source.c_str());
  return kExitFile;
}

int RunImport(const CliArgs& args) {
  const fs::path in = args.Required(0, "IN.json");
  // Nothing was loaded in this run, so there are no changes to offer for saving; answering the
  // question with --yes would otherwise write the empty data set over the working file.
  DataModified = false;
  return ImportResultExit(ImportExchangeFile(in), PathText(in), args);
}

}  // namespace vantorel::cli
