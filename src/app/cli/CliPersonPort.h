#pragma once
// The person port of the command-line program: message boxes print their caption and text to
// stderr; questions are answered by command-line flags, never by reading the terminal.
#include "storage/PersonPort.h"

namespace vantorel {

class CliPersonPort final : public TPersonPort {
 public:
  // next: how "التالي / توقف" questions are answered; yes: how yes/no questions are answered.
  CliPersonPort(bool next, bool yes) : fNext(next), fYes(yes) {}

  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenWindow(DataWindow window, int page, int record) override;

 protected:
  Button Present(MessageKind kind, std::string_view text, std::string_view caption) override;

 private:
  bool fNext;
  bool fYes;
};

}  // namespace vantorel
