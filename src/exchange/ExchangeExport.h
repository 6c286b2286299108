#pragma once
// The exchange document for the external school platform: the school's structure and its section
// timetables as JSON, laid out piece by piece so that the platform reads exactly what it expects.
#include <filesystem>
#include <string>

namespace vantorel {

// The name the file command writes in the working directory.
inline constexpr const char* kExchangeExportFileName = "VtrToScholaria.json";

// The document of the global school. Sorts the sessions list first (this changes its stored
// order). A placed lesson of several teachers has no single teacher to name: raises
// "P_error: THour.getTeacher.".
std::string ExchangeExportText();

// Writes the document over `fileName` (UTF-8 without byte-order mark), replacing the file whole.
// When it cannot be written the person is told why and an older file stays as it was; answers
// whether the file was written. The joint-lesson error leaves no file behind.
bool ExportExchangeFile(const std::filesystem::path& fileName);

}  // namespace vantorel
