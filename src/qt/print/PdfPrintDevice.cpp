#include "qt/print/PdfPrintDevice.h"

#include <QPageLayout>
#include <QPageSize>

namespace vantorel {

TPdfPrintDevice::TPdfPrintDevice(const QString& fileName, TPdfChoices choices, const QString& shownName)
    : TQtPrintDevice(shownName.isEmpty() ? fileName : shownName), fWriter(fileName), fChoices(choices) {
  fWriter.setResolution(kResolution);
  // A printer cannot print to the sheet's edge; these margins stand for that unprintable border.
  fWriter.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter));
  fWriter.setCreator(QStringLiteral("Vantorel"));
}

bool TPdfPrintDevice::ChoosePages(int pageCount, TPageRange& range) {
  if (fChoices.landscape && fWriter.pageLayout().orientation() != QPageLayout::Landscape) {
    // The paper changes as it would in the dialog; the caller lays the report out again and asks again.
    fWriter.setPageOrientation(QPageLayout::Landscape);
    return true;
  }
  range.from = fChoices.from.value_or(1);
  range.to = fChoices.to.value_or(pageCount);
  return true;
}

}  // namespace vantorel
