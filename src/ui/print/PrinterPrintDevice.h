#pragma once
// Printing to the system's printer: the system's print dialog is the page dialog, with the page
// range enabled; the person may change the printer, the paper and its orientation there.
#include <QPrinter>

#include "qt/print/QtPrintDevice.h"

class QWidget;

namespace vantorel {

class TPrinterPrintDevice final : public TQtPrintDevice {
 public:
  // The print dialog is owned by `parent`.
  explicit TPrinterPrintDevice(QWidget* parent);
  bool ChoosePages(int pageCount, TPageRange& range) override;

 protected:
  QPagedPaintDevice& Device() const override { return fPrinter; }

 private:
  QWidget* fParent;
  mutable QPrinter fPrinter;
};

}  // namespace vantorel
