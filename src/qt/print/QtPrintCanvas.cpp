/*
 * Connects the printing layouts' measure and canvas interfaces to Qt, turning UTF-8 text into
 * QString on each call. The canvas measures with metrics fixed to the painter's font when it is
 * made, so the font switch inside DrawText does not change any measurement. DrawText puts the
 * usual font back after drawing in another size.
 */
#include "qt/print/QtPrintCanvas.h"

#include <QPagedPaintDevice>

namespace vantorel {

QFont PrintoutFont() {
  QFont font;
  // Amiri is a Naskh face close to what Arabic schools print with; Noto Naskh Arabic stands in
  // where Amiri is missing.
  font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans")});
  font.setPointSize(kPrintoutPoints);
  return font;
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int TQtTextMeasure::TextWidth(std::string_view text) const {
  return QFontMetrics(fFont, fDevice).horizontalAdvance(ToQString(text));
}

// The height is the font's line height, whatever the text.
int TQtTextMeasure::TextHeight(std::string_view) const { return QFontMetrics(fFont, fDevice).height(); }

TQtPrintCanvas::TQtPrintCanvas(QPainter& painter) : fPainter(painter), fMetrics(painter.font(), painter.device()) {}

int TQtPrintCanvas::TextWidth(std::string_view text) const { return fMetrics.horizontalAdvance(ToQString(text)); }

int TQtPrintCanvas::TextHeight(std::string_view) const { return fMetrics.height(); }

void TQtPrintCanvas::DrawText(const TPrintRect& rect, std::string_view text, TTextAlign align, int points) {
  // Right means the paper's right edge, whatever the direction of the text.
  const int horizontal = align == TTextAlign::Right ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignHCenter;
  const QFont usual = fPainter.font();
  if (points != kPrintoutPoints) {
    QFont smaller = usual;
    // The size is scaled against the painter's own font rather than set outright, so a font
    // adjusted to the device keeps its scaling: half of kPrintoutPoints gives half the usual size.
    smaller.setPointSizeF(usual.pointSizeF() * points / kPrintoutPoints);
    fPainter.setFont(smaller);
  }
  fPainter.drawText(QRectF(rect.x1, rect.y1, rect.Width(), rect.Height()),
                    horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, ToQString(text));
  if (points != kPrintoutPoints) fPainter.setFont(usual);
}

void TQtPrintCanvas::DrawRect(const TPrintRect& rect) {
  fPainter.drawRect(QRectF(rect.x1, rect.y1, rect.Width(), rect.Height()));
}

void TQtPrintCanvas::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  const QPen old = fPainter.pen();
  QPen pen = old;
  pen.setWidth(penWidth);
  fPainter.setPen(pen);
  fPainter.drawLine(x1, y1, x2, y2);
  // The caller's pen is put back, so the width applies to this line only.
  fPainter.setPen(old);
}

void TQtPrintCanvas::NewPage() {
  // Pages are counted from 1 for the first sheet, and are counted even when the device is not
  // paged.
  ++fPages;
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(fPainter.device())) paged->newPage();
}

}  // namespace vantorel
