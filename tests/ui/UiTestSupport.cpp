#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace vantorel {

void OnNextModal(std::function<void(QWidget* dialog)> act) {
  // Polls, because the dialog appears only after the caller enters its event loop.
  auto* timer = new QTimer();
  QObject::connect(timer, &QTimer::timeout, [timer, act]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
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

}  // namespace vantorel
