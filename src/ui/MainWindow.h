#pragma once
#include <QMainWindow>

namespace vantorel {

// The main window: the school summary and the entry to every command.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // installed: the program was started by the installer (first argument "1").
  explicit MainWindow(bool installed, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Work of the first activation only: the installation message and the settings file.
  void FirstActivation();

  bool fInstalled;
  bool fActivated = false;
};

}  // namespace vantorel
