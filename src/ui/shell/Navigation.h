#pragma once
// The guided Next order, what each window needs before Next opens it, the explanation shown on the
// way, and which window commands the data allow. Toolkit-free, so that the flow is tested without
// windows.
#include <string>

#include "ui/shell/WindowId.h"

namespace vantorel {

struct NextStep {
  WindowId target = WindowId::Main;
  // The page the target opens at; -1 keeps the one it had.
  int page = -1;
};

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

// Which window commands the data set allows now; the others are always enabled.
struct CommandStates {
  bool sectionCodes = false;
  bool gradeSubjects = false;
  bool teachers = false;
  bool assignment = false;
  bool conditions = false;
  bool schedules = false;
  bool print = false;
};
CommandStates CurrentCommandStates();

}  // namespace vantorel
