#pragma once
// A button on a window's panel that stands for a command: pressing it triggers the command, and its
// caption, hint and enabled state are the command's, so that the button and the menu item can
// never disagree.
class QAbstractButton;
class QAction;

namespace vantorel {

void DriveByCommand(QAbstractButton& button, QAction& command);

}  // namespace vantorel
