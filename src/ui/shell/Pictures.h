#pragma once
// Pictures of every window of the program, each of its pages, and the shell's dialogs, one PNG
// each named by the window's identity: for the guide, and to look at every window at once.
#include <QString>
#include <QStringList>

namespace vantorel {

class Shell;

// Writes the pictures into `folder`; answers the files written.
QStringList TakePictures(Shell& shell, const QString& folder);

}  // namespace vantorel
