/*
 * Tests TSetting, which saves ShowExplanation, CompleteAfterRun and SchoolWebAddress as a small
 * JSON file in the folder named by kConfigDirVariable and reads them back. The fixture points that
 * variable at a fresh folder and resets the three globals before and after each test, then
 * restores the variable's earlier value. Loading keeps a value whenever the file has no value of
 * the right type at its key. Anything at the file's path that is not a bounded regular file is
 * reported to the person in one message. A failed save also names the file.
 */
#include "base/Setting.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "RunWithin.h"
#include "base/AppFolders.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Each test has its own settings folder and starts with the setting's start-up value.
class SettingTest : public ::testing::Test {
 protected:
  // The variable is set before any TSetting call, because FilePath builds the path from it.
  SettingTest() {
    fs::create_directories(fDir);
    ::setenv(kConfigDirVariable, fDir.c_str(), 1);
    ShowExplanation = true;
    CompleteAfterRun = false;
    SchoolWebAddress.clear();
  }
  ~SettingTest() override {
    if (fPreviousConfigDir)
      ::setenv(kConfigDirVariable, fPreviousConfigDir->c_str(), 1);
    else
      ::unsetenv(kConfigDirVariable);
    ShowExplanation = true;
    CompleteAfterRun = false;
    SchoolWebAddress.clear();
    fs::remove_all(fDir);
  }

  void WriteSettingFile(std::string_view bytes) const { WriteFileBytes(fDir / kSettingFileName, bytes); }
  std::string ReadSettingFile() const { return ReadFileBytes(fDir / kSettingFileName); }

  // Member initializers run before the constructor body, so this captures the variable before it
  // is overwritten.
  const std::optional<std::string> fPreviousConfigDir = [] {
    const char* value = ::getenv(kConfigDirVariable);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }();
  const fs::path fDir = UniqueTestFolder();
  // Installs a ScriptedPort so any message TSetting shows is recorded and can be checked.
  ScriptedPort fPort;
};

TEST_F(SettingTest, SavesTheExactBytesInTheSettingsFolder) {
  EXPECT_EQ(TSetting::FilePath(), fDir / "VantorelSetting.json");

  ShowExplanation = false;
  ASSERT_TRUE(TSetting::SaveToJson());
  // Lines are separated by CR alone, with no LF.
  EXPECT_EQ(ReadSettingFile(), "{\r\"show_explanation\": false\r}");

  ShowExplanation = true;
  ASSERT_TRUE(TSetting::SaveToJson());
  EXPECT_EQ(ReadSettingFile(), "{\r\"show_explanation\": true\r}");
  EXPECT_TRUE(fPort.Messages().empty());
}

TEST_F(SettingTest, ASavedSettingIsReadBack) {
  for (const bool value : {false, true}) {
    SCOPED_TRACE(value);
    ShowExplanation = value;
    ASSERT_TRUE(TSetting::SaveToJson());
    ShowExplanation = !value;
    TSetting::LoadFromJson();
    EXPECT_EQ(ShowExplanation, value);
  }
}

// The school's web address is written only when given, as a JSON string whatever it holds.
TEST_F(SettingTest, TheSchoolsWebAddressIsWrittenOnlyWhenGivenAndReadBack) {
  ASSERT_TRUE(TSetting::SaveToJson());
  EXPECT_EQ(ReadSettingFile(), "{\r\"show_explanation\": true\r}");

  // The address contains UTF-8 and double quotes. The save must escape each quote as \" and pass
  // the Arabic bytes through unchanged.
  SchoolWebAddress = "https://alfarouq.example/جدول?\"a\"";
  ASSERT_TRUE(TSetting::SaveToJson());
  EXPECT_EQ(ReadSettingFile(),
            "{\r\"show_explanation\": true,\r\"school_web_address\": \"https://alfarouq.example/جدول?\\\"a\\\"\"\r}");
  const std::string given = SchoolWebAddress;
  SchoolWebAddress.clear();
  TSetting::LoadFromJson();
  EXPECT_EQ(SchoolWebAddress, given);

  WriteSettingFile("{\"school_web_address\": 7}");
  TSetting::LoadFromJson();
  EXPECT_EQ(SchoolWebAddress, given) << "no text: the value stays";
}

// Completing after a run is named in the file only when it is on, so the file of a person who never
// turned it on keeps its one pair; each key is read on its own.
TEST_F(SettingTest, CompletingAfterARunIsWrittenOnlyWhenOnAndReadOnItsOwn) {
  CompleteAfterRun = true;
  ShowExplanation = false;
  ASSERT_TRUE(TSetting::SaveToJson());
  // Pairs are joined by a comma and CR, with show_explanation first.
  EXPECT_EQ(ReadSettingFile(), "{\r\"show_explanation\": false,\r\"complete_after_run\": true\r}");
  CompleteAfterRun = false;
  ShowExplanation = true;
  TSetting::LoadFromJson();
  EXPECT_TRUE(CompleteAfterRun);
  EXPECT_FALSE(ShowExplanation);

  // show_explanation is a number here, so it stays true, while complete_after_run is still taken.
  WriteSettingFile("{\"show_explanation\": 1, \"complete_after_run\": true}");
  CompleteAfterRun = false;
  ShowExplanation = true;
  TSetting::LoadFromJson();
  EXPECT_TRUE(CompleteAfterRun) << "a wrong value of the other key does not hold this one back";
  EXPECT_TRUE(ShowExplanation);

  WriteSettingFile("{\"complete_after_run\": \"yes\"}");
  TSetting::LoadFromJson();
  EXPECT_TRUE(CompleteAfterRun) << "no boolean: the value stays";
  CompleteAfterRun = false;
  ASSERT_TRUE(TSetting::SaveToJson());
  // Once the setting is off again, its key disappears from the file.
  EXPECT_EQ(ReadSettingFile(), "{\r\"show_explanation\": true\r}");
}

