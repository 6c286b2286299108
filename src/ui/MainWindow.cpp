#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/Setting.h"
#include "model/Globals.h"
#include "school/School.h"

namespace vantorel {

MainWindow::MainWindow(bool installed, QWidget* parent) : QMainWindow(parent), fInstalled(installed) {
  setWindowTitle(QStringLiteral("جدول الحصص Vantorel"));
  auto* summary = new QLabel(QStringLiteral("جدول الحصص"), this);
  summary->setAlignment(Qt::AlignCenter);
  setCentralWidget(summary);
  resize(900, 600);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (fActivated) return;
  fActivated = true;
  // After the window is on screen, so that message boxes have their owner.
  QTimer::singleShot(0, this, &MainWindow::FirstActivation);
}

void MainWindow::FirstActivation() {
  if (fInstalled) ShowInfo("تم تركيب البرنامج بنجاح.");
  School().LoadDefault();
  TSetting::LoadFromJson();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (DataModified) {
    switch (AskYesNoCancel("هل أحفظ البيانات قبل إنهاء البرنامج", "إنهاء البرنامج")) {
      case Button::Cancel: event->ignore(); return;
      case Button::Yes:
        // A save that failed has told the person why; the program stays open so nothing is lost.
        if (!School().SaveFile()) {
          event->ignore();
          return;
        }
        break;
      default: DataModified = false; break;
    }
  }
  TSetting::SaveToJson();
  TLog::Save();
  event->accept();
}

}  // namespace vantorel
