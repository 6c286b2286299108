/*
 * Checks how closing the main window behaves with unsaved changes. The answer "إلغاء" keeps the
 * window open and the data still flagged as modified. The answer "لا" closes the window, clears
 * the flag and writes the settings file into this test's own folder.
 */
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "model/Globals.h"
#include "support/TempFolder.h"
#include "ui/QtPersonPort.h"

namespace vantorel {
namespace {

// Arms a one-shot handler for the next modal dialog that clicks the button whose text equals
// caption exactly; if no button matches, the test fails.
void PressOnNextModal(const QString& caption) {
  OnNextModal([caption](QWidget* dialog) {
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->text() == caption) {
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  });
}

TEST(MainWindowTest, QuittingWithUnsavedChangesAsksAndCancelKeepsTheProgramOpen) {
  // Quitting writes the settings file: into a folder of this test's own.
  const auto folder = UniqueTestFolder();
  std::filesystem::create_directories(folder);
  ScopedEnvironment config(kConfigDirVariable, folder.c_str());
  QtPersonPort port;
  ScopedPersonPort installed(port);
  MainWindow window(false);
  SaveScreenshot(window, "main-window");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("جدول الحصص Vantorel"));

  DataModified = true;
  // The handler must be armed before close(), because close() is the call that brings up the
  // question.
  PressOnNextModal(QStringLiteral("إلغاء"));
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(DataModified);

  PressOnNextModal(QStringLiteral("لا"));
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(DataModified);
  // The settings file uses bare carriage returns as its line breaks.
  EXPECT_EQ(ReadFileBytes(folder / "VantorelSetting.json"), "{\r\"show_explanation\": true\r}");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vantorel
