#pragma once
// The one place where every window of the program is registered with the shell.
namespace vantorel {

class Shell;

void RegisterWindows(Shell& shell);

}  // namespace vantorel
