/*
 * Copies an action's text, status tip and enabled state to a button, at once and on each change,
 * and makes a click trigger the action.
 */
#include "ui/shell/CommandButton.h"

#include <QAbstractButton>
#include <QAction>

namespace vantorel {

void DriveByCommand(QAbstractButton& button, QAction& command) {
  const auto follow = [&button, &command] {
    button.setText(command.text());
    button.setStatusTip(command.statusTip());
    button.setEnabled(command.isEnabled());
  };
  follow();
  QObject::connect(&button, &QAbstractButton::clicked, &command, &QAction::trigger);
  QObject::connect(&command, &QAction::changed, &button, follow);
}

}  // namespace vantorel
