#pragma once
// A Qt page device (a PDF file or a printer) as the printing layouts see it. Subclasses own the
// device and decide what the page dialog is: none for a PDF file, the system's print dialog for a
// printer.
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <memory>

#include "reports/print/PrintDevice.h"
#include "qt/print/QtPrintCanvas.h"

namespace vantorel {

class TQtPrintDevice : public TPrintDevice {
 public:
  // `name` says in messages which printer or file it is.
  explicit TQtPrintDevice(QString name) : fName(std::move(name)) {}
  ~TQtPrintDevice() override;

  void SetPortrait() override;
  TPaperSize Paper() const override;
  const TTextMeasure& Measure() const override;
  TPrintCanvas* BeginJob(std::string& error) override;
  bool EndJob(std::string& error) override;
  TDate Today() const override;
  // Pages of the last finished job.
  int PagesPrinted() const { return fPagesPrinted; }

 protected:
  virtual QPagedPaintDevice& Device() const = 0;

 private:
  QString fName;
  mutable std::unique_ptr<TQtTextMeasure> fMeasure;
  QPainter fPainter;
  std::unique_ptr<TQtPrintCanvas> fCanvas;
  int fPagesPrinted = 0;
};

}  // namespace vantorel
