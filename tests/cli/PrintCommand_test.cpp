// vantorel-cli print on the sample school: one PDF per printout with as many pages as the layout
// counts for the PDF's paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "app/cli/CliArgs.h"
#include "app/cli/Commands.h"
#include "reports/print/PrintJob.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "qt/print/GuiSession.h"
#include "qt/print/PdfPrintDevice.h"

namespace vantorel::cli {
namespace {

const std::filesystem::path kSample = std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr";

class PrintCommandTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    SchoolFixture::TearDown();
  }

  static int Run(std::vector<const char*> words) {
    words.insert(words.begin(), "vantorel-cli");
    return RunPrint(CliArgs(static_cast<int>(words.size()), words.data(), {"--teachers", "--school", "--landscape"},
                            {{"print", {"--sections"}}}));
  }

  // The page count the layout gives for the PDF's paper, from the school now loaded.
  int LayoutPages(TPrintKind kind, bool landscape) {
    TGuiSession gui;
    TPdfChoices choices;
    choices.landscape = landscape;
    TPdfPrintDevice device(QString::fromStdString((folder / "measure.pdf").string()), choices);
    device.SetPortrait();
    if (landscape) {
      TPageRange range;
      device.ChoosePages(1, range);  // the device's own way to landscape, as the job would
    }
    auto printout = MakePrintout(kind);
    EXPECT_EQ(printout->Layout(device.Paper(), device.Measure()), "");
    return printout->PageCount();
  }

  static int PdfPages(const std::filesystem::path& pdf) {
    const std::string bytes = ReadFileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // Every page object names its type; the page tree's "/Type /Pages" does not end there.
    constexpr std::string_view kPage = "/Type /Page\n";
    int pages = 0;
    for (size_t at = bytes.find(kPage); at != std::string::npos; at = bytes.find(kPage, at + 1)) ++pages;
    return pages;
  }

  const std::filesystem::path folder = UniqueTestFolder();
  ScriptedPort port;
};

TEST_F(PrintCommandTest, EachPrintoutOfTheSampleSchoolHasTheLayoutsPageCount) {
  const struct {
    const char* flag;
    TPrintKind kind;
    bool landscape;
  } cases[] = {
      {"--teachers", TPrintKind::TeacherTimetables, false},
      {"--sections", TPrintKind::SectionTimetables, false},
      {"--school", TPrintKind::SchoolTimetable, false},
      {"--school", TPrintKind::SchoolTimetable, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + (c.landscape ? " landscape" : ""));
    const std::string out = (folder / "out.pdf").string();
    std::vector<const char*> words = {"print", kSample.c_str(), c.flag, "-o", out.c_str()};
    if (c.landscape) words.push_back("--landscape");
    ASSERT_EQ(Run(words), kExitDone);
    const int pages = PdfPages(out);
    EXPECT_GT(pages, 0);
    EXPECT_EQ(pages, LayoutPages(c.kind, c.landscape));
  }
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(PrintCommandTest, APageRangePrintsThosePagesOnly) {
  const std::string out = (folder / "two.pdf").string();
  ASSERT_EQ(Run({"print", kSample.c_str(), "--teachers", "--from", "2", "--to", "3", "-o", out.c_str()}), kExitDone);
  EXPECT_EQ(PdfPages(out), 2);
}

TEST_F(PrintCommandTest, OneKindMustBeChosenAndAnUnwritableFileIsTold) {
  const std::string out = (folder / "x.pdf").string();
  EXPECT_THROW(Run({"print", kSample.c_str(), "-o", out.c_str()}), CliUsageError);
  EXPECT_THROW(Run({"print", kSample.c_str(), "--teachers", "--school", "-o", out.c_str()}), CliUsageError);

  const std::filesystem::path unwritable = folder / "missing-folder" / "x.pdf";
  EXPECT_EQ(Run({"print", kSample.c_str(), "--school", "-o", unwritable.c_str()}), kExitFile);
  EXPECT_FALSE(std::filesystem::exists(unwritable.parent_path()));
}

// The new file replaces an earlier one only when complete, through a temporary file that is gone
// afterwards.
TEST_F(PrintCommandTest, AnEarlierFileIsReplacedAndNoTemporaryFileStays) {
  const std::filesystem::path out = folder / "old.pdf";
  WriteFileBytes(out, "previous");
  EXPECT_EQ(Run({"print", kSample.c_str(), "--sections", "--from", "1", "--to", "1", "-o", out.c_str()}), kExitDone);
  EXPECT_EQ(PdfPages(out), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace vantorel::cli
