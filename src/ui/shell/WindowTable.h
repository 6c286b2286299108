#pragma once
// One entry per window of the program: everything the shell, the menus, the guided Next order, the
// help and the pictures command know of it. The lists they use derive from this table; a new
// window is described here once (and its factory registered beside the others). Toolkit-free, so
// that the Next order is tested without windows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/PersonPort.h"
#include "ui/shell/CommandId.h"
#include "ui/shell/WindowId.h"

namespace vantorel {

class TDataManipulation;

struct NextStep {
  WindowId target = WindowId::Main;
  // The page the target opens at; -1 keeps the one it had.
  int page = -1;
};

struct WindowEntry {
  WindowId id = WindowId::Main;
  // The file-name-friendly identity ("main", "school-info", ...).
  std::string_view name;
  // The command of the Windows menu that opens it, in the menu's order.
  std::optional<CommandId> command;
  // The core's name for it, in its requests to open a data window.
  std::optional<DataWindow> dataWindow;
  // Its page in the user guide.
  int helpTopic = 0;
  // Whether its command is enabled: the data it shows exist. Always, when not given.
  bool (*offered)(const TDataManipulation&) = nullptr;
  // Empty when the data set has what it needs before Next opens it; otherwise what to enter first.
  std::string (*missingData)(const TDataManipulation&) = nullptr;
  // The explanation shown before Next opens it, by the page it opens at (the last one serves the
  // pages after it).
  std::vector<std::string> explanations;
  // Where Next leads from it, by its current page (the last one serves the pages after it).
  std::vector<NextStep> next;
};

// Every window, in the order of the Windows menu and of Next.
const std::vector<WindowEntry>& WindowTable();
const WindowEntry& EntryOf(WindowId id);

}  // namespace vantorel
