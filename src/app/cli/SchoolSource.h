#pragma once
// A school described in readable JSON, by names rather than list positions, built into the data
// set through the records' own creators and setters (so every cascade runs as in the windows).
// The format is documented in docs/cli.md ("School source").
#include <stdexcept>
#include <string>

namespace vantorel::cli {

// A source that cannot be built: unknown name, missing member, value of the wrong kind.
class SchoolSourceError : public std::runtime_error {
 public:
  explicit SchoolSourceError(const std::string& text) : std::runtime_error(text) {}
};

// Empties the data set and builds the school the JSON text describes.
void BuildSchoolFromSource(const std::string& jsonText);

}  // namespace vantorel::cli
