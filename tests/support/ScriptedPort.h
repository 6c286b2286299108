#pragma once
// A person port for tests: it records every message box, beep, wait cursor and window
// request, and answers questions from a queue that the test fills beforehand.
//
//   ScriptedPort port;                       // installed until the end of the scope
//   port.Answer(Button::Yes).Answer(kStop);  // for the next two questions, in order
//   RunSomething();
//   EXPECT_EQ(port.LastText(), "...");
//
// ShowInfo needs no answer (it only has OK). A question asked with no answer queued fails
// the test and gets the safe answer, so a test states every question it expects; tests that
// do not care call AnswerSafelyWhenUnscripted(). Answers still queued at the end, or a wait
// cursor left on, fail the test too.
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/PersonPort.h"

namespace vantorel {

struct RecordedMessage {
  MessageKind kind = MessageKind::Info;
  std::string text;
  std::string caption;
  Button answer = Button::Ok;

  bool operator==(const RecordedMessage&) const = default;
};

struct WindowRequest {
  DataWindow window = DataWindow::School;
  int page = kKeepPage;
  int record = kKeepRecord;

  bool operator==(const WindowRequest&) const = default;
};

class ScriptedPort final : public TPersonPort {
 public:
  ScriptedPort();
  ~ScriptedPort() override;

  // Queues answers for the next questions, in the order they will be asked.
  ScriptedPort& Answer(Button answer);
  ScriptedPort& Answer(std::initializer_list<Button> answers);
  // From now on a question with no queued answer gets the safe answer without failing.
  ScriptedPort& AnswerSafelyWhenUnscripted();
  // From now on a question with no queued answer gets the answer that goes ahead (Yes, OK, Next),
  // for walks that want every command to do its work.
  ScriptedPort& GoAheadWhenUnscripted();
  size_t PendingAnswers() const { return fAnswers.size() - fNextAnswer; }

  const std::vector<RecordedMessage>& Messages() const { return fMessages; }
  std::vector<std::string> Texts() const;
  // The last message; fails the test when there is none.
  const RecordedMessage& Last() const;
  std::string LastText() const { return Last().text; }

  int Beeps() const { return fBeeps; }
  const std::vector<WindowRequest>& OpenedWindows() const { return fWindows; }
  // How often the wait cursor was turned on, and how many of those are still on.
  int WaitCursorsBegun() const { return fWaitCursorsBegun; }
  int WaitCursorDepth() const { return fWaitCursorDepth; }

  // Long work that offers a stop is stopped when it asks for the `ask`-th time (1 is the first).
  void StopAtAsk(int ask) { fStopAtAsk = ask; }
  int StopAsks() const { return fStopAsks; }

  // Forgets what was recorded so far; queued answers stay.
  void ClearRecords();

  void Beep() override { ++fBeeps; }
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void OpenWindow(DataWindow window, int page, int record) override;
  void OfferStop() override { fStopOffered = true; }
  void EndProgress() override { fStopOffered = false; }
  bool StopAsked() override;

 protected:
  Button Present(MessageKind kind, std::string_view text, std::string_view caption) override;

 private:
  Button NextAnswer(MessageKind kind, std::string_view text);

  std::vector<Button> fAnswers;
  size_t fNextAnswer = 0;
  bool fSafeWhenUnscripted = false;
  bool fGoAheadWhenUnscripted = false;
  std::vector<RecordedMessage> fMessages;
  std::vector<WindowRequest> fWindows;
  int fBeeps = 0;
  int fWaitCursorsBegun = 0;
  int fWaitCursorDepth = 0;
  bool fStopOffered = false;
  int fStopAtAsk = 0;
  int fStopAsks = 0;
  ScopedPersonPort fInstallation{*this};  // last, so it is uninstalled before the rest goes
};

// Readable values in test failure output.
void PrintTo(Button button, std::ostream* out);
void PrintTo(MessageKind kind, std::ostream* out);
void PrintTo(DataWindow window, std::ostream* out);
void PrintTo(const RecordedMessage& message, std::ostream* out);
void PrintTo(const WindowRequest& request, std::ostream* out);

}  // namespace vantorel
