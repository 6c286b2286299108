/*
 * Routes every notice and question from the core to one installed TPersonPort, found through a
 * static pointer that starts at a silent port and is changed by InstallPersonPort. The free
 * functions look up the installed port at each call and forward to it. Every question passes
 * through Ask, which calls the port's Present and raises TInternalError when the answer is not a
 * button that kind of message offers. SafeAnswer and IsButtonOf agree on the buttons of each kind,
 * and the ToString functions give fixed names for error texts.
 */
#include "base/PersonPort.h"

#include <string>

#include "base/InternalError.h"
#include "base/SilentPort.h"

namespace vantorel {

namespace {

// Stands in until a front end installs its port: shows nothing and takes the
// safe answer, so that the core never blocks or acts on a question nobody saw.
class SilentPort final : public TPersonPort {
 public:
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenWindow(DataWindow, int, int) override {}

 protected:
  // Answers Ok to a notice, No to a yes/no question and Cancel otherwise, and IsButtonOf accepts
  // each of these.
  Button Present(MessageKind kind, std::string_view, std::string_view) override { return SafeAnswer(kind); }
};

// Function-local, so that code running during static initialisation finds it ready.
TPersonPort*& InstalledPort() {
  // The pointer starts at the silent port, so PersonPort() has a port to return before any front
  // end is installed.
  static TPersonPort* installed = &SilentPersonPort();
  return installed;
}

}  // namespace

TPersonPort& SilentPersonPort() {
  static SilentPort silentPort;
  return silentPort;
}

bool IsButtonOf(MessageKind kind, Button answer) {
  switch (kind) {
    case MessageKind::Info: return answer == Button::Ok;
    case MessageKind::YesNoCancel: return answer == Button::Yes || answer == Button::No || answer == Button::Cancel;
    case MessageKind::YesNo: return answer == Button::Yes || answer == Button::No;
    case MessageKind::OkCancel:
    // A next-or-stop question offers only the Ok and Cancel buttons; it has none of its own.
    case MessageKind::NextOrStop: return answer == Button::Ok || answer == Button::Cancel;
  }
  // Reached only for a value outside the enumeration, such as an integer cast to MessageKind.
  return false;
}

Button SafeAnswer(MessageKind kind) {
  switch (kind) {
    case MessageKind::Info: return Button::Ok;
    case MessageKind::YesNo: return Button::No;
    case MessageKind::YesNoCancel:
    case MessageKind::OkCancel:
    case MessageKind::NextOrStop: return Button::Cancel;
  }
  return Button::Cancel;
}

Button TPersonPort::Ask(MessageKind kind, std::string_view text, std::string_view caption) {
  const Button answer = Present(kind, text, caption);
  // An answer the message never offered, such as Yes to a notice, comes from the port's code and
  // not from the person, so it is raised instead of being passed on.
  if (!IsButtonOf(kind, answer))
    RaiseInternal("Programming error in TPersonPort: " + std::string(ToString(kind)) + " answered " +
                  std::string(ToString(answer)));
  return answer;
}

Button TPersonPort::ShowInfo(std::string_view text, std::string_view caption) {
  return Ask(MessageKind::Info, text, caption);
}

Button TPersonPort::AskYesNoCancel(std::string_view text, std::string_view caption) {
  return Ask(MessageKind::YesNoCancel, text, caption);
}

Button TPersonPort::AskYesNo(std::string_view text, std::string_view caption) {
  return Ask(MessageKind::YesNo, text, caption);
}

Button TPersonPort::AskOkCancel(std::string_view text, std::string_view caption) {
  return Ask(MessageKind::OkCancel, text, caption);
}

// No caption is passed; this question carries only its text.
Button TPersonPort::AskNextOrStop(std::string_view text) { return Ask(MessageKind::NextOrStop, text, {}); }

TPersonPort& PersonPort() { return *InstalledPort(); }

TPersonPort& InstallPersonPort(TPersonPort& port) {
  // Gives back the port that was installed, so the caller can put it back later; only the address
  // is kept, so the port must outlive its installation.
  TPersonPort& previous = *InstalledPort();
  InstalledPort() = &port;
  return previous;
}

Button ShowInfo(std::string_view text, std::string_view caption) { return PersonPort().ShowInfo(text, caption); }
Button AskYesNoCancel(std::string_view text, std::string_view caption) {
  return PersonPort().AskYesNoCancel(text, caption);
}
Button AskYesNo(std::string_view text, std::string_view caption) { return PersonPort().AskYesNo(text, caption); }
Button AskOkCancel(std::string_view text, std::string_view caption) { return PersonPort().AskOkCancel(text, caption); }
Button AskNextOrStop(std::string_view text) { return PersonPort().AskNextOrStop(text); }
void Beep() { PersonPort().Beep(); }
void OpenWindow(DataWindow window, int page, int record) { PersonPort().OpenWindow(window, page, record); }

// The progress and stop calls skip Ask's check and forward directly to the installed port's own
// methods.
bool WantsProgress() { return PersonPort().WantsProgress(); }

void ShowProgress(std::string_view text, int done, int total) { PersonPort().ShowProgress(text, done, total); }

void EndProgress() { PersonPort().EndProgress(); }

void OfferStop() { PersonPort().OfferStop(); }

bool StopAsked() { return PersonPort().StopAsked(); }

std::string_view ToString(Button button) {
  switch (button) {
    case Button::Ok: return "Ok";
    case Button::Cancel: return "Cancel";
    case Button::Yes: return "Yes";
    case Button::No: return "No";
  }
  // Answers "?" for a value outside the enumeration, so the error text in Ask can still be built.
  return "?";
}

std::string_view ToString(MessageKind kind) {
  switch (kind) {
    case MessageKind::Info: return "ShowInfo";
    case MessageKind::YesNoCancel: return "AskYesNoCancel";
    case MessageKind::YesNo: return "AskYesNo";
    case MessageKind::OkCancel: return "AskOkCancel";
    case MessageKind::NextOrStop: return "AskNextOrStop";
  }
  return "?";
}

std::string_view ToString(DataWindow window) {
  switch (window) {
    case DataWindow::School: return "School";
    case DataWindow::BellSchedules: return "BellSchedules";
    case DataWindow::Grades: return "Grades";
    case DataWindow::SectionCodes: return "SectionCodes";
    case DataWindow::Subjects: return "Subjects";
    case DataWindow::GradeSubjects: return "GradeSubjects";
    case DataWindow::Teachers: return "Teachers";
    case DataWindow::Assignment: return "Assignment";
    case DataWindow::Conditions: return "Conditions";
    case DataWindow::Schedules: return "Schedules";
  }
  return "?";
}

}  // namespace vantorel
