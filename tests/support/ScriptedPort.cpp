/*
 * Present records every message with the answer it got: Info always gets Ok, and questions draw
 * from the queue through NextAnswer. Whether each message offered its safe answer as default is
 * kept in a map keyed by port address, one mark per message. AskedWithSafeDefault reads those
 * marks by message index, and the destructor and ClearRecords drop the port's entry. The wait
 * cursor keeps both a begun count and a depth. Stop asks are counted against StopAtAsk.
 */
#include "support/ScriptedPort.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "base/SafeAnswer.h"
#include "support/SafeDefaults.h"

namespace vantorel {

namespace {

// Whether each recorded question offered its safe answer as the default, by port.
std::map<const ScriptedPort*, std::vector<bool>>& SafeDefaults() {
  // A function-local static, built on first use. Its entries last until their port is cleared or
  // destroyed.
  static std::map<const ScriptedPort*, std::vector<bool>> marks;
  return marks;
}

std::vector<bool>& SafeDefaultsOf(const ScriptedPort* port) { return SafeDefaults()[port]; }

}  // namespace

bool AskedWithSafeDefault(const ScriptedPort& port, size_t index) {
  // SafeDefaultsOf uses operator[], so querying a port with no marks creates an empty entry and
  // returns false.
  const std::vector<bool>& marks = SafeDefaultsOf(&port);
  return index < marks.size() && marks[index];
}

ScriptedPort::ScriptedPort() = default;

ScriptedPort::~ScriptedPort() {
  // Erased first, so a later port at the same address starts with no marks.
  SafeDefaults().erase(this);
  if (PendingAnswers() > 0) ADD_FAILURE() << PendingAnswers() << " scripted answer(s) were never asked for";
  if (fWaitCursorDepth != 0) ADD_FAILURE() << "the wait cursor was left on " << fWaitCursorDepth << " time(s)";
}

ScriptedPort& ScriptedPort::Answer(Button answer) {
  fAnswers.push_back(answer);
  return *this;
}

ScriptedPort& ScriptedPort::Answer(std::initializer_list<Button> answers) {
  fAnswers.insert(fAnswers.end(), answers);
  return *this;
}

ScriptedPort& ScriptedPort::GoAheadWhenUnscripted() {
  fGoAheadWhenUnscripted = true;
  return *this;
}

ScriptedPort& ScriptedPort::AnswerSafelyWhenUnscripted() {
  fSafeWhenUnscripted = true;
  return *this;
}

std::vector<std::string> ScriptedPort::Texts() const {
  std::vector<std::string> texts;
  for (const RecordedMessage& message : fMessages) texts.push_back(message.text);
  return texts;
}

const RecordedMessage& ScriptedPort::Last() const {
  // A static empty message gives the caller a valid reference after the failure is reported.
  static const RecordedMessage kNone;
  if (fMessages.empty()) {
    ADD_FAILURE() << "no message was shown";
    return kNone;
  }
  return fMessages.back();
}

void ScriptedPort::ClearRecords() {
  fMessages.clear();
  SafeDefaults().erase(this);
  fWindows.clear();
  fBeeps = 0;
  // The wait cursor depth is not reset, so a cursor still on is reported by the destructor. Queued
  // answers and stop counts stay as well.
  fWaitCursorsBegun = 0;
}

void ScriptedPort::BeginWaitCursor() {
  ++fWaitCursorsBegun;
  ++fWaitCursorDepth;
}

void ScriptedPort::EndWaitCursor() {
  // Ending more cursors than were begun fails the test and leaves the depth at 0.
  if (fWaitCursorDepth == 0) {
    ADD_FAILURE() << "the wait cursor was ended without being begun";
    return;
  }
  --fWaitCursorDepth;
}

void ScriptedPort::OpenWindow(DataWindow window, int page, int record) { fWindows.push_back({window, page, record}); }

bool ScriptedPort::StopAsked() {
  // Work that did not offer a stop must not ask for one.
  EXPECT_TRUE(fStopOffered) << "asked whether to stop without offering a stop";
  // Short-circuiting means asks are counted only while fStopAtAsk is above 0. With StopAtAsk(3),
  // the third ask and every later one return true.
  return fStopAtAsk > 0 && ++fStopAsks >= fStopAtAsk;
}

Button ScriptedPort::Present(MessageKind kind, std::string_view text, std::string_view caption) {
  // Info messages never consume a queued answer.
  const Button answer = kind == MessageKind::Info ? Button::Ok : NextAnswer(kind, text);
  fMessages.push_back({kind, std::string(text), std::string(caption), answer});
  // One mark is pushed per recorded message, so mark indices match Messages() indices.
  SafeDefaults()[this].push_back(SafeAnswerIsDefault());
  return answer;
}

Button ScriptedPort::NextAnswer(MessageKind kind, std::string_view text) {
  if (fNextAnswer == fAnswers.size()) {
    // Going ahead takes precedence over the safe answer when both are set. YesNo and YesNoCancel
    // get Yes; every other kind gets Ok.
    if (fGoAheadWhenUnscripted) return kind == MessageKind::YesNo || kind == MessageKind::YesNoCancel ? Button::Yes : Button::Ok;
    if (!fSafeWhenUnscripted) ADD_FAILURE() << "unscripted question " << ToString(kind) << ": \"" << text << "\"";
    return SafeAnswer(kind);
  }
  const Button answer = fAnswers[fNextAnswer++];
  // A queued answer that is not a button of this kind is still consumed. It fails the test, and
  // the safe answer is returned instead.
  if (!IsButtonOf(kind, answer)) {
    ADD_FAILURE() << "scripted answer " << ToString(answer) << " is not a button of " << ToString(kind) << ": \""
                  << text << "\"";
    return SafeAnswer(kind);
  }
  return answer;
}

void PrintTo(Button button, std::ostream* out) { *out << ToString(button); }
void PrintTo(MessageKind kind, std::ostream* out) { *out << ToString(kind); }
void PrintTo(DataWindow window, std::ostream* out) { *out << ToString(window); }

void PrintTo(const RecordedMessage& message, std::ostream* out) {
  *out << ToString(message.kind) << "(\"" << message.text << "\", \"" << message.caption << "\") -> "
       << ToString(message.answer);
}

void PrintTo(const WindowRequest& request, std::ostream* out) {
  *out << "OpenWindow(" << ToString(request.window) << ", page " << request.page << ", record " << request.record
       << ")";
}

}  // namespace vantorel
