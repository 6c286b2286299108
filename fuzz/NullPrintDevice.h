#pragma once
// A printer for the fuzzer: an A4 sheet at 300 dots per inch, every character 40 dots wide, every
// page offered and printed (after the person turned the paper, when asked to), and a canvas that
// draws nothing. The layouts run in full without a
// toolkit; only the painting is left out.
#include "base/TextUtil.h"
#include "reports/print/PrintDevice.h"

namespace vantorel {

class TNullCanvas final : public TPrintCanvas {
 public:
  int TextWidth(std::string_view text) const override { return 40 * CharCount(text); }
  int TextHeight(std::string_view) const override { return 60; }
  void DrawText(const TPrintRect&, std::string_view, TTextAlign, int) override {}
  void DrawRect(const TPrintRect&) override {}
  void DrawLine(int, int, int, int, int) override {}
  void NewPage() override {}
};

class TNullPrintDevice final : public TPrintDevice {
 public:
  explicit TNullPrintDevice(bool turnToLandscape) : fTurn(turnToLandscape) {}

  void SetPortrait() override { fLandscape = false; }
  TPaperSize Paper() const override {
    return fLandscape ? TPaperSize{3508, 2480, true} : TPaperSize{2480, 3508, false};
  }
  const TTextMeasure& Measure() const override { return fCanvas; }
  bool ChoosePages(int pageCount, TPageRange& range) override {
    if (fTurn) {
      fTurn = false;
      fLandscape = true;
      return true;
    }
    range = {1, pageCount};
    return true;
  }
  TPrintCanvas* BeginJob(std::string&) override { return &fCanvas; }
  bool EndJob(std::string&) override { return true; }
  TDate Today() const override { return {2026, 12, 13}; }

 private:
  bool fTurn;
  bool fLandscape = false;
  TNullCanvas fCanvas;
};

}  // namespace vantorel
