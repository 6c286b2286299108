#pragma once
// The printing layouts drawn with QPainter: Qt shapes the Arabic text, lays it out right to left
// and measures it with the printout's font at the device's resolution.
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "reports/print/PrintCanvas.h"

namespace vantorel {

// The printout's font: an Arabic face of the installed Debian fonts, kPrintoutPoints points.
QFont PrintoutFont();

class TQtTextMeasure : public TTextMeasure {
 public:
  // Measures as text drawn with `font` on `device` will measure, at the device's resolution of the
  // moment (the page dialog may change the printer).
  TQtTextMeasure(const QFont& font, QPaintDevice* device) : fFont(font), fDevice(device) {}
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;

 private:
  QFont fFont;
  QPaintDevice* fDevice;
};

class TQtPrintCanvas final : public TPrintCanvas {
 public:
  // Draws on an active painter; NewPage asks the painter's device for a new sheet.
  explicit TQtPrintCanvas(QPainter& painter);

  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  void DrawText(const TPrintRect& rect, std::string_view text, TTextAlign align, int points = kPrintoutPoints) override;
  void DrawRect(const TPrintRect& rect) override;
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth = 1) override;
  void NewPage() override;
  int PagesStarted() const { return fPages; }

 private:
  QPainter& fPainter;
  int fPages = 1;
  QFontMetrics fMetrics;  // made once: a page measures many cells
};

QString ToQString(std::string_view text);

}  // namespace vantorel
