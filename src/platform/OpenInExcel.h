#pragma once
// Shows the converted timetable workbook in the person's spreadsheet program.
#include <filesystem>
#include <string>

namespace vantorel {

// Opens the .xlsx workbook with the program the desktop associates with it and
// does not wait for it. Answers false, with a message for the person in `message`
// (when given), when the file is missing or no program could be started for it; the
// message says that the workbook itself was written, for that is what matters.
bool OpenInExcel(const std::filesystem::path& workbook, std::string* message = nullptr);

}  // namespace vantorel
