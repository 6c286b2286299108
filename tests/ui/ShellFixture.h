#pragma once
// The program as the person meets it: a shell over a fresh school, with the settings and data
// folders under the test's own (so nothing touches the person's files) and the start-up explanation
// switched off. Tests derive from it and register the windows they need.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/Setting.h"
#include "model/Globals.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "support/TempFolder.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Shell.h"

namespace vantorel {

inline const std::filesystem::path kSampleSchoolFile =
    std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.vtr";

class ShellFixture : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    fHome.emplace();
    fFolder = fHome->Path();
    ShowExplanation = false;
    fShell = std::make_unique<Shell>(false);
    fShell->Main().SkipFirstActivation();
  }
  void TearDown() override {
    fShell.reset();
    ShowExplanation = true;
    fHome.reset();
    SchoolFixture::TearDown();
  }

  void LoadSample() {
    ASSERT_EQ(School().LoadFromFile(kSampleSchoolFile), TLoadResult::Loaded);
    fShell->Document().DataSetReplaced();
  }

 public:
  // Makes the window the active one, as a click on it would.
  static void Activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

 protected:
  std::optional<ScopedHomeFolders> fHome;
  std::filesystem::path fFolder;
  std::unique_ptr<Shell> fShell;
};

}  // namespace vantorel
