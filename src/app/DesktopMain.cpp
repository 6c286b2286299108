#include <QApplication>

#include "model/Random.h"
#include "model/School.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Vantorel"));
  vantorel::RandomizeFromClock();
  vantorel::School();

  vantorel::MainWindow window;
  window.show();
  return QApplication::exec();
}
