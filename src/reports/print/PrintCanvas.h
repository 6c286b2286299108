#pragma once
// What the printed timetables draw on: a page of device pixels (x to the right, y downwards) with
// text measured and drawn by the front end, which knows the font, the shaping of Arabic and the
// direction of the text. The layouts are written against this, so they run in tests without any
// toolkit.
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

struct TPrintRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int Width() const { return x2 - x1; }
  int Height() const { return y2 - y1; }
  bool operator==(const TPrintRect&) const = default;
};

// Where a text sits inside its rectangle; vertically it is always centred.
enum class TTextAlign { Center, Right };

// Text measuring in device pixels with the printout's font.
class TTextMeasure {
 public:
  virtual ~TTextMeasure() = default;
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight(std::string_view text) const = 0;
};

inline constexpr int kThickPenWidth = 8;
// The printout's font size in points, and the smallest a cell's text shrinks to before it is cut.
inline constexpr int kPrintoutPoints = 14;
inline constexpr int kSmallestCellPoints = 10;

class TPrintCanvas : public TTextMeasure {
 public:
  // One line of text inside the rectangle; it may run past the rectangle when wider. Texts are
  // measured at kPrintoutPoints; one drawn smaller is that much narrower.
  virtual void DrawText(const TPrintRect& rect, std::string_view text, TTextAlign align,
                        int points = kPrintoutPoints) = 0;
  virtual void DrawRect(const TPrintRect& rect) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth = 1) = 0;
  // The busy mark: four teeth from the top left corner down to the bottom edge and back up.
  // No frame is drawn around it.
  virtual void DrawZigzag(const TPrintRect& rect);
  // Starts a new sheet; the first page needs none.
  virtual void NewPage() = 0;
};

// A framed cell with its text centred. A text too wide for the cell is drawn smaller, down to
// kSmallestCellPoints, so that it reads whole; one too wide even then loses characters from its end
// and ends with an ellipsis that tells the reader so.
void DrawCellText(TPrintCanvas& canvas, const TPrintRect& rect, std::string_view text);
// The same text, shrunk and cut alike, without the frame.
void DrawFittedText(TPrintCanvas& canvas, const TPrintRect& rect, std::string_view text);
// A framed cell with its lines one under the other, each in an equal band of the cell's height and
// fitted like DrawCellText's text.
void DrawCellLines(TPrintCanvas& canvas, const TPrintRect& rect, const std::vector<std::string>& lines);

// The longest start of the text, in whole characters, at most `width` pixels wide.
std::string FitToWidth(const TTextMeasure& measure, std::string_view text, int width);
// The same, with an ellipsis at the end of a text that had to be cut.
std::string FitWithEllipsis(const TTextMeasure& measure, std::string_view text, int width);

}  // namespace vantorel
