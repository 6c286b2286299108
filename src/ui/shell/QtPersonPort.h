#pragma once
// The person port on Qt: right-aligned message boxes owned by the active window, the system beep,
// the wait cursor, and requests to open a data window.
#include <QPointer>
#include <QProgressDialog>
#include <functional>

#include "base/PersonPort.h"

class QMessageBox;

namespace vantorel {

class QtPersonPort final : public TPersonPort {
 public:
  ~QtPersonPort() override;

  // Opening windows belongs to the main window; it registers how.
  using WindowOpener = std::function<void(DataWindow, int page, int record)>;
  void SetWindowOpener(WindowOpener opener) { fOpener = std::move(opener); }

  // A run nobody watches (the pictures run): each message box, once shown, goes to `instead`
  // (which takes its picture) and is answered with its safe answer instead of waiting for a person.
  using Unattended = std::function<void(QWidget& box)>;
  void AnswerUnattended(Unattended instead) { fUnattended = std::move(instead); }

  void Beep() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void OpenWindow(DataWindow window, int page, int record) override;

  // Long work shows its progress in a dialog that keeps the windows painted.
  bool WantsProgress() const override { return true; }
  void ShowProgress(std::string_view text, int done, int total) override;
  void EndProgress() override;
  // The offered stop is the dialog's "توقف" button (or Escape).
  void OfferStop() override;
  bool StopAsked() override;

 protected:
  Button Present(MessageKind kind, std::string_view text, std::string_view caption) override;

 private:
  int Exec(QMessageBox& box);

  WindowOpener fOpener;
  Unattended fUnattended;
  // Owned by the window that was active when the work began, which may go first: the pointer
  // empties itself then.
  QPointer<QProgressDialog> fProgress;
  bool fStopOffered = false;
};

}  // namespace vantorel
