#pragma once
// Printing to a PDF file: A4 at 600 dots an inch, the resolution of a common office printer, so the
// pages look as they would from the printer. There is no page dialog: what it would offer comes
// from the caller.
#include <QPdfWriter>
#include <optional>

#include "qt/print/QtPrintDevice.h"

namespace vantorel {

struct TPdfChoices {
  bool landscape = false;   // as if landscape were chosen in the page dialog
  std::optional<int> from;  // first page; the first when missing
  std::optional<int> to;    // last page; the last when missing
};

class TPdfPrintDevice final : public TQtPrintDevice {
 public:
  // shownName names the file in messages (fileName when empty).
  TPdfPrintDevice(const QString& fileName, TPdfChoices choices, const QString& shownName = {});
  bool ChoosePages(int pageCount, TPageRange& range) override;

  static constexpr int kResolution = 600;

 protected:
  QPagedPaintDevice& Device() const override { return fWriter; }

 private:
  mutable QPdfWriter fWriter;
  TPdfChoices fChoices;
};

}  // namespace vantorel
