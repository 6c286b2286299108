#include "reports/print/PrintCanvas.h"

#include <gtest/gtest.h>

#include "PrintRecorder.h"

namespace vantorel {
namespace {

TEST(PrintCanvasTest, TheZigzagHasFourTeethAnEighthOfTheCellWide) {
  TRecordingCanvas canvas;
  canvas.DrawZigzagAsLines();
  canvas.DrawZigzag({100, 20, 183, 40});  // g = 83 / 8 = 10
  EXPECT_EQ(canvas.Calls(), (std::vector<std::string>{"line 100,20 110,40", "line 110,40 120,20", "line 120,20 130,40",
                                                      "line 130,40 140,20", "line 140,20 150,40", "line 150,40 160,20",
                                                      "line 160,20 170,40", "line 170,40 180,20"}));
}

TEST(PrintCanvasTest, ACellTextTooWideShrinksToTenPointsBeforeItIsCutWithAnEllipsis) {
  // Cells 44 pixels wide have 40 pixels of room: 4 characters of 10 pixels at 14 points, 5.6 at 10.
  const struct {
    const char* text;
    const char* shown;  // as the recording canvas writes the text and its size
  } cases[] = {
      {"abcd", "'abcd'"},
      {"abcde", "'abcde' 11pt"},  // 50 pixels at 14 points: 11 points makes it 39
      {"abcdef", "'abcd…' 10pt"},  // 43 pixels even at 10 points
      {"رياضيات", "'رياض…' 10pt"},  // whole Arabic letters only, never half a letter's bytes
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TRecordingCanvas canvas;
    DrawCellText(canvas, {0, 0, 44, 20}, c.text);
    std::vector<std::string> expected = {"rect 0,0 44,20"};
    if (*c.shown != '\0') expected.push_back(std::string("text 0,0 44,20 centre ") + c.shown);
    EXPECT_EQ(canvas.Calls(), expected);
  }
}

// A cell of several lines frames once and fits each line in its band as a one-line cell would.
TEST(PrintCanvasTest, EachLineOfACellIsFittedInItsOwnBand) {
  TRecordingCanvas canvas;
  DrawCellLines(canvas, {0, 0, 44, 61}, {"ab", "abcde", ""});
  EXPECT_EQ(canvas.Calls(), (std::vector<std::string>{"rect 0,0 44,61", "text 0,0 44,20 centre 'ab'",
                                                      "text 0,20 44,40 centre 'abcde' 11pt"}));
}

// Counts the measurings: each costs time in proportion to the text, so a cut that measures once per
// character takes minutes on a name of a few thousand characters.
class TCountingMeasure final : public TTextMeasure {
 public:
  int TextWidth(std::string_view text) const override {
    ++fCalls;
    return fMeasure.TextWidth(text);
  }
  int TextHeight(std::string_view text) const override { return fMeasure.TextHeight(text); }
  int Calls() const { return fCalls; }

 private:
  TFixedMeasure fMeasure;
  mutable int fCalls = 0;
};

TEST(PrintCanvasTest, ALongTextIsCutWithAFewMeasuringsWhereverTheCutFalls) {
  for (const int characters : {5, 4000, 40000}) {
    for (const int width : {0, 9, 40, 5000, 399990}) {
      SCOPED_TRACE(std::to_string(characters) + " characters in " + std::to_string(width) + " pixels");
      std::string text;
      for (int i = 0; i < characters; ++i) text += i % 2 == 0 ? "ب" : "x";
      TCountingMeasure measure;
      const std::string fitted = FitToWidth(measure, text, width);
      const int kept = std::min(characters, width / 10);
      EXPECT_EQ(fitted, text.substr(0, static_cast<size_t>(kept / 2 * 3 + kept % 2 * 2)));
      EXPECT_LE(measure.Calls(), 20);
    }
  }
}

}  // namespace
}  // namespace vantorel
