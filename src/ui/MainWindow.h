#pragma once
#include <QMainWindow>

namespace vantorel {

// The main window: the school summary and the entry to every command.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace vantorel
