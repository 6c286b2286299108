#pragma once
// The printer (or PDF file) as a printout sees it: the paper's drawable size, the page-range dialog,
// and the print job.
#include <string>

#include "base/ArabicText.h"
#include "reports/print/PrintCanvas.h"

namespace vantorel {

// The drawable part of a sheet in device pixels, and its orientation.
struct TPaperSize {
  int width = 0;
  int height = 0;
  bool landscape = false;
  bool operator==(const TPaperSize&) const = default;
};

// Pages chosen for printing, counted from 1.
struct TPageRange {
  int from = 1;
  int to = 1;
};

class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;

  // Every printout starts in portrait; called once, before the first measuring.
  virtual void SetPortrait() = 0;
  virtual TPaperSize Paper() const = 0;
  // Measures with the printout's font at the device's resolution, before and during the job.
  virtual const TTextMeasure& Measure() const = 0;
  // Offers pages 1..pageCount (all chosen at first); false when the person cancels. The person may
  // change the paper here, which the caller detects through Paper().
  virtual bool ChoosePages(int pageCount, TPageRange& range) = 0;
  // Opens the job; nullptr when the printer or file cannot be opened (the reason in `error`).
  virtual TPrintCanvas* BeginJob(std::string& error) = 0;
  // Ends the job; false when the document could not be finished (the reason in `error`).
  virtual bool EndJob(std::string& error) = 0;
  // Today's date, for the page header.
  virtual TDate Today() const = 0;
};

}  // namespace vantorel
