#include "reports/print/PrintCanvas.h"

namespace vantorel {

namespace {

// Start of the last UTF-8 character of a non-empty text.
size_t LastCharStart(std::string_view text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

void TPrintCanvas::DrawZigzag(const TPrintRect& rect) {
  const int g = rect.Width() / 8;
  int x = rect.x1;
  for (int tooth = 0; tooth < 4; ++tooth) {
    DrawLine(x, rect.y1, x + g, rect.y2);
    DrawLine(x + g, rect.y2, x + 2 * g, rect.y1);
    x += 2 * g;
  }
}

std::string FitToWidth(const TTextMeasure& measure, std::string_view text, int width) {
  // Whole characters only, so a cut never leaves half an Arabic letter behind.
  while (!text.empty() && measure.TextWidth(text) > width) text = text.substr(0, LastCharStart(text));
  return std::string(text);
}

void DrawCellText(TPrintCanvas& canvas, const TPrintRect& rect, std::string_view text) {
  canvas.DrawRect(rect);
  const std::string fitted = FitToWidth(canvas, text, rect.Width() - 4);
  if (!fitted.empty()) canvas.DrawText(rect, fitted, TTextAlign::Center);
}

}  // namespace vantorel
