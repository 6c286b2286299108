#pragma once
// The print window: which printed timetables to produce, on the printer or into a PDF file.
#include <QDate>
#include <QDialog>
#include <functional>
#include <string>

#include "reports/print/PrintJob.h"
#include "storage/DataFile.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vantorel {

// The hint of a rooms choice that is off because the school names no rooms yet.
inline constexpr const char* kNoRoomsHint = "لا قاعات في بيانات المدرسة بعد: تُضاف القاعات في نافذة القاعات.";

class TPrintForm : public QDialog {
  Q_OBJECT
 public:
  // chooseFile names the PDF file when the PDF choice is ticked (the save dialog by default).
  explicit TPrintForm(QWidget* parent = nullptr, TFileChooser chooseFile = {});

  TPrintKind ChosenKind() const;
  QPushButton* PrintButton() const { return fPrintButton; }
  QPushButton* CancelButton() const { return fCancelButton; }
  QCheckBox* PdfChoice() const { return fPdfChoice; }
  QCheckBox* ShowSubjectChoice() const { return fShowSubject; }
  QCheckBox* ShowRoomsChoice() const { return fShowRooms; }
  QLineEdit* WebAddressField() const { return fWebAddress; }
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
  QCheckBox* fShowSubject = nullptr;
  QCheckBox* fShowRooms = nullptr;
  QLineEdit* fWebAddress = nullptr;
  QPushButton* fPrintButton = nullptr;
  QPushButton* fCancelButton = nullptr;
  std::optional<TPrintResult> fLastResult;
};

// A printout on the system's printer (its dialog offers the pages), or with pdf into a file the person
// names, caption and the day it shows (2026-12-14) offered as its name, so that the file of another
// day does not take its place. outcome receives the status bar's line when it was printed.
TPrintResult PrintOnPrinterOrPdf(QWidget* parent, bool pdf, const TFileChooser& chooseFile, const std::string& caption,
                                 const QDate& day, const std::function<TPrintResult(TPrintDevice&)>& print,
                                 QString& outcome);

}  // namespace vantorel
