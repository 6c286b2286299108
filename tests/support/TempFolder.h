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

// A folder of the test's own standing for the person's settings and data folders until the end of
// the scope, so that nothing the program writes touches the person's files; removed at the end.
class ScopedHomeFolders {
 public:
  ScopedHomeFolders();
  ~ScopedHomeFolders();
  ScopedHomeFolders(const ScopedHomeFolders&) = delete;
  ScopedHomeFolders& operator=(const ScopedHomeFolders&) = delete;
  const std::filesystem::path& Path() const { return fFolder; }

 private:
  std::filesystem::path fFolder;
  ScopedEnvironment fConfig;
  ScopedEnvironment fData;
};

std::string ReadFileBytes(const std::filesystem::path& path);
// Creates the parent folders when missing.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vantorel
