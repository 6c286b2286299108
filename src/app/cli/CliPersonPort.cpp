/*
 * Implements the command-line person port. Message boxes print to stderr and are answered from the
 * two flags fixed at construction. Progress is a single stderr line, redrawn in place at most once
 * every 100 ms. Every message and window notice first clears any progress line through
 * EndProgress, so text never lands on top of it.
 */
#include "app/cli/CliPersonPort.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace vantorel {

// fTerminal is decided once, here, from whether stderr is a terminal at construction time.
CliPersonPort::CliPersonPort(bool next, bool yes) : fNext(next), fYes(yes), fTerminal(isatty(fileno(stderr)) != 0) {}

void CliPersonPort::ShowProgress(std::string_view text, int done, int total) {
  // A terminal redrawn thousands of times a second would slow the work it reports.
  const auto now = std::chrono::steady_clock::now();
  if (fProgressShown && now - fLastProgress < std::chrono::milliseconds(100)) return;
  fLastProgress = now;
  fProgressShown = true;
  // done is zero-based, so done 0 of total 5 prints "[1/5]"; "\r\033[K" returns to the start of
  // the line and erases it before the new text.
  std::fprintf(stderr, "\r\033[K[%d/%d] %.*s", done + 1, total, static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

void CliPersonPort::EndProgress() {
  if (!fProgressShown) return;
  fProgressShown = false;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
}

void CliPersonPort::OpenWindow(DataWindow window, int page, int record) {
  EndProgress();
  std::string line = "(window: " + std::string(ToString(window));
  if (page != kKeepPage) line += ", page " + std::to_string(page + 1);
  if (record != kKeepRecord) line += ", record " + std::to_string(record + 1);
  std::fprintf(stderr, "%s)\n", line.c_str());
}

Button CliPersonPort::Present(MessageKind kind, std::string_view text, std::string_view caption) {
  EndProgress();
  Button answer = Button::Ok;
  switch (kind) {
    case MessageKind::Info: answer = Button::Ok; break;
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel: answer = fYes ? Button::Yes : Button::No; break;
    case MessageKind::OkCancel:
    // OkCancel and NextOrStop both follow the next flag: Ok when it is set, Cancel otherwise.
    case MessageKind::NextOrStop: answer = fNext ? Button::Ok : Button::Cancel; break;
  }
  if (!caption.empty()) std::fprintf(stderr, "[%.*s] ", static_cast<int>(caption.size()), caption.data());
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (kind != MessageKind::Info) {
    // Only NextOrStop prints its own Arabic words for the answer; every other question prints the
    // chosen button's name.
    const std::string_view shown = kind == MessageKind::NextOrStop ? (fNext ? "التالي" : "توقف") : ToString(answer);
    std::fprintf(stderr, "  -> %.*s\n", static_cast<int>(shown.size()), shown.data());
  }
  return answer;
}

}  // namespace vantorel
