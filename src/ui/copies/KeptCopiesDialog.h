#pragma once
// The copies the program kept of the working file, newest first: when, whose school, and how much
// of it (teachers, sections, placed lessons). One chosen copy is brought back in place of the school
// shown, as an undoable step after a copy of the working file as it is now.
#include <QDialog>
#include <vector>

#include "storage/SchoolCopies.h"

class QPushButton;
class QTableWidget;

namespace vantorel {

class DesktopDocument;

class KeptCopiesDialog : public QDialog {
  Q_OBJECT
 public:
  KeptCopiesDialog(DesktopDocument& document, QWidget* parent);

  QTableWidget* Table() const { return fTable; }
  QPushButton* BringBackButton() const { return fBringBack; }
  // Brings back the copy of the table's current row; answers whether the school was replaced.
  bool BringBackChosen();

 private:
  void Fill();

  DesktopDocument& fDocument;
  std::vector<TKeptCopy> fCopies;
  QTableWidget* fTable = nullptr;
  QPushButton* fBringBack = nullptr;
};

}  // namespace vantorel
