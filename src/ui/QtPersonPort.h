#pragma once
// The person port on Qt: right-aligned message boxes owned by the active window, the system beep,
// the wait cursor, and requests to open a data window.
#include <functional>

#include "base/PersonPort.h"

namespace vantorel {

class QtPersonPort final : public TPersonPort {
 public:
  // Opening windows belongs to the main window; it registers how.
  using WindowOpener = std::function<void(DataWindow, int page, int record)>;
  void SetWindowOpener(WindowOpener opener) { fOpener = std::move(opener); }

  void Beep() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void OpenWindow(DataWindow window, int page, int record) override;

 protected:
  Button Present(MessageKind kind, std::string_view text, std::string_view caption) override;

 private:
  WindowOpener fOpener;
};

}  // namespace vantorel
