#pragma once
// Every command of the program, registered once with its caption (with its access key "&"),
// shortcut and hint, and shared by the menus, tool bars and pop-up menus of every window. One id
// per verb: what a command does is bound by the window that serves it, and the binding ends with
// that window; where several windows serve one verb (adding a record), the active one does it. A
// failure inside a command is caught here and told to the person.
#include <QAction>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "ui/shell/GuardedApplication.h"
#include "ui/shell/CommandId.h"

namespace vantorel {

class CommandRegistry : public QObject {
  Q_OBJECT
 public:
  explicit CommandRegistry(QObject* parent = nullptr);

  QAction* Action(CommandId id) const { return fActions.at(id); }
  // What the command does, for the program as a whole. Anything it throws is caught: the person
  // is told and the data stay.
  void Bind(CommandId id, std::function<void()> handler);
  // What the command does in `window`, while the window lives.
  void Bind(CommandId id, QObject* window, std::function<void()> handler);
  void SetEnabled(CommandId id, bool enabled) { Action(id)->setEnabled(enabled); }
  // The hints a window gives some commands of its own, while it is the active one: the hints
  // replaced by the window before are given back first.
  void ShowOwnHints(const std::map<CommandId, QString>& own);
  // The guide's topic of a command that has one of its own (F1 on it in an open menu); 0 for none.
  static int HelpTopicOf(const QAction* action);

 private:
  void Register(CommandId id, const char* caption, const QKeySequence& shortcut = {}, const char* hint = "");
  // Runs the binding of the one window that serves the command, or of the active one among several.
  void Dispatch(CommandId id);

  struct Binding {
    QPointer<QObject> window;
    std::function<void()> handler;
  };
  std::map<CommandId, QAction*> fActions;
  std::map<CommandId, std::vector<Binding>> fBindings;
  std::map<CommandId, QString> fReplacedHints;
};

}  // namespace vantorel
