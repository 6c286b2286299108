/*
 * Tests how TAppFolders picks the settings, data, application and delivered-files folders, and how
 * it moves data files out of an old installation folder. The fixture gives each test a fresh
 * folder as HOME, clears the variables that would redirect the folders, and restores them when the
 * test ends. Tree turns a folder into sorted strings, so a whole tree is checked in one
 * expectation. Most tests set the variables they need with ScopedEnvironment, write files, call
 * one function, and compare the trees afterwards.
 */
#include "base/AppFolders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunWithin.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test gets its own home folder and none of the variables that point elsewhere.
class AppFoldersTest : public ::testing::Test {
 protected:
  // Members are built in declaration order before this body runs: fDir comes before fOld, fData
  // and the private ScopedEnvironment members that read it, so HOME already names the folder this
  // body creates.
  AppFoldersTest() { fs::create_directories(fDir); }
  // Runs before the members are destroyed, so the folder is removed first and the variables are
  // restored afterwards, in reverse declaration order.
  ~AppFoldersTest() override { fs::remove_all(fDir); }

  static void Write(const fs::path& path, std::string_view text) { WriteFileBytes(path, text); }
  // The folder's files and folders, depth first, as "name=content" and "name/".
  static std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().lexically_relative(folder).generic_string();
      // is_directory follows links, so a link to a file is listed with its target's content; the
      // link case below relies on this.
      if (entry.is_directory()) {
        entries.push_back(name + "/");
      } else {
        entries.push_back(name + "=" + ReadFileBytes(entry.path()));
      }
    }
    // Sorting makes the list independent of the order the iterator visits entries. A folder's
    // "name/" sorts just before its own entries, as "sub/" comes before "sub/C.vtr=...".
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  const fs::path fDir = UniqueTestFolder();
  const fs::path fOld = fDir / "old";
  const fs::path fData = fDir / "data";

 private:
  ScopedEnvironment fHome{"HOME", fDir.c_str()};
  ScopedEnvironment fConfigHome{"XDG_CONFIG_HOME", nullptr};
  ScopedEnvironment fDocuments{"XDG_DOCUMENTS_DIR", nullptr};
  ScopedEnvironment fConfigDir{kConfigDirVariable, nullptr};
  ScopedEnvironment fDataDir{kDataDirVariable, nullptr};
  ScopedEnvironment fOldDir{kOldDirVariable, nullptr};
};

