#include "ui/shell/Windows.h"

#include "ui/run/RunForm.h"
#include "ui/shell/Shell.h"

namespace vantorel {

void RegisterWindows(Shell& shell) {
  // The main window registers itself; the others are added here as they are built.
  shell.RegisterWindow(WindowId::Run, [](Shell& s) { return new TRunFrm(s); });
}

}  // namespace vantorel
