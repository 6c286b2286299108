/*
 * Exercises WriteFileAtomically, CopyFileAtomically and the pair CreateTemporaryBeside and
 * ReplaceWithTemporary, which replace a file's content in one step. Each test works in its own
 * empty folder. Names checks afterwards that only the expected entries remain, so a leaked
 * temporary file fails the test. The cases cover failures that must leave the target as it was,
 * entries already lying beside the target, symbolic and hard links with their permissions,
 * concurrent writers and very long names.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing first clears anything a killed earlier run left, so it cannot show up in Names.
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
    // Sorted so that comparing against a literal vector does not depend on the directory's
    // iteration order.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Own folder per test and process: tests run in parallel, here and in other build trees.
  const fs::path fDir = UniqueTestFolder();
};

TEST_F(AtomicFileTest, WritesTheBytesExactlyAndReplacesALongerFileWhole) {
  const fs::path target = fDir / "data.VTR";
  // The old file holds 1000 bytes and the new content is shorter, so an in-place overwrite without
  // truncation would leave trailing 'x' bytes.
  Write(target, std::string(1000, 'x'));
  // NUL, CR LF, a 0xFF byte and UTF-8 Arabic would all be altered by text-mode or C-string
  // handling. The explicit length 5 keeps the NUL.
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
  // The folder gets a child so the test can confirm afterwards that the failed saves neither
  // removed nor replaced it.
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
  // Neither failed attempt in either case left a temporary file behind.
  EXPECT_EQ(Names(), std::vector<std::string>{"occupied"});
}

TEST_F(AtomicFileTest, CopyReplacesTheTargetOrThrowsAndLeavesItAsItWas) {
  Write(fDir / "source", std::string("copied\0bytes", 12));
  Write(fDir / "target", "previous content that is longer");

  CopyFileAtomically(fDir / "source", fDir / "target");
  EXPECT_EQ(Read(fDir / "target"), std::string("copied\0bytes", 12));

  Write(fDir / "target", "kept");
  // A missing source makes the copy throw filesystem_error, unlike WriteFileAtomically, which
  // returns false, and the target keeps its content.
  EXPECT_THROW(CopyFileAtomically(fDir / "missing", fDir / "target"), fs::filesystem_error);
  EXPECT_EQ(Read(fDir / "target"), "kept");
  EXPECT_EQ(Names(), (std::vector<std::string>{"source", "target"}));
}

// Whatever lies beside the target under a name a save might use - a symbolic link to another file,
// a file of the person's, a leftover of an earlier crash - is never written through or consumed,
// and the target gets the new content.
TEST_F(AtomicFileTest, WhatLiesBesideTheTargetIsNeitherWrittenThroughNorConsumed) {
  const fs::path target = fDir / "data.VTR";
  const fs::path elsewhere = fDir / "precious";
  struct Case {
    const char* name;
    std::function<void()> place;
    std::vector<std::string> names;  // what the folder holds afterwards
  };
  // Two cases put a link or a file at the target's name plus ".tmp", and the third a hidden
  // crash-style leftover. Each must survive as it was, so the temporary name used by a save may
  // not collide with either or open through a link.
  const Case cases[] = {
      {"a link at the old fixed name",
       [&] { fs::create_symlink(elsewhere, fDir / "data.VTR.tmp"); },
       {"data.VTR", "data.VTR.tmp", "precious"}},
      {"a file at the old fixed name",
       [&] { Write(fDir / "data.VTR.tmp", "mine"); },
       {"data.VTR", "data.VTR.tmp", "precious"}},
      {"a leftover of a crash",
       [&] { Write(fDir / ".data.VTR.1-0-0.tmp", "half"); },
       {".data.VTR.1-0-0.tmp", "data.VTR", "precious"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty folder so earlier cases' files do not change what Names
    // sees.
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    Write(elsewhere, "precious content");
    c.place();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "new", &error)) << error;
    EXPECT_EQ(Read(target), "new");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Read(elsewhere), "precious content");
    EXPECT_EQ(Names(), c.names);
  }
  EXPECT_EQ(Read(fDir / ".data.VTR.1-0-0.tmp"), "half");  // the last case's leftover
}

// A save changes the content, never what the file is: its permissions, its links and its other names.
TEST_F(AtomicFileTest, ASaveKeepsThePermissionsTheLinksAndTheOtherNamesOfTheFile) {
  const fs::path target = fDir / "data.VTR";
  const fs::path real = fDir / "real" / "school.VTR";
  struct Case {
    const char* name;
    std::function<void()> place;   // before the save; `target` exists afterwards
    fs::path content;              // where the new content must be read
    std::function<void()> expect;  // what the file still is
  };
  // fs::status follows links, so this reads the permission bits of the file a link resolves to.
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
  const Case cases[] = {
      {"owner only",
       [&] {
         Write(target, "old");
         fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
       },
       target, [&] { EXPECT_EQ(mode(target), fs::perms::owner_read | fs::perms::owner_write); }},
      {"read-only for the group, nothing for others",
       [&] {
         Write(target, "old");
         fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
       },
       target,
       [&] { EXPECT_EQ(mode(target), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read); }},
      {"a link to a file in another folder",
       [&] {
         Write(real, "old");
         fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
         // An absolute link into another folder: the new content must land in real, and target
         // must stay a link.
         fs::create_symlink(real, target);
       },
       real,
       [&] {
         EXPECT_TRUE(fs::is_symlink(target));
         EXPECT_EQ(mode(real), fs::perms::owner_read | fs::perms::owner_write);
         EXPECT_EQ(fs::directory_iterator(fDir / "real")->path(), real);  // no temporary left there
       }},
      {"a relative link to a link",
       [&] {
         Write(real, "old");
         // Relative links resolve from their own folder. "middle" points into real/ and target
         // points to middle, so a chain of two links must be followed to reach real.
         fs::create_symlink("real/school.VTR", fDir / "middle");
         fs::create_symlink("middle", target);
       },
       real, [&] { EXPECT_TRUE(fs::is_symlink(target) && fs::is_symlink(fDir / "middle")); }},
      {"a link to a file not yet there",
       [&] {
         fs::create_directories(real.parent_path());
         // The link dangles, so the save must create real through it instead of replacing the link
         // with a plain file.
         fs::create_symlink(real, target);
       },
       real, [&] { EXPECT_TRUE(fs::is_symlink(target)); }},
      {"a hard link",
       [&] {
         Write(real, std::string(100000, 'o'));
         fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
         // Replacing target by renaming would split it from real. A link count of 2 and
         // equivalence prove both names still share one file.
         fs::create_hard_link(real, target);
       },
       real,
       [&] {
         EXPECT_EQ(fs::hard_link_count(target), 2u);
         EXPECT_TRUE(fs::equivalent(target, real));
         EXPECT_EQ(mode(real), fs::perms::owner_read | fs::perms::owner_write);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    c.place();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "new", &error)) << error;
    EXPECT_EQ(Read(c.content), "new");
    EXPECT_EQ(Read(target), "new");
    c.expect();
    // The writers that make the file themselves keep it alike.
    const fs::path temporary = CreateTemporaryBeside(target, &error);
    ASSERT_FALSE(temporary.empty()) << error;
    Write(temporary, "newer");
    // The two-step writers must give the same results as WriteFileAtomically in every case,
    // checked by the same expect.
    ASSERT_TRUE(ReplaceWithTemporary(temporary, target, &error)) << error;
    EXPECT_EQ(Read(c.content), "newer");
    c.expect();
  }
}

TEST_F(AtomicFileTest, ALoopOfLinksIsRefusedWithTheReason) {
  // Two links pointing at each other never resolve, so the save must fail with a reason mentioning
  // a loop and must create nothing beside them.
  fs::create_symlink("b", fDir / "a");
  fs::create_symlink("a", fDir / "b");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(fDir / "a", "new", &error));
  EXPECT_NE(error.find("loop"), std::string::npos) << error;
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AtomicFileTest, SavesToOneTargetAtOnceEachWriteAWholeFile) {
  const fs::path target = fDir / "data.VTR";
  constexpr int kWriters = 8;
  std::vector<std::string> contents;
  // Each writer's 200000 bytes are one distinct letter, so a torn or interleaved result would
  // match no entry of contents.
  for (int i = 0; i < kWriters; ++i) contents.push_back(std::string(200000, static_cast<char>('a' + i)));
  std::vector<int> failures(kWriters, 0);
  std::vector<std::thread> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      for (int round = 0; round < 10; ++round)
        failures[static_cast<size_t>(i)] += WriteFileAtomically(target, contents[static_cast<size_t>(i)]) ? 0 : 1;
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
  EXPECT_NE(std::find(contents.begin(), contents.end(), Read(target)), contents.end());
  // None of the 80 saves left a temporary file.
  EXPECT_EQ(Names(), std::vector<std::string>{"data.VTR"});
}

TEST_F(AtomicFileTest, ALongTargetNameStillGetsATemporaryFile) {
  // 250 letters plus ".VTR" is 254 bytes, close to the usual 255-byte limit for one file name.
  // Adding a prefix and suffix to this name for a temporary would exceed that limit.
  const fs::path target = fDir / (std::string(250, 'n') + ".VTR");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, "new", &error)) << error;
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Names().size(), 1u);
}

}  // namespace
}  // namespace vantorel
