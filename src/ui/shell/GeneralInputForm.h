#pragma once
// The base of every window of the program: the same menus, tool bar and commands everywhere, the
// hints in the status bar, and the rules of the guided Next order (what the window needs before
// Next opens it, and what it explains on the way).
#include <QMainWindow>
#include <map>
#include <string>

#include "ui/shell/CommandId.h"
#include "ui/shell/WindowId.h"

class QLabel;
class QMenu;
class QToolBar;

namespace vantorel {

class Shell;

class TGeneralInputForm : public QMainWindow {
  Q_OBJECT
 public:
  TGeneralInputForm(WindowId id, Shell& shell, QWidget* parent = nullptr);

  WindowId Id() const { return fId; }

  // True when the data this window needs exist; otherwise tells the person what to enter first.
  virtual bool HaveEnoughData();
  // The explanation shown before Next opens this window.
  virtual std::string ExplainMsg();

  // Pages (tabs) of the window; windows with pages override these.
  virtual int PageCount() const { return 1; }
  virtual int Page() const { return 0; }
  virtual void ShowPage(int /*page*/) {}
  // Makes the record at list position `record` current (the data check's requests).
  virtual void ShowRecord(int /*record*/) {}
  // The records were replaced (restore, new, undo): drop every record held and read the lists again.
  virtual void Reread() {}
  // The help topic of what has the focus.
  virtual int CurrentHelpTopic() const { return HelpTopic(fId); }

  // What the last command came to ("saved to ...", how many lessons remain), in the status bar
  // beside the passing hints, until the data change or another outcome replaces it.
  void ShowOutcome(const QString& text);
  QString Outcome() const;

 protected:
  Shell& shell() const { return fShell; }
  QMenu* FileMenu() const { return fFileMenu; }
  QMenu* EditMenu() const { return fEditMenu; }
  QMenu* WindowsMenu() const { return fWindowsMenu; }
  QMenu* HelpMenu() const { return fHelpMenu; }
  QToolBar* ToolBar() const { return fToolBar; }

  // Runs when the window becomes the active one, before the command states are updated.
  virtual void Activated() {}
  // A hint of the window's own for a shared command, shown while the window is the active one.
  void SetOwnHint(CommandId id, const QString& hint) { fOwnHints[id] = hint; }

  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();

  WindowId fId;
  Shell& fShell;
  QMenu* fFileMenu = nullptr;
  QMenu* fEditMenu = nullptr;
  QMenu* fWindowsMenu = nullptr;
  QMenu* fHelpMenu = nullptr;
  QToolBar* fToolBar = nullptr;
  QLabel* fOutcome = nullptr;
  std::map<CommandId, QString> fOwnHints;
};

}  // namespace vantorel
