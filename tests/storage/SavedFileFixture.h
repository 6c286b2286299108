#pragma once
// A school saved into a folder of its own and read back as bytes: for the tests of the data file's
// versions, which look at what the writer chose.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/ByteStream.h"
#include "base/Random.h"
#include "support/ScriptedPort.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {

class SavedFileFixture : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    std::filesystem::create_directories(fDir);
    fPort.AnswerSafelyWhenUnscripted();
  }
  void TearDown() override {
    std::filesystem::remove_all(fDir);
    SchoolFixture::TearDown();
  }
  // The school as saved, with the generator seeded so that two saves give the same bytes.
  std::string SaveBytes() {
    SeedRandom(7);
    std::string error;
    EXPECT_TRUE(school().SaveToFile(fDir / "saved.VTR", &error)) << error;
    return ReadFileBytes(fDir / "saved.VTR");
  }
  static int32_t VersionOf(const std::string& bytes) {
    TByteReader in(bytes);
    in.ReadBytes(12);
    return in.ReadInt32();
  }

  const std::filesystem::path fDir = UniqueTestFolder();
  ScopedEnvironment fDataDir{"VANTOREL_DATA_DIR", fDir.c_str()};
  ScriptedPort fPort;
};

}  // namespace vantorel
