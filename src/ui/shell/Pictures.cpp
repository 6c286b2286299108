/*
 * Writes PNG pictures of the program's windows and dialogs into a folder. TakePictures walks the
 * window identities from Main to Room, has the shell build each registered window, and pictures
 * every page of it through Save. It then builds the shell's dialogs one after another and pictures
 * each, then the help window. Last come two modal Qt dialogs, pictured through SaveModal while the
 * call that opened them is blocked. SaveMessagePicture numbers message boxes with a counter that
 * every call shares.
 */
#include "ui/shell/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <functional>

#include "storage/DataFile.h"
#include "ui/print/PrintDialog.h"
#include "ui/print/PrintForm.h"
#include "ui/print/PrinterPrintDevice.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/run/SelectSectionsForm.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/ExplainDlg.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/HotKeysForm.h"
#include "ui/shell/Navigation.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// Showing the widget and processing events lets it lay itself out and paint before it is grabbed.
// The path is answered whether or not the PNG could be written.
QString Save(QWidget& widget, const QString& folder, const QString& name) {
  widget.show();
  QApplication::processEvents();
  const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
  widget.grab().save(file);
  return file;
}

// A dialog that `open` shows modally: pictured once it is up, then closed unanswered.
QString SaveModal(const QString& folder, const QString& name, const std::function<void()>& open) {
  // Stays empty when no visible modal widget turns up, so the caller then gets an empty path.
  QString file;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll.stop();
    file = Save(*modal, folder, name);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  // The timer starts before `open` because `open` blocks in the dialog's own event loop, and that
  // loop is where the timeout fires. Rejecting the dialog ends the loop, and `open` returns.
  poll.start(10);
  open();
  return file;
}

}  // namespace

QString SaveMessagePicture(QWidget& box, const QString& folder) {
  // Shared by every call in the process, so the first box is "message-1" and later boxes go on
  // counting.
  static int count = 0;
  QDir().mkpath(folder);
  return Save(box, folder, QStringLiteral("message-%1").arg(++count));
}

QStringList TakePictures(Shell& shell, const QString& folder) {
  QDir().mkpath(folder);
  QStringList files;
  // Tries every integer value from Main to Room. An identity with no registered window gives
  // nullptr and is skipped.
  for (int i = static_cast<int>(WindowId::Main); i <= static_cast<int>(WindowId::Room); ++i) {
    const auto id = static_cast<WindowId>(i);
    TGeneralInputForm* window = shell.Window(id);
    if (window == nullptr) continue;
    const QString name = QString::fromUtf8(WindowName(id).data(), static_cast<qsizetype>(WindowName(id).size()));
    for (int page = 0; page < window->PageCount(); ++page) {
      window->ShowPage(page);
      // A file gets a page suffix only when the window has more than one page. A window named
      // "run" with three pages gives run-0, run-1 and run-2; with one page it gives just "run".
      files << Save(*window, folder, window->PageCount() > 1 ? QStringLiteral("%1-%2").arg(name).arg(page) : name);
    }
    // The main window stays shown; every other window is hidden again once its pages are pictured.
    if (id != WindowId::Main) window->hide();
  }
  ExplainDlg explain(StartUpExplanation());
  files << Save(explain, folder, QStringLiteral("explain"));
  HotKeysForm hotKeys;
  files << Save(hotKeys, folder, QStringLiteral("hot-keys"));
  TPrintForm print;
  files << Save(print, folder, QStringLiteral("print"));
  TWorkbookOptions options = WorkbookOptions();
  TPrintDialog workbookOptions(options);
  files << Save(workbookOptions, folder, QStringLiteral("workbook-options"));
  TSelectSectionsForm sections;
  files << Save(sections, folder, QStringLiteral("select-sections"));
  AboutBox about;
  files << Save(about, folder, QStringLiteral("about"));
  HelpWindow::Instance().ShowTopic(HelpTopic(WindowId::Main));
  // The help window is a single shared instance: it is shown at the main window's topic, grabbed,
  // then hidden.
  files << Save(HelpWindow::Instance(), folder, QStringLiteral("help"));
  HelpWindow::Instance().hide();
  // Qt's own dialogs as the program opens them: their words come from Qt's translations.
  files << SaveModal(folder, QStringLiteral("qt-file-dialog"),
                     [] { ChooseFileWithDialog(TDataFile::RestoreDialog()); });
  TPrinterPrintDevice printer(nullptr);
  files << SaveModal(folder, QStringLiteral("qt-print-dialog"), [&printer] {
    TPageRange range;
    printer.ChoosePages(3, range);
  });
  return files;
}

}  // namespace vantorel
