#pragma once
// Test doubles of the printing layouts: a measurer in which every character is 10 pixels wide and
// every text 16 high, a canvas that writes every drawing call as one line of text, and a device
// whose dialog answers from a script.
#include <functional>
#include <string>
#include <vector>

#include "base/TextUtil.h"
#include <gtest/gtest.h>

#include "reports/print/PrintDevice.h"
#include "reports/print/Printout.h"

namespace vantorel {

class TFixedMeasure : public TTextMeasure {
 public:
  int TextWidth(std::string_view text) const override { return 10 * CharCount(text); }
  int TextHeight(std::string_view) const override { return 16; }
};

class TRecordingCanvas final : public TPrintCanvas {
 public:
  int TextWidth(std::string_view text) const override { return fMeasure.TextWidth(text); }
  int TextHeight(std::string_view text) const override { return fMeasure.TextHeight(text); }
  void DrawText(const TPrintRect& r, std::string_view text, TTextAlign align, int points) override {
    Add(Format("text %s %s '%s'%s", Rect(r), align == TTextAlign::Center ? "centre" : "right", std::string(text),
               points == kPrintoutPoints ? "" : Format(" %dpt", points)));
  }
  void DrawRect(const TPrintRect& r) override { Add("rect " + Rect(r)); }
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override {
    Add(Format("line %d,%d %d,%d%s", x1, y1, x2, y2, penWidth == 1 ? "" : Format(" width %d", penWidth)));
  }
  void DrawZigzag(const TPrintRect& r) override {
    if (fZigzagAsLines)
      TPrintCanvas::DrawZigzag(r);
    else
      Add("zigzag " + Rect(r));
  }
  void NewPage() override { Add("new page"); }

  // The default zigzag, drawn as its lines.
  void DrawZigzagAsLines() { fZigzagAsLines = true; }
  const std::vector<std::string>& Calls() const { return fCalls; }
  std::string Text() const {
    std::string all;
    for (const std::string& call : fCalls) all += call + "\n";
    return all;
  }
  // Calls that contain `part`.
  int CountWith(std::string_view part) const {
    int n = 0;
    for (const std::string& call : fCalls) n += call.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  static std::string Rect(const TPrintRect& r) { return Format("%d,%d %d,%d", r.x1, r.y1, r.x2, r.y2); }
  void Add(std::string call) { fCalls.push_back(std::move(call)); }

  TFixedMeasure fMeasure;
  std::vector<std::string> fCalls;
  bool fZigzagAsLines = false;
};

// A device whose page dialog runs the test's script: each call of ChoosePages takes the next
// answer, which may change the paper and the range; no answer left means cancel.
class TScriptedDevice final : public TPrintDevice {
 public:
  using Answer = std::function<bool(TPaperSize& paper, TPageRange& range)>;

  explicit TScriptedDevice(TPaperSize paper) : fPaper(paper) {}

  void SetPortrait() override {
    ++portraitCalls;
    if (fPaper.landscape) std::swap(fPaper.width, fPaper.height);
    fPaper.landscape = false;
  }
  TPaperSize Paper() const override { return fPaper; }
  const TTextMeasure& Measure() const override { return fMeasure; }
  bool ChoosePages(int pageCount, TPageRange& range) override {
    offeredPageCounts.push_back(pageCount);
    if (fAnswers.empty()) return false;
    Answer next = fAnswers.front();
    fAnswers.erase(fAnswers.begin());
    return next(fPaper, range);
  }
  TPrintCanvas* BeginJob(std::string& error) override {
    ++jobs;
    if (!openError.empty()) {
      error = openError;
      return nullptr;
    }
    return &canvas;
  }
  bool EndJob(std::string& error) override {
    error = endError;
    return endError.empty();
  }
  TDate Today() const override { return {2026, 12, 13}; }

  TScriptedDevice& Then(Answer answer) {
    fAnswers.push_back(std::move(answer));
    return *this;
  }

  TRecordingCanvas canvas;
  std::vector<int> offeredPageCounts;
  int portraitCalls = 0;
  int jobs = 0;
  std::string openError;
  std::string endError;

 private:
  TPaperSize fPaper;
  TFixedMeasure fMeasure;
  std::vector<Answer> fAnswers;
};

// Draws every page as the print job would, with the page breaks between them, on the date of the
// tests' headers.
inline TRecordingCanvas DrawAllPages(TPrintout& printout, const TPaperSize& paper) {
  TRecordingCanvas canvas;
  printout.SetDateText("13/12/2026");
  EXPECT_EQ(printout.Layout(paper, canvas), "");
  for (int page = 1; page <= printout.PageCount(); ++page) {
    if (page > 1) canvas.NewPage();
    printout.DrawPage(canvas, page);
  }
  return canvas;
}

}  // namespace vantorel
