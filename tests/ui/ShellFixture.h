#pragma once
// The program as the person meets it: a shell over a fresh school, with the settings and data
// folders under the test's own (so nothing touches the person's files) and the start-up explanation
// switched off. Tests derive from it and register the windows they need.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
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
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
      return;
    }
    // On a real display the window manager decides, and it withholds the focus from a program
    // that had no input from the person lately (these tests type through Qt, not through the X
    // server): ask it as a click on the window's frame does, until the focus has settled there.
    bool settled = false;
    for (int attempt = 0; attempt < 5 && !settled; ++attempt) {
      QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window.winId())});
      settled = QTest::qWaitForWindowActive(&window, 2000);
      if (settled) {
        QTest::qWait(300);
        settled = window.isActiveWindow();
      }
    }
    EXPECT_TRUE(settled);
  }

 protected:
  std::optional<ScopedHomeFolders> fHome;
  std::filesystem::path fFolder;
  std::unique_ptr<Shell> fShell;
};

}  // namespace vantorel
