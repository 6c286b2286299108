#pragma once
// The print window: which printed timetables to produce, on the printer or into a PDF file.
#include <QDialog>

#include "reports/print/PrintJob.h"
#include "storage/DataFile.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace vantorel {

class TPrintForm : public QDialog {
  Q_OBJECT
 public:
  // chooseFile names the PDF file when the PDF choice is ticked (the save dialog by default).
  explicit TPrintForm(QWidget* parent = nullptr, TFileChooser chooseFile = {});

  TPrintKind ChosenKind() const;
  QPushButton* PrintButton() const { return fPrintButton; }
  QPushButton* CancelButton() const { return fCancelButton; }
  QCheckBox* PdfChoice() const { return fPdfChoice; }
  QAbstractButton* KindButton(TPrintKind kind) const;
  // What the last press of the print button gave; nothing before the first.
  std::optional<TPrintResult> LastResult() const { return fLastResult; }

 signals:
  // A printout was made: where it went, in a line for the status bar of the window behind.
  void Printed(const QString& outcome);

 private:
  void PrintChosen();

  TFileChooser fChooseFile;
  QButtonGroup* fKinds = nullptr;
  QCheckBox* fPdfChoice = nullptr;
  QPushButton* fPrintButton = nullptr;
  QPushButton* fCancelButton = nullptr;
  std::optional<TPrintResult> fLastResult;
};

}  // namespace vantorel
