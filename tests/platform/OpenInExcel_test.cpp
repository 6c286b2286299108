#include "platform/OpenInExcel.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The desktop's opener is replaced, through PATH, by a script that writes down
// the argument it was given and answers with a chosen exit code.
class OpenInExcelTest : public ::testing::Test {
 protected:
  OpenInExcelTest() { fs::create_directories(fBin); }
  ~OpenInExcelTest() override {
    std::error_code ec;
    fs::remove_all(fDir, ec);
  }

  void InstallOpener(int exitCode) {
    const fs::path opener = fBin / "xdg-open";
    WriteFileBytes(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + fOpened.string() + "'\nexit " +
                               std::to_string(exitCode) + "\n");
    fs::permissions(opener, fs::perms::owner_all);
  }

  const fs::path fDir = UniqueTestFolder();
  const fs::path fBin = fDir / "bin";
  const fs::path fOpened = fDir / "opened.txt";
  // A name a shell would split and unquote: it must arrive as one argument.
  const fs::path fWorkbook = fDir / "Vantorel Result 'final' $HOME.xlsx";
  ScopedEnvironment fPath{"PATH", fBin.c_str()};
};

TEST_F(OpenInExcelTest, HandsTheWorkbookToTheOpenerAsOneArgument) {
  InstallOpener(0);
  WriteFileBytes(fWorkbook, "xlsx");
  std::string message;
  EXPECT_TRUE(OpenInExcel(fWorkbook, &message)) << message;
  EXPECT_EQ(ReadFileBytes(fOpened), "1|" + fWorkbook.string());
}

TEST_F(OpenInExcelTest, SaysWhyTheWorkbookCouldNotBeOpened) {
  struct Case {
    const char* name;
    bool workbookExists;
    int openerExitCode;  // -1: no opener installed
    const char* expected;
  };
  const Case cases[] = {
      {"missing workbook", false, 0, "لا يوجد الملف"},
      {"opener fails", true, 3, "ولم يفتحه برنامج"},
      {"no opener", true, -1, "ولم يفتحه برنامج"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fWorkbook);
    fs::remove(fOpened);
    fs::remove(fBin / "xdg-open");
    if (c.workbookExists) WriteFileBytes(fWorkbook, "xlsx");
    if (c.openerExitCode >= 0) InstallOpener(c.openerExitCode);

    std::string message;
    EXPECT_FALSE(OpenInExcel(fWorkbook, &message));
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find(fWorkbook.string()), std::string::npos) << message;
    if (!c.workbookExists) {
      EXPECT_FALSE(fs::exists(fOpened)) << "nothing is started for a missing workbook";
    }
  }
}

}  // namespace
}  // namespace vantorel
