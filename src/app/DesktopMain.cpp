#include <QMessageBox>

#include <filesystem>
#include <string>

#include "base/AppFolders.h"
#include "base/Random.h"
#include "base/Setting.h"
#include "school/School.h"
#include "ui/GuardedApplication.h"
#include "ui/MainWindow.h"
#include "ui/QtPersonPort.h"

int main(int argc, char** argv) {
  vantorel::ShowExplanation = true;
  vantorel::RandomizeFromClock();
  vantorel::School();

  vantorel::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantorel"));
  QApplication::setApplicationDisplayName(QStringLiteral("جدول الحصص Vantorel"));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  vantorel::QtPersonPort port;
  vantorel::ScopedPersonPort installed(port);

  try {
    vantorel::TAppFolders::EnsureFoldersExist();
    vantorel::TAppFolders::MigrateOldInstallFolder();
  } catch (const std::filesystem::filesystem_error& e) {
    // Without its folders the program cannot keep anything: say why and stop.
    QMessageBox::critical(nullptr, QStringLiteral("خطأ"), QString::fromUtf8(e.what()));
    return 1;
  }

  const bool startedByInstaller = argc > 1 && std::string(argv[1]) == "1";
  vantorel::MainWindow window(startedByInstaller);
  window.show();
  return QApplication::exec();
}
