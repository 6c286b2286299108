#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(fDir);
    fs::create_directories(fDir);
  }
  void TearDown() override { fs::remove_all(fDir); }

  static std::string Read(const fs::path& path) { return ReadFileBytes(path); }
  static void Write(const fs::path& path, std::string_view bytes) { WriteFileBytes(path, bytes); }
  // Only the expected names: no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fDir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Own folder per test and process: tests run in parallel, here and in other build trees.
  const fs::path fDir = UniqueTestFolder();
};

TEST_F(AtomicFileTest, WritesTheBytesExactlyAndReplacesALongerFileWhole) {
  const fs::path target = fDir / "data.VTR";
  Write(target, std::string(1000, 'x'));
  const std::string bytes = std::string("a\0\r\n\xff", 5) + "عربي";

  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, bytes, &error)) << error;
  EXPECT_EQ(Read(target), bytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"data.VTR"});
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheTargetAsItWasAndSaysWhy) {
  struct Case {
    const char* name;
    fs::path target;
  };
  fs::create_directories(fDir / "occupied" / "inside");  // a folder where the file should go
  const Case cases[] = {
      {"folder missing", fDir / "missing" / "data.VTR"},
      {"target is a folder", fDir / "occupied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.target, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WriteFileAtomically(c.target, "new"));  // the reason is optional
  }
  EXPECT_TRUE(fs::is_directory(fDir / "occupied" / "inside"));
  EXPECT_EQ(Names(), std::vector<std::string>{"occupied"});
}

TEST_F(AtomicFileTest, CopyReplacesTheTargetOrThrowsAndLeavesItAsItWas) {
  Write(fDir / "source", std::string("copied\0bytes", 12));
  Write(fDir / "target", "previous content that is longer");

  CopyFileAtomically(fDir / "source", fDir / "target");
  EXPECT_EQ(Read(fDir / "target"), std::string("copied\0bytes", 12));

  Write(fDir / "target", "kept");
  EXPECT_THROW(CopyFileAtomically(fDir / "missing", fDir / "target"), fs::filesystem_error);
  EXPECT_EQ(Read(fDir / "target"), "kept");
  EXPECT_EQ(Names(), (std::vector<std::string>{"source", "target"}));
}

}  // namespace
}  // namespace vantorel
