#pragma once
// The desktop program itself, started as a person starts it, on folders of the test's own, and
// watched from outside through the window manager: which window has the keys, which are shown.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "support/TempFolder.h"

namespace vantorel {

class DesktopProgram {
 public:
  // Settings and data folders of its own; `workingFile`, when given, becomes the working file.
  // `arguments` are the program's own (a data file to open, as a double-click gives it).
  explicit DesktopProgram(const std::filesystem::path& workingFile = {}, const QStringList& arguments = {});
  // The program started again on the same folders, with `arguments`.
  void Start(const QStringList& arguments = {});
  ~DesktopProgram();

  const std::filesystem::path& Folder() const { return fHome.Path(); }
  std::filesystem::path WorkingFile() const;
  bool Running() const { return fProcess.state() == QProcess::Running; }

  // Waits until the window whose title starts with `title` has the keys (a test failure names the
  // window that had them instead); false when it did not come or the program ended.
  bool WaitForActive(const QString& title, int ms = 30000);
  // The same, for a window that may not come: no failure when it does not.
  bool BecomesActive(const QString& title, int ms);
  // The titles of the program's windows on screen, sorted.
  QStringList ShownWindows() const;
  // The title of the window that has the keys.
  static QString ActiveWindowTitle();
  // Where that window lies on the screen, without the frame the window manager adds.
  static QRect ActiveWindowGeometry();

  // Waits for the end of the program; answers its exit code (-1 when it crashed or did not end).
  int WaitForExit(int ms = 60000);

 private:
  ScopedHomeFolders fHome;
  QProcess fProcess;
};

}  // namespace vantorel