TEST_F(AppFoldersTest, ProfileFoldersFollowTheDesktopUnlessTheEnvironmentNamesThem) {
  // "$T" stands for the test's folder, which is also the home folder.
  struct Case {
    const char* name;
    const char* xdgConfigHome;
    const char* xdgDocumentsDir;
    const char* userDirsLine;
    const char* configDir;
    const char* dataDir;
    const char* settingsFolder;
    const char* dataFolder;
  };
  // Each case gives the variables and the user-dirs line to set up, plus the settings and data
  // folders expected; nullptr leaves a variable unset or writes no user-dirs file.
  const Case cases[] = {
      {"home only", nullptr, nullptr, nullptr, nullptr, nullptr, "$T/.config/Vantorel", "$T/Documents/Vantorel"},
      {"xdg variables", "$T/cfg", "$T/docs", nullptr, nullptr, nullptr, "$T/cfg/Vantorel", "$T/docs/Vantorel"},
      {"relative xdg variables are ignored", "cfg", "docs", nullptr, nullptr, nullptr, "$T/.config/Vantorel",
       "$T/Documents/Vantorel"},
      {"user-dirs below home", nullptr, nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/المستندات\"", nullptr, nullptr,
       "$T/.config/Vantorel", "$T/المستندات/Vantorel"},
      {"user-dirs absolute", nullptr, nullptr, "XDG_DOCUMENTS_DIR=\"$T/elsewhere\"", nullptr, nullptr,
       "$T/.config/Vantorel", "$T/elsewhere/Vantorel"},
      {"xdg variable before user-dirs", nullptr, "$T/docs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs2\"", nullptr, nullptr,
       "$T/.config/Vantorel", "$T/docs/Vantorel"},
      {"overrides name the folders themselves", "$T/cfg", "$T/docs", nullptr, "$T/my settings", "$T/my data",
       "$T/my settings", "$T/my data"},
      {"empty overrides count as unset", nullptr, nullptr, nullptr, "", "", "$T/.config/Vantorel",
       "$T/Documents/Vantorel"},
  };
  // Only the first "$T" is replaced. "$HOME" in a user-dirs line is left for the code under test
  // to expand, so "$HOME/Docs2" resolves against the test folder as home.
  const auto expand = [&](const char* text) -> std::optional<std::string> {
    if (text == nullptr) return std::nullopt;
    std::string result = text;
    if (const size_t at = result.find("$T"); at != std::string::npos) result.replace(at, 2, fDir.string());
    return result;
  };
  const auto set = [&](const char* name, const char* value) {
    const std::optional<std::string> expanded = expand(value);
    // The unique_ptr keeps each ScopedEnvironment alive until the end of the loop iteration, so
    // every variable is held only for its own case.
    return std::make_unique<ScopedEnvironment>(name, expanded ? expanded->c_str() : nullptr);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A user-dirs file from the previous case must not carry over into this one; removing a file
    // that is not there just returns false.
    fs::remove(fDir / ".config" / "user-dirs.dirs");
    if (c.userDirsLine)
      Write(fDir / ".config" / "user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + *expand(c.userDirsLine) + "\n");
    const auto configHome = set("XDG_CONFIG_HOME", c.xdgConfigHome);
    const auto documents = set("XDG_DOCUMENTS_DIR", c.xdgDocumentsDir);
    const auto configDir = set(kConfigDirVariable, c.configDir);
    const auto dataDir = set(kDataDirVariable, c.dataDir);

    // In "xdg variable before user-dirs" the data folder is $T/docs/..., because XDG_DOCUMENTS_DIR
    // in the environment wins over the file's $HOME/Docs2.
    EXPECT_EQ(TAppFolders::GetSettingsFolder(), fs::path(*expand(c.settingsFolder)));
    EXPECT_EQ(TAppFolders::GetDataFolder(), fs::path(*expand(c.dataFolder)));
  }
}

// The desktop's folder names are read with the guards of every file another program may replace.
TEST_F(AppFoldersTest, AUserDirsFileThatIsNoFileGivesTheUsualDocumentsFolder) {
  const fs::path userDirs = fDir / ".config" / "user-dirs.dirs";
  fs::create_directories(userDirs.parent_path());
  for (const char* what : {"pipe", "device"}) {
    SCOPED_TRACE(what);
    fs::remove(userDirs);
    if (std::string_view(what) == "pipe") {
      // Opening a FIFO for reading waits for a writer, and none comes here; /dev/zero never
      // reaches an end. A reader without guards would hang on either.
      ASSERT_EQ(::mkfifo(userDirs.c_str(), 0600), 0);
    } else {
      fs::create_symlink("/dev/zero", userDirs);
    }
    // RunWithin limits the call to twenty seconds. An empty optional means the call had not
    // returned, so the test fails instead of hanging.
    const auto folder = RunWithin(std::chrono::seconds(20), [] { return TAppFolders::GetDataFolder().string(); });
    ASSERT_TRUE(folder.has_value()) << "the read did not end";
    EXPECT_EQ(*folder, (fDir / "Documents" / "Vantorel").string());
  }
}

TEST_F(AppFoldersTest, ApplicationFolderOfAProgramInABuildTreeIsItsOwnFolder) {
  const fs::path folder = TAppFolders::GetApplicationFolder();
  // An empty filename means the path ends with a separator, as "/x/build/" does; the streamed text
  // is printed only when the check fails.
  EXPECT_TRUE(folder.filename().empty()) << "no trailing separator: " << folder;
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(fs::is_regular_file(folder / "test_storage")) << folder;
}

// An installed program finds the empty data set and the sample school in share/vantorel, not among
// the system's programs; a program in a build tree keeps them beside itself.
TEST_F(AppFoldersTest, DeliveredFilesAreInShareBesideAnInstalledProgram) {
  fs::create_directories(fDir / "usr" / "bin");
  fs::create_directories(fDir / "usr" / "share" / "vantorel");
  fs::create_directories(fDir / "opt" / "bin");
  fs::create_directories(fDir / "build" / "src");
  fs::create_directories(fDir / "build" / "share" / "vantorel");
  // Each expected folder ends with an empty element, giving it a trailing separator. Path equality
  // compares element by element, so "/a/b/" and "/a/b" differ.
  const struct {
    fs::path program, delivered;
  } cases[] = {
      {fDir / "usr" / "bin", fDir / "usr" / "share" / "vantorel" / ""},
      {fDir / "opt" / "bin", fDir / "opt" / "bin" / ""},      // no share/vantorel beside it
      {fDir / "build" / "src", fDir / "build" / "src" / ""},  // not installed
  };
  // In the build case build/share/vantorel exists too, so this case checks that the share folder
  // being present does not, by itself, move the answer away from the program's own folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(TAppFolders::DeliveredFilesFolder(c.program), c.delivered);
  }
}

