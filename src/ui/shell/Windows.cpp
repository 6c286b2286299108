#include "ui/shell/Windows.h"

#include "ui/shell/Shell.h"

namespace vantorel {

void RegisterWindows(Shell& /*shell*/) {
  // The main window registers itself; the data, conditions, schedules and print windows are
  // added here as they are built.
}

}  // namespace vantorel
