#pragma once
// The person port of the command-line program: message boxes print their caption and text to
// stderr; questions are answered by command-line flags, never by reading the terminal.
#include <chrono>

#include "base/PersonPort.h"

namespace vantorel {

class CliPersonPort final : public TPersonPort {
 public:
  // next: how "التالي / توقف" questions are answered; yes: how yes/no questions are answered.
  CliPersonPort(bool next, bool yes);

  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenWindow(DataWindow window, int page, int record) override;
  // Progress is one line rewritten in place, on a terminal only, so that scripts read clean output.
  bool WantsProgress() const override { return fTerminal; }
  void ShowProgress(std::string_view text, int done, int total) override;
  void EndProgress() override;

 protected:
  Button Present(MessageKind kind, std::string_view text, std::string_view caption) override;

 private:
  bool fNext;
  bool fYes;
  bool fTerminal;
  bool fProgressShown = false;
  std::chrono::steady_clock::time_point fLastProgress{};
};

}  // namespace vantorel
