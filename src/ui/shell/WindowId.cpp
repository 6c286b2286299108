/*
 * Looks each query up in the window table through EntryOf; WindowOf scans the table and falls back
 * to Main when no entry matches.
 */
#include "ui/shell/WindowId.h"

#include "ui/shell/WindowTable.h"

namespace vantorel {

std::string_view WindowName(WindowId id) { return EntryOf(id).name; }

WindowId WindowOf(DataWindow window) {
  for (const WindowEntry& entry : WindowTable())
    if (entry.dataWindow == window) return entry.id;
  return WindowId::Main;
}

int HelpTopic(WindowId id) { return EntryOf(id).helpTopic; }

}  // namespace vantorel
