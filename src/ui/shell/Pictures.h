#pragma once
// Pictures of every window of the program, each of its pages, and the shell's dialogs, one PNG
// each named by the window's identity: for the guide, and to look at every window at once.
#include <QString>
#include <QStringList>

class QWidget;

namespace vantorel {

class Shell;

// For a pictures run, which never waits for a person: writes the message box being shown into
// `folder` as "message-N.png" (N counting the run's boxes from 1) and answers the file.
QString SaveMessagePicture(QWidget& box, const QString& folder);

// Writes the pictures into `folder`; answers the files written.
QStringList TakePictures(Shell& shell, const QString& folder);

}  // namespace vantorel
