/*
 * Runs the desktop program as a child process on home folders that belong to the test, and watches
 * it from outside through xdotool and xwininfo. The constructor may copy a working file into those
 * folders before the first start, and Start can launch the program again on the same folders.
 * Window questions go to the X server rather than to the process, so they see what the window
 * manager shows. Waits poll with WaitUntil and stop early when the process ends, and the
 * destructor kills a program still running.
 */
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include "RealDisplay.h"
#include "model/Globals.h"

namespace vantorel {
namespace {

// Runs xdotool with these arguments and answers its output.
QString Xdotool(const QStringList& arguments) { return OutputOf(QStringLiteral("xdotool"), arguments); }

// The window manager's title of a window of ours: its own caption, as the window gives it.
QString OwnTitle(const QString& shown) { return shown.trimmed(); }

}  // namespace

DesktopProgram::DesktopProgram(const std::filesystem::path& workingFile, const QStringList& arguments) {
  // With default options copy_file throws when the target exists, so this copy is done once,
  // before any start.
  if (!workingFile.empty()) std::filesystem::copy_file(workingFile, WorkingFile());
  // The child's output goes straight to the test's own standard output and error.
  fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
  Start(arguments);
}

void DesktopProgram::Start(const QStringList& arguments) {
  fProcess.start(QStringLiteral(VANTOREL_DESKTOP), arguments);
  EXPECT_TRUE(fProcess.waitForStarted());
}

DesktopProgram::~DesktopProgram() {
  if (Running()) {
    fProcess.kill();
    fProcess.waitForFinished(5000);
  }
}

std::filesystem::path DesktopProgram::WorkingFile() const { return fHome.Path() / kDefaultFileName; }

QString DesktopProgram::ActiveWindowTitle() {
  return OwnTitle(Xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}));
}

QRect DesktopProgram::ActiveWindowGeometry() {
  // xwininfo reads the absolute position from the server ("Absolute upper-left X:  225", ...).
  const QString info =
      OutputOf(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Xdotool({QStringLiteral("getactivewindow")})});
  // Each line's value is the text after its first colon as a number: "Width: 800" sets the width
  // to 800. A field with no matching line stays 0.
  QRect rect;
  for (const QString& line : info.split(QLatin1Char('\n'))) {
    const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
    if (line.contains(QStringLiteral("Absolute upper-left X"))) rect.moveLeft(value);
    if (line.contains(QStringLiteral("Absolute upper-left Y"))) rect.moveTop(value);
    if (line.trimmed().startsWith(QStringLiteral("Width:"))) rect.setWidth(value);
    if (line.trimmed().startsWith(QStringLiteral("Height:"))) rect.setHeight(value);
  }
  return rect;
}

bool DesktopProgram::BecomesActive(const QString& title, int ms) {
  // A prefix match on the title. When the program ends, the wait stops early and the trailing
  // Running() turns the answer to false.
  return WaitUntil([&] { return !Running() || ActiveWindowTitle().startsWith(title); }, ms) && Running();
}

bool DesktopProgram::WaitForActive(const QString& title, int ms) {
  const bool ok = BecomesActive(title, ms);
  EXPECT_TRUE(ok) << "waited for \"" << title.toStdString() << "\"; the keys were with \""
                  << ActiveWindowTitle().toStdString() << "\"" << (Running() ? "" : " (the program ended)");
  return ok;
}

QStringList DesktopProgram::ShownWindows() const {
  QStringList titles;
  // The pattern "." matches any title of at least one character, searched among this process's
  // visible windows.
  const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(fProcess.processId()), QStringLiteral("--name"), QStringLiteral(".")});
  for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    titles << OwnTitle(Xdotool({QStringLiteral("getwindowname"), id}));
  titles.sort();
  return titles;
}

int DesktopProgram::WaitForExit(int ms) {
  // Answers -1 both on timeout and when the program did not end normally, so a crash cannot pass
  // as exit code 0.
  if (!WaitUntil([this] { return !Running(); }, ms)) return -1;
  return fProcess.exitStatus() == QProcess::NormalExit ? fProcess.exitCode() : -1;
}

}  // namespace vantorel
