// Replacing a folder in one step: what is checked after the step, what moves across, and the
// folders that killed programs leave beside the target.
#include "base/FolderSwap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// fRoot is unique per test and fTarget is "site" inside it. EntriesOfRoot lets tests check that
// nothing but the target is left beside it.
class FolderSwap : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(fRoot); }
  void TearDown() override { fs::remove_all(fRoot); }
  int EntriesOfRoot() const {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fRoot)) ++entries;
    return entries;
  }
  fs::path fRoot = UniqueTestFolder();
  fs::path fTarget = fRoot / "site";
};

TEST_F(FolderSwap, AFolderChangedAfterTheCheckIsSwappedBackUntouched) {
  // The caller checked a missing or empty target; someone filled it before the step.
  struct Case {
    const char* what;
    bool before;  // the target existed (empty) when checked
  };
  for (const Case& c : {Case{"made after the check", false}, Case{"filled after the check", true}}) {
    SCOPED_TRACE(c.what);
    // In one case the target exists and is empty when checked. In the other it is missing and only
    // created after the check.
    if (c.before) fs::create_directory(fTarget);
    std::error_code error;
    // The new folder is made in fRoot beside the target, tagged "publishing". This is the naming
    // that RemoveAbandonedBeside later scans for.
    TFolderBeside fresh(fTarget, "publishing", error);
    ASSERT_FALSE(error);
    WriteFileBytes(fresh.path() / "index.html", "new");
    // This simulates the race: after the check, someone makes or fills the target before the swap
    // runs.
    fs::create_directories(fTarget);
    WriteFileBytes(fTarget / "thesis.doc", "months of work");

    // The first rule allows replacing the old folder only when it is empty. The second moves none
    // of its entries into the new folder.
    const TSwapRules onlyEmpty{[](const fs::path& old) { return fs::is_empty(old); },
                               [](const std::string&) { return false; }};
    // A non-empty result is a failure reason. The old file is back in place and index.html is
    // absent, so the target is as the person left it.
    EXPECT_NE(SwapFolderIn(fresh, fTarget, onlyEmpty), "");
    EXPECT_EQ(ReadFileBytes(fTarget / "thesis.doc"), "months of work");
    EXPECT_FALSE(fs::exists(fTarget / "index.html"));
    EXPECT_EQ(ReadFileBytes(fresh.path() / "index.html"), "new") << "the new folder is still the caller's";
    // Discarding the caller's folder leaves only the target in fRoot.
    fresh.Discard();
    EXPECT_EQ(EntriesOfRoot(), 1);
    fs::remove_all(fTarget);
  }
}

TEST_F(FolderSwap, WhatTheRuleKeepsMovesIntoTheNewFolderAndNothingIsLeftBeside) {
  fs::create_directories(fTarget / "photos");
  WriteFileBytes(fTarget / "photos" / "a.jpg", "jpg");
  WriteFileBytes(fTarget / "notes.txt", "mine");
  WriteFileBytes(fTarget / "old.html", "old page");
  std::error_code error;
  TFolderBeside fresh(fTarget, "publishing", error);
  WriteFileBytes(fresh.path() / "index.html", "new");
  // Replacement is always allowed, and every entry except old.html moves across, so old.html goes
  // away with the old folder.
  const TSwapRules rules{[](const fs::path&) { return true; },
                         [](const std::string& name) { return name != "old.html"; }};
  EXPECT_EQ(SwapFolderIn(fresh, fTarget, rules), "");
  EXPECT_EQ(ReadFileBytes(fTarget / "index.html"), "new");
  EXPECT_EQ(ReadFileBytes(fTarget / "notes.txt"), "mine");
  EXPECT_EQ(ReadFileBytes(fTarget / "photos" / "a.jpg"), "jpg");
  EXPECT_FALSE(fs::exists(fTarget / "old.html"));
  // Neither the old folder nor the new one's name is left beside the target.
  EXPECT_EQ(EntriesOfRoot(), 1);
}

TEST_F(FolderSwap, OnlyAbandonedFoldersBesideAreRemoved) {
  const fs::path abandoned = fRoot / ".site.publishing-7";
  fs::create_directories(abandoned);
  WriteFileBytes(abandoned / "index.html", "half");
  // An hour-old modification time makes this folder count as abandoned.
  fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::error_code error;
  TFolderBeside inUse(fTarget, "publishing", error);  // another program's, still being written
  // Aged just like the abandoned one, so only its live owner keeps it from removal.
  fs::last_write_time(inUse.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  const fs::path justMade = fRoot / ".site.publishing-9";  // killed a moment ago, or not yet locked
  fs::create_directories(justMade);
  const fs::path other = fRoot / ".other.publishing-1";
  fs::create_directories(other);
  // Old enough, but it belongs to another target name, so it is outside this call's reach.
  fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(1));

  RemoveAbandonedBeside(fTarget, "publishing");
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(inUse.path()));
  EXPECT_TRUE(fs::exists(justMade));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
}  // namespace vantorel
