#pragma once

// The core never opens a window. Everything it has to say to the person, or ask,
// goes through the port installed here: the desktop program installs one built on
// its toolkit, the command-line tool one that prints and answers by flags, and the
// tests a scripted one. Until a front end installs its own, a silent port answers
// the safe choice to every question.

#include <string>
#include <string_view>

namespace vantorel {

// The buttons a message box can answer with.
enum class Button { Ok, Cancel, Yes, No };

// AskNextOrStop shows "التالي" and "توقف"; they answer these buttons.
inline constexpr Button kNext = Button::Ok;
inline constexpr Button kStop = Button::Cancel;

// The five standard message boxes.
enum class MessageKind {
  Info,         // OK
  YesNoCancel,  // Yes, No, Cancel
  YesNo,        // Yes, No
  OkCancel,     // OK, Cancel
  NextOrStop,   // "التالي" (OK, the default) and "توقف" (Cancel)
};

// Whether `answer` is one of the buttons that a box of `kind` shows.
bool IsButtonOf(MessageKind kind, Button answer);

// The answer that changes nothing when nobody can be asked: OK for a plain
// message, otherwise Cancel, No, or Stop.
Button SafeAnswer(MessageKind kind);

// The windows that the core may ask to open, for example to show the record a
// data check complains about.
enum class DataWindow {
  School,
  BellSchedules,
  Grades,
  SectionCodes,
  Subjects,
  GradeSubjects,
  Teachers,
  Assignment,
  Conditions,
  Schedules,
};

// Page and record arguments of OpenWindow that leave the window's own choice.
inline constexpr int kKeepPage = -1;
inline constexpr int kKeepRecord = -1;

// The usual captions.
inline constexpr std::string_view kErrorCaption = "خطأ";
inline constexpr std::string_view kWarningCaption = "تحذير";
inline constexpr std::string_view kConfirmCaption = "سؤال للتأكيد";

class TPersonPort {
 public:
  TPersonPort() = default;
  TPersonPort(const TPersonPort&) = delete;
  TPersonPort& operator=(const TPersonPort&) = delete;
  virtual ~TPersonPort() = default;

  // Texts are UTF-8 and shown right-aligned; an empty caption shows none.
  Button ShowInfo(std::string_view text, std::string_view caption = {});
  Button AskYesNoCancel(std::string_view text, std::string_view caption = {});
  Button AskYesNo(std::string_view text, std::string_view caption = {});
  Button AskOkCancel(std::string_view text, std::string_view caption = {});
  Button AskNextOrStop(std::string_view text);

  // One system beep.
  virtual void Beep() = 0;
  // Nested: the normal cursor returns with the last EndWaitCursor.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  // Opens `window` at `page` (a tab index) with the record at list index
  // `record` made current.
  virtual void OpenWindow(DataWindow window, int page, int record) = 0;
  // Long work tells which item it is on: `done` of `total` items are behind it. A port that
  // shows nothing answers false, so that the work composes no texts for nobody.
  virtual bool WantsProgress() const { return false; }
  virtual void ShowProgress(std::string_view /*text*/, int /*done*/, int /*total*/) {}
  // The work that showed progress has ended.
  virtual void EndProgress() {}
  // Long work that may end early and keep what it has done offers the person a stop beside its
  // progress, and asks StopAsked between steps; the offer lasts until EndProgress.
  virtual void OfferStop() {}
  virtual bool StopAsked() { return false; }

 protected:
  // The one place where an implementation shows a box of `kind` and answers
  // one of its buttons.
  virtual Button Present(MessageKind kind, std::string_view text, std::string_view caption) = 0;

 private:
  // Presents and checks that the answer is a button of the box.
  Button Ask(MessageKind kind, std::string_view text, std::string_view caption);
};

// The installed port; the silent one until a front end installs its own.
TPersonPort& PersonPort();

// Installs `port` (which must outlive its installation) and answers the port
// installed before.
TPersonPort& InstallPersonPort(TPersonPort& port);

// Installs a port for the lifetime of the guard and then puts the previous one back.
class ScopedPersonPort {
 public:
  explicit ScopedPersonPort(TPersonPort& port) : fPrevious(InstallPersonPort(port)) {}
  ~ScopedPersonPort() { InstallPersonPort(fPrevious); }
  ScopedPersonPort(const ScopedPersonPort&) = delete;
  ScopedPersonPort& operator=(const ScopedPersonPort&) = delete;

 private:
  TPersonPort& fPrevious;
};

// Shows the wait cursor for the lifetime of the guard.
class WaitCursor {
 public:
  WaitCursor() : fPort(PersonPort()) { fPort.BeginWaitCursor(); }
  ~WaitCursor() { fPort.EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  TPersonPort& fPort;  // the cursor ends on the port it began on
};

// The message boxes and requests, on the installed port.
Button ShowInfo(std::string_view text, std::string_view caption = {});
Button AskYesNoCancel(std::string_view text, std::string_view caption = {});
Button AskYesNo(std::string_view text, std::string_view caption = {});
Button AskOkCancel(std::string_view text, std::string_view caption = {});
Button AskNextOrStop(std::string_view text);
void Beep();
void OpenWindow(DataWindow window, int page = kKeepPage, int record = kKeepRecord);
bool WantsProgress();
void ShowProgress(std::string_view text, int done, int total);
void EndProgress();
void OfferStop();
bool StopAsked();

// Names for messages and test output.
std::string_view ToString(Button button);
std::string_view ToString(MessageKind kind);
std::string_view ToString(DataWindow window);

}  // namespace vantorel
