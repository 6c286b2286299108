#pragma once
// Helpers for tests that touch files and the environment: a folder of the test's own, scoped
// environment variables, whole-file reads and writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// A folder named after the running test and the process: tests run in parallel, here and in other
// build trees, and must not share folders.
std::filesystem::path UniqueTestFolder();

// Sets (or with nullptr unsets) an environment variable until the end of the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const char* value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const char* value);
  std::string fName;
  std::optional<std::string> fOld;
};

std::string ReadFileBytes(const std::filesystem::path& path);
// Creates the parent folders when missing.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vantorel
