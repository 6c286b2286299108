/*
 * Runs a print job on the paged device a subclass provides. BeginJob starts the painter with the
 * printout font, a black pen and right-to-left direction, and hands out a canvas. EndJob records
 * the canvas's page count, drops the canvas and ends the painter. When the painter cannot begin or
 * end, the only error text given is the device's name.
 */
#include "qt/print/QtPrintDevice.h"

#include <QDate>

namespace vantorel {

TQtPrintDevice::~TQtPrintDevice() {
  if (fPainter.isActive()) fPainter.end();
}

void TQtPrintDevice::SetPortrait() { Device().setPageOrientation(QPageLayout::Portrait); }

TPaperSize TQtPrintDevice::Paper() const {
  // The device's size is the printable part of the sheet in device pixels, where the painter's
  // origin lies.
  const QPagedPaintDevice& device = Device();
  return {device.width(), device.height(), device.pageLayout().orientation() == QPageLayout::Landscape};
}

const TTextMeasure& TQtPrintDevice::Measure() const {
  // Made once, on first use, and bound to the device from then on.
  if (!fMeasure) fMeasure = std::make_unique<TQtTextMeasure>(PrintoutFont(), &Device());
  return *fMeasure;
}

TPrintCanvas* TQtPrintDevice::BeginJob(std::string& error) {
  if (!fPainter.begin(&Device())) {
    error = fName.toStdString();
    return nullptr;
  }
  // Building the font for the device makes its point size resolve at the device's resolution.
  fPainter.setFont(QFont(PrintoutFont(), &Device()));
  fPainter.setPen(QPen(Qt::black, 1));
  fPainter.setLayoutDirection(Qt::RightToLeft);
  fCanvas = std::make_unique<TQtPrintCanvas>(fPainter);
  return fCanvas.get();
}

bool TQtPrintDevice::EndJob(std::string& error) {
  // The count is read before the canvas is destroyed; a job that never began gives 0.
  fPagesPrinted = fCanvas != nullptr ? fCanvas->PagesStarted() : 0;
  fCanvas.reset();
  if (fPainter.end()) return true;
  error = fName.toStdString();
  return false;
}

TDate TQtPrintDevice::Today() const {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace vantorel
