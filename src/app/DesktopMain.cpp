// vantorel: the desktop program.
//   vantorel [1]                    the program ("1": started by the installer)
//   vantorel FILE                   the program, restoring FILE after the working file (a double-click
//                                   on a data file)
//   vantorel --version              prints the version and ends (no display needed)
//   vantorel --pictures DIR [FILE]  writes a picture of every window and page on FILE (the sample
//                                   school by default) to DIR and ends; a message box on the way
//                                   becomes DIR/message-N.png and takes its safe answer
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/AppFolders.h"
#include "base/PersonPort.h"
#include "base/Random.h"
#include "base/Setting.h"
#include "reports/ProductInfo.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/shell/QtPersonPort.h"
#include "ui/shell/AppStyle.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/QtArabic.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Windows.h"

namespace {

// The sample school delivered with an installed program, else the one of the source tree.
std::filesystem::path SampleSchool() {
  const std::filesystem::path delivered = vantorel::TAppFolders::GetApplicationFolder() / "sample-school.vtr";
  std::error_code ignored;
  if (std::filesystem::is_regular_file(delivered, ignored)) return delivered;
  return std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.vtr";
}

// The pictures run: no questions, no first-activation work, the chosen file loaded directly.
int TakePicturesAndEnd(vantorel::Shell& shell, const QStringList& arguments) {
  using namespace vantorel;
  const std::filesystem::path file =
      arguments.size() > 1 ? std::filesystem::path(arguments[1].toStdString()) : SampleSchool();
  // A file of a newer version was told in a box, which is among the pictures; the windows are
  // pictured empty then.
  const TLoadResult loaded = School().LoadFromFile(file);
  if (loaded == TLoadResult::Failed) {
    std::fprintf(stderr, "vantorel: cannot read %s\n", file.string().c_str());
    return 2;
  }
  ShowExplanation = false;
  shell.Document().DataSetReplaced();
  shell.Main().SkipFirstActivation();
  shell.Main().RefreshSummary();
  for (const QString& written : TakePictures(shell, arguments[0])) std::printf("%s\n", qPrintable(written));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the application object, which would want a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("vantorel %s\n", vantorel::kProgramVersion);
    return 0;
  }
  vantorel::ShowExplanation = true;
  vantorel::RandomizeFromClock();
  vantorel::School();

  vantorel::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantorel"));
  QApplication::setApplicationVersion(QString::fromLatin1(vantorel::kProgramVersion));
  vantorel::ApplyAppStyle(app);
  vantorel::UseArabicInQtDialogs(app);
  vantorel::QtPersonPort port;
  vantorel::ScopedPersonPort installed(port);

  QCommandLineParser parser;
  QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("write window pictures to DIR"),
                              QStringLiteral("DIR"));
  parser.addOption(pictures);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("data file to open, or for the pictures"));
  parser.process(app);
  // A pictures run never waits for a person: each message box becomes a picture and takes the safe answer.
  if (parser.isSet(pictures)) {
    port.AnswerUnattended([folder = parser.value(pictures)](QWidget& box) {
      std::printf("%s\n", qPrintable(vantorel::SaveMessagePicture(box, folder)));
    });
  }

  try {
    vantorel::TAppFolders::EnsureFoldersExist();
    vantorel::TAppFolders::MigrateOldInstallFolder();
  } catch (const std::filesystem::filesystem_error& e) {
    // Without its folders the program cannot keep anything: say why and stop. A pictures run keeps
    // nothing: the box is one of its pictures, and the run goes on.
    if (!parser.isSet(pictures)) {
      QMessageBox::critical(nullptr, QStringLiteral("خطأ"), QString::fromUtf8(e.what()));
      return 1;
    }
    vantorel::ShowInfo(e.what(), vantorel::kErrorCaption);
  }

  const QStringList positional = parser.positionalArguments();
  const bool startedByInstaller = !positional.isEmpty() && positional[0] == QStringLiteral("1");
  vantorel::Shell shell(startedByInstaller && !parser.isSet(pictures));
  vantorel::RegisterWindows(shell);
  port.SetWindowOpener([&shell](vantorel::DataWindow window, int page, int record) {
    shell.Open(vantorel::WindowOf(window), page, record);
  });
  if (parser.isSet(pictures)) {
    QStringList arguments{parser.value(pictures)};
    arguments << positional;
    return TakePicturesAndEnd(shell, arguments);
  }
  if (!positional.isEmpty() && !startedByInstaller)
    shell.Main().OpenAtStart(std::filesystem::absolute(positional[0].toStdString()));
  vantorel::PlaceOnScreen(shell.Main());
  shell.Main().show();
  return QApplication::exec();
}
