#pragma once
// The day's cover on paper: a sheet with every lesson of the absent teachers and who takes it, for
// the staff room, then (when asked) a slip for each covering teacher with their lessons of the day.
// In a school with rooms, both name the room of each lesson.
#include <string>
#include <vector>

#include "cover/DailyCover.h"
#include "reports/print/Printout.h"

namespace vantorel {

class TCoverSheetPrintout final : public TPrintout {
 public:
  // dayText names the day on the sheet ("الأحد 2026-12-13"); the cover must outlive the printout.
  TCoverSheetPrintout(const TDailyCover& cover, std::string dayText, bool slips);

  std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) override;
  int PageCount() const override { return fSheetPages + static_cast<int>(fSlipPages.size()); }
  void DrawPage(TPrintCanvas& canvas, int page) const override;

  int SheetPages() const { return fSheetPages; }

 private:
  // One covering teacher's lessons, in line order.
  struct TSlip {
    const tTeacher* teacher = nullptr;
    std::vector<size_t> lines;
  };

  // The sheet's cells of the line, in the order of its headings.
  std::vector<std::string> RowTexts(size_t line) const;
  // The slip's cells of the line: period, section, subject, (room,) the absent teacher.
  std::vector<std::string> SlipTexts(size_t line) const;
  std::string AbsentText() const;
  void DrawSheetPage(TPrintCanvas& canvas, int page) const;
  void DrawSlip(TPrintCanvas& canvas, const TSlip& slip, int top) const;
  int SlipHeight(const TSlip& slip) const { return (static_cast<int>(slip.lines.size()) + 2) * fRowH + 2 * kGap; }

  static constexpr int kGap = 12;
  const TDailyCover& fCover;
  std::string fDayText;
  bool fWithSlips;
  bool fWithRooms;
  std::vector<std::string> fHeadings;
  TPaperSize fPaper;
  int fRowH = 0;
  int fTableTop = 0;
  int fRowsPerPage = 0;
  int fSheetPages = 0;
  std::vector<int> fColumn;  // widths, right to left
  std::vector<TSlip> fSlips;
  std::vector<std::vector<size_t>> fSlipPages;  // the slips of each slip page
};

}  // namespace vantorel
