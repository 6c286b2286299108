#pragma once
// Opens a file with the program the desktop associates with it.
#include <filesystem>
#include <string>

namespace vantorel {

// Starts the desktop's opener with the path as one argument (no shell, no command line built from
// the name). Answers false and fills error when the opener could not be started.
bool OpenWithAssociatedProgram(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace vantorel
