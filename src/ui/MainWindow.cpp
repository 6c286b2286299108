#include "ui/MainWindow.h"

#include <QLabel>

namespace vantorel {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("جدول الحصص Vantorel"));
  auto* summary = new QLabel(QStringLiteral("جدول الحصص"), this);
  summary->setAlignment(Qt::AlignCenter);
  setCentralWidget(summary);
  resize(900, 600);
}

}  // namespace vantorel
