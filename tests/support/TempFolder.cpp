/*
 * Gives each test its own folder under gtest's TempDir, named by suite, test and process id.
 * ScopedHomeFolders points the config and data folder variables there while it lives, then
 * restores their old values and removes the folder. The file helpers read and write raw bytes.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "base/AppFolders.h"

namespace vantorel {

namespace fs = std::filesystem;

fs::path UniqueTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test the folder name uses no-test.
  const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
  return fs::path(::testing::TempDir()) / ("vantorel-" + name + "-" + std::to_string(::getpid()));
}

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : fName(std::move(name)) {
  // The old value is kept only when the variable was set, so the destructor unsets a variable that
  // did not exist before.
  if (const char* old = ::getenv(fName.c_str())) fOld = old;
  Set(value);
}

ScopedEnvironment::~ScopedEnvironment() { Set(fOld ? fOld->c_str() : nullptr); }

void ScopedEnvironment::Set(const char* value) {
  if (value)
    ::setenv(fName.c_str(), value, 1);
  else
    ::unsetenv(fName.c_str());
}

namespace {

fs::path CreatedTestFolder() {
  fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  return folder;
}

}  // namespace

ScopedHomeFolders::ScopedHomeFolders()
    : fFolder(CreatedTestFolder()),
      fConfig(kConfigDirVariable, fFolder.c_str()),
      fData(kDataDirVariable, fFolder.c_str()) {}

ScopedHomeFolders::~ScopedHomeFolders() {
  // The error_code overload reports removal errors there instead of throwing from the destructor.
  std::error_code ignored;
  fs::remove_all(fFolder, ignored);
}

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  // Missing parent folders are created before the file is written.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vantorel
