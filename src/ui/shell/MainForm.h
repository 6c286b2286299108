#pragma once
// The main window: the school summary, the entry to every command, and the place the program
// starts and ends (loading the working file on the first activation, the save question on quitting).
#include <filesystem>

#include "ui/shell/GeneralInputForm.h"

class QLabel;

namespace vantorel {

class TMainForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  // installed: started by the installer (first argument "1").
  TMainForm(Shell& shell, bool installed);

  void RefreshSummary();
  // The data set was loaded by other means (the pictures run, tests): no first-activation work.
  void SkipFirstActivation() { fActivated = true; }
  // A data file the program was started with (a double-click in a file manager): the first
  // activation reads it after the working file, as one undoable step; when the working file holds a
  // school, only after the person, told both schools, said so.
  void OpenAtStart(std::filesystem::path file) { fOpenAtStart = std::move(file); }
  void Reread() override { RefreshSummary(); }
  std::string ExplainMsg() override;
  // The summary's five lines as shown, for tests and pictures.
  QStringList SummaryLines() const;

 protected:
  void Activated() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FirstActivation();
  void OpenFileGivenAtStart();
  // The title names the file whose school is shown.
  void RefreshTitle();

  bool fInstalled;
  bool fActivated = false;
  std::filesystem::path fOpenAtStart;
  QList<QLabel*> fSummary;
};

}  // namespace vantorel