TEST_F(SettingTest, ReadingTakesOnlyABooleanAtTheKeyOfATopLevelObject) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no file
    bool startingValue;
    bool expected;
  };
  // Where the file offers a usable value, startingValue is its opposite, so wrongly taking or
  // ignoring the value would change the result.
  const Case cases[] = {
      {"no file", std::nullopt, false, false},
      {"empty file", "", false, false},
      {"not JSON", "show_explanation = false", true, true},
      {"truncated", "{\r\"show_explanation\": fal", true, true},
      {"top level is an array", "[]", true, true},
      {"top level is a boolean", "false", true, true},
      {"object without the key", "{\"other\": false}", true, true},
      {"key in a nested object", "{\"inner\": {\"show_explanation\": false}}", true, true},
      {"string value", "{\"show_explanation\": \"false\"}", true, true},
      {"number value", "{\"show_explanation\": 0}", true, true},
      {"null value", "{\"show_explanation\": null}", false, false},
      {"written by the program", "{\r\"show_explanation\": false\r}", true, false},
      {"true", "{\"show_explanation\": true}", false, true},
      {"byte-order mark, other keys and line feeds",
       "\xEF\xBB\xBF{\n  \"zoom\": 2,\n  \"show_explanation\": false\n}\n", true, false},
      // The parser would stop at a NUL byte and take the setting before it.
      {"a NUL byte after the setting", std::string("{\"show_explanation\": false}\0 and more", 37), true, true},
      {"a NUL byte inside the object", std::string("{\"show_explanation\": false\0}", 28), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fDir / kSettingFileName);
    if (c.content) WriteSettingFile(*c.content);
    ShowExplanation = c.startingValue;
    // No input may escape as an exception from loading.
    EXPECT_NO_THROW(TSetting::LoadFromJson());
    EXPECT_EQ(ShowExplanation, c.expected);
  }
  EXPECT_TRUE(fPort.Messages().empty());
}

// What stands at the settings file's name may be anything a person or another program put there.
// None of it is waited on or read whole: the setting keeps its value and the person is told why.
TEST_F(SettingTest, WhatIsNoSettingsFileIsNeitherWaitedOnNorReadWhole) {
  const fs::path file = fDir / kSettingFileName;
  struct Case {
    const char* name;
    std::function<void()> place;
    const char* why;
  };
  const Case cases[] = {
      {"a pipe nobody writes to", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
      {"a folder", [&] { fs::create_directories(file / "inside"); }, "folder"},
      {"a huge file",
       [&] {
         WriteSettingFile("{\"show_explanation\": false}");
         // 4 << 30 is 4 GiB. The JSON at the start would parse, so only a size limit can refuse
         // this file.
         fs::resize_file(file, std::uintmax_t{4} << 30);  // sparse: no disk is used
       },
       "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.place();
    // The load runs in a forked child under a 20-second limit. The child clears its own copy of
    // the records and reports through the pipe whether the value changed, plus the one message
    // text.
    const std::optional<std::string> outcome = RunWithin(std::chrono::seconds(20), [&] {
      fPort.ClearRecords();
      ShowExplanation = true;
      TSetting::LoadFromJson();
      if (fPort.Messages().size() != 1) return std::string("messages: ") + std::to_string(fPort.Messages().size());
      return std::string(ShowExplanation ? "kept|" : "changed|") + fPort.LastText();
    });
    ASSERT_TRUE(outcome.has_value()) << "the read did not end";
    EXPECT_TRUE(outcome->starts_with("kept|")) << *outcome;
    // The message must name the file path and the reason. It must also contain the Arabic phrase
    // about the usual settings.
    EXPECT_NE(outcome->find(file.string()), std::string::npos) << *outcome;
    EXPECT_NE(outcome->find(c.why), std::string::npos) << *outcome;
    EXPECT_NE(outcome->find("الإعدادات المعتادة"), std::string::npos) << *outcome;
  }
}

TEST_F(SettingTest, AFailedSaveNamesTheFileAndLeavesWhatWasThere) {
  struct Case {
    const char* name;
    fs::path folder;
  };
  // The settings name is taken by a folder with a child, so a save there must fail, and the child
  // shows afterwards that nothing was removed.
  fs::create_directories(fDir / "occupied" / kSettingFileName / "inside");
  const Case cases[] = {
      {"settings folder missing", fDir / "missing"},
      {"a folder in the way", fDir / "occupied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::setenv(kConfigDirVariable, c.folder.c_str(), 1);
    fPort.ClearRecords();
    EXPECT_FALSE(TSetting::SaveToJson());
    ASSERT_EQ(fPort.Messages().size(), 1u);
    EXPECT_EQ(fPort.Last(),
              (RecordedMessage{MessageKind::Info, (c.folder / kSettingFileName).string() + " Can not be saved!", "",
                               Button::Ok}));
  }
  // The failed save did not create the missing settings folder.
  EXPECT_FALSE(fs::exists(fDir / "missing"));
  EXPECT_TRUE(fs::is_directory(fDir / "occupied" / kSettingFileName / "inside"));
}

TEST_F(SettingTest, TheMenuCaptionOffersTheOppositeOfTheSetting) {
  ShowExplanation = true;
  // The caption offers the opposite of the current value: with the setting on, it carries the
  // negating prefix.
  EXPECT_EQ(TSetting::ShowExplanationStr(), "عدم &إظهار التوضيح");
  ShowExplanation = false;
  EXPECT_EQ(TSetting::ShowExplanationStr(), "&إظهار التوضيح");
}

}  // namespace
}  // namespace vantorel
