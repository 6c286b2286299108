/*
 * Helpers for UI tests: one polls every 10 ms until a modal dialog is visible and then hands it to
 * a callback once, and the others save a widget picture under the working directory's "screens"
 * folder, then check that it loads back.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>

namespace vantorel {

void OnNextModal(std::function<void(QWidget* dialog)> act) {
  // Polls, because the dialog appears only after the caller enters its event loop.
  auto* timer = new QTimer();
  QObject::connect(timer, &QTimer::timeout, [timer, act]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // The timer is stopped before act runs, so it cannot fire again while act works on the dialog,
    // and the dialog is handled once.
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(10);
}

QString SaveScreenshot(QWidget& widget, const QString& name) {
  const QString folder = QDir::currentPath() + "/screens";
  QDir().mkpath(folder);
  const QString path = folder + "/" + name + ".png";
  widget.grab().save(path);
  return path;
}

void ExpectPicture(QWidget& widget, const QString& name) {
  const QString path = SaveScreenshot(widget, name);
  EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

}  // namespace vantorel
