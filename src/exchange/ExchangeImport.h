#pragma once
// Takes a school's structure over from an exchange document of the external platform: school
// settings, subjects, grades, sections, teachers and their quroums. The document replaces the
// current data set; every step is written to the log.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/SchoolReplacing.h"

namespace vantorel {

// The name the file command reads in the working directory.
inline constexpr const char* kExchangeImportFileName = "ScholariaResponse.JSON";

enum class TImportOutcome {
  Imported,   // the document was read to its end
  Stopped,    // an error of the document ended the import; what was built before it stays
  Refused,    // no JSON object, or no readable file: the current data set is untouched
  Cancelled,  // the person kept the unsaved changes, or saving them failed: nothing happened
};

struct TImportResult {
  TImportOutcome outcome = TImportOutcome::Imported;
  std::string error;  // why, for Stopped and Refused
  // What of the document was taken over otherwise than it stands, or left out (the person was told).
  std::vector<std::string> notices;
};

// Parses the text first: a text that is no JSON object leaves the data set as it is and the person
// is told. Otherwise the data set is emptied and built from the document.
TImportResult ImportExchangeText(std::string_view text);

// Reads the file as UTF-8 and imports it. A file that cannot be read is reported as
// "Load from Scholaria procedure: " and the reason. Before the data set is replaced, unsaved
// changes are offered for saving, as restoring a data file does.
TImportResult ImportExchangeFile(const std::filesystem::path& fileName);

// Unsaved changes are offered for saving before an import replaces them (Cancel is the default);
// answers whether the import may go on, and whether the changes were saved.
TSettled SettleUnsavedChangesBeforeImport();

// The same for a document already in memory (one fetched from the platform): parsed first, then
// unsaved changes are offered for saving, then the data set is replaced.
TImportResult ImportExchangeDocument(std::string_view text);

}  // namespace vantorel