TEST_F(AppFoldersTest, EnsureFoldersExistCreatesBothFoldersWithTheirParents) {
  ScopedEnvironment config(kConfigDirVariable, (fDir / "a" / "b" / "settings").c_str());
  ScopedEnvironment data(kDataDirVariable, (fDir / "c" / "d" / "data").c_str());
  TAppFolders::EnsureFoldersExist();
  TAppFolders::EnsureFoldersExist();  // existing folders are fine
  EXPECT_TRUE(fs::is_directory(fDir / "a" / "b" / "settings"));
  EXPECT_TRUE(fs::is_directory(fDir / "c" / "d" / "data"));
}

TEST_F(AppFoldersTest, WithoutAnOldFolderNothingIsMigrated) {
  ScopedEnvironment data(kDataDirVariable, fData.c_str());
  // The fixture leaves the old-folder variable unset, so GetOldInstallFolder returns the empty
  // path, and migration does not even create the data folder.
  EXPECT_EQ(TAppFolders::GetOldInstallFolder(), fs::path());
  TAppFolders::MigrateOldInstallFolder();
  EXPECT_FALSE(fs::exists(fData));
}

TEST_F(AppFoldersTest, MigrationCopiesTheDataFilesOnceAndMarksThemCopied) {
  ScopedEnvironment old(kOldDirVariable, fOld.c_str());
  ScopedEnvironment data(kDataDirVariable, (fData / "new").c_str());
  Write(fOld / "A.vtr", "school A");
  Write(fOld / "B.VTR", "school B");
  Write(fOld / "notes.txt", "not data");
  Write(fOld / "sub" / "C.vtr", "not directly in the folder");
  fs::create_directories(fOld / "D.vtr");
  EXPECT_EQ(TAppFolders::GetOldInstallFolder(), fOld);

  TAppFolders::MigrateOldInstallFolder();
  // Only files directly in the old folder whose extension is vtr, in either case, are copied:
  // notes.txt, sub/C.vtr and the folder D.vtr stay where they are.
  EXPECT_THAT(Tree(fData / "new"), ElementsAre("A.vtr=school A", "B.VTR=school B"));
  // Each copied file is renamed in place to its stem plus .copied, keeping its content.
  EXPECT_THAT(Tree(fOld), ElementsAre("A.copied=school A", "B.copied=school B", "D.vtr/", "notes.txt=not data", "sub/",
                                      "sub/C.vtr=not directly in the folder"));

  // After the renames no .vtr file is left in the old folder, so the second migration leaves the
  // edited A.vtr alone.
  Write(fData / "new" / "A.vtr", "edited since");
  TAppFolders::MigrateOldInstallFolder();
  EXPECT_THAT(Tree(fData / "new"), ElementsAre("A.vtr=edited since", "B.VTR=school B"));
}

TEST_F(AppFoldersTest, ANewDataFileReplacesTheOldMarker) {
  Write(fOld / "A.copied", "copied last year");
  Write(fOld / "A.vtr", "this year");

  // The data folder had no A.vtr, so nothing is kept under another name and the answer is empty.
  // The existing marker is overwritten with this year's content.
  EXPECT_THAT(TAppFolders::CopyAndMarkVTR(fOld, fData), IsEmpty());
  EXPECT_THAT(Tree(fData), ElementsAre("A.vtr=this year"));
  EXPECT_THAT(Tree(fOld), ElementsAre("A.copied=this year"));
}

