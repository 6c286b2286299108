/*
 * Asks the system's print dialog which pages of a pageCount-page document to print; a cancelled
 * dialog answers false.
 */
#include "ui/print/PrinterPrintDevice.h"

#include <QPrintDialog>

namespace vantorel {

TPrinterPrintDevice::TPrinterPrintDevice(QWidget* parent)
    : TQtPrintDevice(QStringLiteral("الطابعة")), fParent(parent), fPrinter(QPrinter::HighResolution) {}

bool TPrinterPrintDevice::ChoosePages(int pageCount, TPageRange& range) {
  QPrintDialog dialog(&fPrinter, fParent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, pageCount);
  dialog.setFromTo(1, pageCount);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Every page unless a range was chosen: 12 pages printed 3 to 5 give {3, 5}.
  range = {1, pageCount};
  if (fPrinter.printRange() == QPrinter::PageRange && fPrinter.fromPage() > 0)
    range = {fPrinter.fromPage(), fPrinter.toPage()};
  return true;
}

}  // namespace vantorel
