#include "base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>

#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The log writes to the current folder, so each test runs in a folder of its own.
class LogTest : public ::testing::Test {
 protected:
  LogTest() {
    fs::create_directories(fDir);
    fs::current_path(fDir);
  }
  ~LogTest() override {
    // Empty the log for the next test, then put everything back.
    LogEnabled = true;
    fs::remove_all(fDir / kLogFileName);
    TLog::Save();
    LogEnabled = false;
    fs::current_path(fPreviousFolder);
    fs::remove_all(fDir);
  }

  std::string ReadLogFile() const { return ReadFileBytes(fDir / kLogFileName); }

  // Today as the log's date line begins, built independently of the log's own code.
  static std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%d-%b-%Y ", std::localtime(&now));
    return text;
  }

  const fs::path fPreviousFolder = fs::current_path();
  const fs::path fDir = UniqueTestFolder();
  ScriptedPort fPort;
};

TEST_F(LogTest, IsSwitchedOffAndThenCollectsAndWritesNothing) {
  EXPECT_FALSE(LogEnabled);
  TLog::WriteLine("line");
  TLog::Save();
  EXPECT_EQ(TLog::Text(), "");
  EXPECT_FALSE(fs::exists(fDir / kLogFileName));
}

TEST_F(LogTest, SwitchedOnItCollectsDatedLinesAndSaveWritesThemToTheCurrentFolder) {
  LogEnabled = true;
  TLog::WriteLine("first");
  TLog::WriteLine("سطر ثانٍ");

  const std::string text = TLog::Text();
  const size_t dateEnd = text.find('\r');
  ASSERT_NE(dateEnd, std::string::npos);
  EXPECT_THAT(text.substr(0, dateEnd), ::testing::MatchesRegex("[0-9]{2}-[A-Z][a-z]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}"));
  EXPECT_THAT(text, ::testing::StartsWith(Today()));
  EXPECT_EQ(text.substr(dateEnd + 1), "first\rسطر ثانٍ\r");

  TLog::Save();
  EXPECT_EQ(ReadLogFile(), text);
  EXPECT_EQ(TLog::Text(), "");

  // Nothing collected: the file is not written again.
  fs::remove(fDir / kLogFileName);
  TLog::Save();
  EXPECT_FALSE(fs::exists(fDir / kLogFileName));

  // A new log begins with its own date line.
  TLog::WriteLine("later");
  EXPECT_EQ(TLog::Text(), text.substr(0, dateEnd + 1) + "later\r");
  EXPECT_TRUE(fPort.Messages().empty());
}

TEST_F(LogTest, AFailedSaveIsReportedAndTheLogStillEmpties) {
  LogEnabled = true;
  fs::create_directories(fDir / kLogFileName / "inside");
  TLog::WriteLine("line");
  TLog::Save();
  EXPECT_EQ(fPort.Last(), (RecordedMessage{MessageKind::Info, "ss saved error", "", Button::Ok}));
  EXPECT_EQ(TLog::Text(), "");
}

}  // namespace
}  // namespace vantorel