// Whatever already has the name in the data folder is the person's and stays as it is; the old
// installation's file takes the first free name beside it, and the answer says which.
TEST_F(AppFoldersTest, AFileAlreadyInTheDataFolderIsNeverReplacedByTheMove) {
  struct Case {
    const char* name;
    std::function<void()> place;
    std::vector<std::string> data;  // the data folder afterwards
    const char* keptAs;
  };
  const Case cases[] = {
      {"a working file",
       [&] { Write(fData / "A.vtr", "working"); },
       {"A-old.vtr=old", "A.vtr=working", "B.vtr=old B"},
       "A-old.vtr"},
      {"a working file and an earlier kept one",
       [&] {
         Write(fData / "A.vtr", "working");
         Write(fData / "A-old.vtr", "kept before");
       },
       {"A-old-2.vtr=old", "A-old.vtr=kept before", "A.vtr=working", "B.vtr=old B"},
       "A-old-2.vtr"},
      {"a folder",
       [&] { Write(fData / "A.vtr" / "inside", "x"); },
       {"A-old.vtr=old", "A.vtr/", "A.vtr/inside=x", "B.vtr=old B"},
       "A-old.vtr"},
      {"a link to a file elsewhere",
       [&] {
         Write(fDir / "elsewhere", "working");
         fs::create_directories(fData);
         // The data folder holds a link named A.vtr. The link counts as a taken name, and the file
         // it points to must keep its content, which the check after the loop confirms.
         fs::create_symlink(fDir / "elsewhere", fData / "A.vtr");
       },
       {"A-old.vtr=old", "A.vtr=working", "B.vtr=old B"},
       "A-old.vtr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the whole test folder gives each case fresh old and data folders.
    fs::remove_all(fDir);
    Write(fOld / "A.vtr", "old");
    Write(fOld / "B.vtr", "old B");
    c.place();

    const auto kept = TAppFolders::CopyAndMarkVTR(fOld, fData);
    // B.vtr clashes with nothing, so A.vtr is the only entry in the answer.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, fs::path("A.vtr"));
    EXPECT_EQ(kept[0].keptAs, fs::path(c.keptAs));
    EXPECT_EQ(Tree(fData), c.data);
    EXPECT_THAT(Tree(fOld), ElementsAre("A.copied=old", "B.copied=old B"));
  }
  EXPECT_EQ(ReadFileBytes(fDir / "elsewhere"), "working");
}

TEST_F(AppFoldersTest, TheStartUpMoveTellsWhichFilesWereKeptUnderAnotherName) {
  ScopedEnvironment old(kOldDirVariable, fOld.c_str());
  ScopedEnvironment data(kDataDirVariable, fData.c_str());
  ScriptedPort port;
  Write(fOld / "SCOL0008.VTR", "old");
  Write(fData / "SCOL0008.VTR", "working");

  TAppFolders::MigrateOldInstallFolder();
  EXPECT_THAT(Tree(fData), ElementsAre("SCOL0008-old.VTR=old", "SCOL0008.VTR=working"));
  ASSERT_EQ(port.Messages().size(), 1u);
  // The message names both files, each wrapped in the isolate marks U+2066 and U+2069, so the
  // names keep their left-to-right order inside the Arabic sentence.
  EXPECT_NE(port.LastText().find("\u2066SCOL0008.VTR\u2069 حُفظ باسم \u2066SCOL0008-old.VTR\u2069"), std::string::npos)
      << port.LastText();

  // The old file is now marked .copied, so there is nothing to move and no second message.
  TAppFolders::MigrateOldInstallFolder();  // nothing left to move, nothing to say
  EXPECT_EQ(port.Messages().size(), 1u);
}

TEST_F(AppFoldersTest, NothingIsCopiedWithoutASourceFolderOrOntoTheSourceItself) {
  TAppFolders::CopyAndMarkVTR(fOld, fData);
  EXPECT_FALSE(fs::exists(fData));

  Write(fData / "SCOL0008.VTR", "working file");
  // fData/. is the data folder under another spelling. The copy must treat it as the same folder,
  // so the file stays as it is and gets no .copied marker.
  TAppFolders::CopyAndMarkVTR(fData / ".", fData);
  EXPECT_THAT(Tree(fData), ElementsAre("SCOL0008.VTR=working file"));
}

TEST_F(AppFoldersTest, AFailedCopyStopsWithTheErrorAndMarksNothing) {
  // The name beside a working file of the longest name is longer than the system allows.
  const std::string longest = "A" + std::string(250, 'n') + ".vtr";
  Write(fOld / longest, "school A");
  Write(fOld / "B.vtr", "school B");
  Write(fData / longest, "working");

  EXPECT_THROW(TAppFolders::CopyAndMarkVTR(fOld, fData), fs::filesystem_error);
  // Neither folder changed: there is no .copied marker and no copy of B.vtr, even though B.vtr
  // clashes with nothing.
  EXPECT_THAT(Tree(fOld), ElementsAre(longest + "=school A", "B.vtr=school B"));
  EXPECT_THAT(Tree(fData), ElementsAre(longest + "=working"));
}

TEST(PathText, GivesTheUtf8Text) {
  // The u8 literal gives UTF-8 bytes, and PathText must return those same bytes.
  EXPECT_EQ(PathText(fs::path(u8"/بيانات/SCOL0008.VTR")), "/بيانات/SCOL0008.VTR");
  EXPECT_EQ(IsolatedPathText(fs::path(u8"/بيانات/A.vtr")), "\u2066/بيانات/A.vtr\u2069");
}

}  // namespace
}  // namespace vantorel
