// Writing the site's folder: what the folder held before decides whether it is replaced, and
// nothing is left beside it either way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "publish/SiteFiles.h"
#include "publish/SiteFolder.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Each value sets what stands at the target path before the write: nothing, an empty folder, a
// folder with the marker file and an old page, a folder with only a file of the person's and no
// marker, or a plain file in the folder's place.
enum class Before { Missing, Empty, OurSite, OtherFiles, AFile };

TEST(SiteFolder, ReplacesOnlyItsOwnSiteOrNothing) {
  struct Case {
    const char* name;
    Before before;
    bool written;
  };
  // `written` is the expected outcome: true means WriteSiteFolder returns an empty problem and the
  // new site is in place, false means a message and an untouched target.
  const Case cases[] = {
      {"missing", Before::Missing, true},          {"empty folder", Before::Empty, true},
      {"earlier site", Before::OurSite, true},     {"someone's files", Before::OtherFiles, false},
      {"a file of that name", Before::AFile, false},
  };
  const std::vector<TSiteFile> site = {{"index.html", "new index"}, {"style.css", "css"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = UniqueTestFolder();
    // Clearing first means the entry count at the end of the case sees only what this case made.
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path target = root / "site";
    if (c.before == Before::Empty) fs::create_directory(target);
    if (c.before == Before::OurSite) {
      // An empty marker is enough for the folder to count as an earlier site; teacher-9.html
      // stands for a page that site wrote and the new one lacks, so it must be gone afterwards.
      WriteFileBytes(target / kMarkerFile, "");
      WriteFileBytes(target / "teacher-9.html", "a teacher who left");
    }
    if (c.before == Before::OtherFiles) WriteFileBytes(target / "notes.txt", "mine");
    if (c.before == Before::AFile) WriteFileBytes(target, "a file");

    // An empty string means the site was written; otherwise it is the message, streamed when the
    // expectation below fails.
    const std::string problem = WriteSiteFolder(target, site);

    EXPECT_EQ(problem.empty(), c.written) << problem;
    if (c.written) {
      EXPECT_EQ(ReadFileBytes(target / "index.html"), "new index");
      EXPECT_TRUE(fs::exists(target / kMarkerFile));
      EXPECT_FALSE(fs::exists(target / "teacher-9.html"));
    }
    // A refused write keeps the person's file as it was and adds none of the site's files.
    if (c.before == Before::OtherFiles) {
      EXPECT_EQ(ReadFileBytes(target / "notes.txt"), "mine");
      EXPECT_FALSE(fs::exists(target / "index.html"));
    }
    if (c.before == Before::AFile) {
      EXPECT_EQ(ReadFileBytes(target), "a file");
    }
    // Only the target itself is left in the parent folder: no half-written or old copies.
    int entries = 0;
    // Exactly one entry means the target alone; any temporary or backup copy left beside it would
    // raise the count.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 1);
    fs::remove_all(root);
  }
}


TEST(SiteFolder, WhatThePersonAddedToTheSiteStaysAndWhatTheSiteWroteIsReplaced) {
  const fs::path root = UniqueTestFolder();
  fs::create_directories(root);
  const fs::path target = root / "site";
  // teacher-9.html is listed only in this first write, so the second write, which omits it, is
  // expected to delete it as the site's own.
  ASSERT_EQ(WriteSiteFolder(target, {{"index.html", "first"}, {"teacher-9.html", "a teacher who left"}}), "");
  WriteFileBytes(target / "notes.txt", "mine");
  fs::create_directories(target / "photos");
  WriteFileBytes(target / "photos" / "a.jpg", "jpg");
  // A publish killed long ago left its folder beside the site.
  const fs::path killed = root / ".site.publishing-4";
  fs::create_directories(killed);
  // The folder is aged two hours, and the check after the second write expects it removed.
  fs::last_write_time(killed, fs::file_time_type::clock::now() - std::chrono::hours(2));

  ASSERT_EQ(WriteSiteFolder(target, {{"index.html", "second"}, {"style.css", "css"}}), "");
  EXPECT_EQ(ReadFileBytes(target / "index.html"), "second");
  EXPECT_EQ(ReadFileBytes(target / "notes.txt"), "mine");
  EXPECT_EQ(ReadFileBytes(target / "photos" / "a.jpg"), "jpg");
  EXPECT_FALSE(fs::exists(target / "teacher-9.html"));
  // Newlines on both sides require style.css as a whole line of the marker's list, not part of a
  // longer name.
  EXPECT_NE(ReadFileBytes(target / kMarkerFile).find("\nstyle.css\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(killed));

  // A file of the person's bearing a name the site now writes is named, and nothing is replaced.
  WriteFileBytes(target / "teacher-3.html", "the person's own page");
  // teacher-3.html is not in the marker's list, so it counts as the person's; the write must name
  // it and leave index.html at "second", replacing nothing.
  const std::string problem = WriteSiteFolder(target, {{"index.html", "third"}, {"teacher-3.html", "page"}});
  EXPECT_NE(problem.find("teacher-3.html"), std::string::npos) << problem;
  EXPECT_EQ(ReadFileBytes(target / "index.html"), "second");
  EXPECT_EQ(ReadFileBytes(target / "teacher-3.html"), "the person's own page");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
  EXPECT_EQ(entries, 1);
  fs::remove_all(root);
}

}  // namespace
}  // namespace vantorel
