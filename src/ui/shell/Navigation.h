#pragma once
// The guided Next order, what each window needs before Next opens it, the explanation shown on the
// way, and which window commands the data allow, read from the window table. Toolkit-free, so that
// the flow is tested without windows.
#include <string>

#include "ui/shell/WindowTable.h"

namespace vantorel {

// Where Next leads from `from`; runFormPage is the schedules window's current page.
NextStep NextAfter(WindowId from, int runFormPage);

// Empty when the window has the data it needs; otherwise the error text that says what to enter
// first (the first failing need decides).
std::string MissingDataText(WindowId window);

// The explanation shown before Next opens the window (restrictionsPage and runFormPage are the
// pages the conditions and schedules windows will show).
std::string ExplainText(WindowId window, int restrictionsPage, int runFormPage);

// The explanation of the main window's first activation, and of the return to it at the end.
std::string StartUpExplanation();
std::string ClosingExplanation();

// Whether the data set allows the window's command now.
bool CommandOffered(WindowId window);

}  // namespace vantorel
