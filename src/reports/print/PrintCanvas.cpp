#include "reports/print/PrintCanvas.h"

#include <algorithm>
#include <vector>

namespace vantorel {

namespace {

// Where each UTF-8 character after the first starts, and the text's end: the lengths a cut may keep.
std::vector<size_t> CutPoints(std::string_view text) {
  std::vector<size_t> points;
  for (size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) points.push_back(i);
  points.push_back(text.size());
  return points;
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
  if (text.empty() || measure.TextWidth(text) <= width) return std::string(text);
  // Whole characters only, so a cut never leaves half an Arabic letter behind. A prefix is never
  // wider than a longer one, so the longest that fits is found by halving: a long name is measured
  // a few dozen times, not once per character.
  const std::vector<size_t> points = CutPoints(text);
  size_t fits = 0;                 // count of cut points known to fit (0: nothing fits)
  size_t tooWide = points.size();  // the whole text is known too wide
  while (fits + 1 < tooWide) {
    const size_t middle = (fits + tooWide) / 2;
    if (measure.TextWidth(text.substr(0, points[middle - 1])) <= width)
      fits = middle;
    else
      tooWide = middle;
  }
  return fits == 0 ? std::string() : std::string(text.substr(0, points[fits - 1]));
}

std::string FitWithEllipsis(const TTextMeasure& measure, std::string_view text, int width) {
  static constexpr std::string_view kEllipsis = "\u2026";
  if (measure.TextWidth(text) <= width) return std::string(text);
  const int ellipsisWidth = measure.TextWidth(kEllipsis);
  if (ellipsisWidth > width) return FitToWidth(measure, text, width);
  return FitToWidth(measure, text, width - ellipsisWidth) + std::string(kEllipsis);
}

void DrawCellText(TPrintCanvas& canvas, const TPrintRect& rect, std::string_view text) {
  canvas.DrawRect(rect);
  DrawFittedText(canvas, rect, text);
}

void DrawCellLines(TPrintCanvas& canvas, const TPrintRect& rect, const std::vector<std::string>& lines) {
  canvas.DrawRect(rect);
  if (lines.empty()) return;
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    const TPrintRect band{rect.x1, rect.y1 + rect.Height() * i / count, rect.x2,
                          rect.y1 + rect.Height() * (i + 1) / count};
    DrawFittedText(canvas, band, lines[static_cast<size_t>(i)]);
  }
}

void DrawFittedText(TPrintCanvas& canvas, const TPrintRect& rect, std::string_view text) {
  if (text.empty()) return;
  const int room = rect.Width() - 4;
  const int width = canvas.TextWidth(text);
  if (width <= room) {
    canvas.DrawText(rect, text, TTextAlign::Center);
    return;
  }
  // A font's widths grow with its size, so the largest size that fits is found by proportion.
  const int points = static_cast<int>(static_cast<long long>(kPrintoutPoints) * std::max(room, 0) / width);
  if (points >= kSmallestCellPoints) {
    canvas.DrawText(rect, text, TTextAlign::Center, points);
    return;
  }
  // The room, in widths of the printout's size, that the smallest size offers.
  const int roomAtSmallest = std::max(room, 0) * kPrintoutPoints / kSmallestCellPoints;
  const std::string fitted = FitWithEllipsis(canvas, text, roomAtSmallest);
  if (!fitted.empty()) canvas.DrawText(rect, fitted, TTextAlign::Center, kSmallestCellPoints);
}

}  // namespace vantorel
