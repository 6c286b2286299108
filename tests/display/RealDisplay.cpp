/*
 * Carries out the helpers declared in the header by running the X tools as child processes. Every
 * key press and every typed text goes through OutputOf to xdotool, and a tool that fails or hangs
 * is recorded as a test failure while the test goes on. After input is sent, each helper waits in
 * Qt's event loop so the program can read the events, and SaveScreen waits before it grabs the
 * primary screen.
 */
#include "RealDisplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace vantorel {
QString OutputOf(const QString& program, const QStringList& arguments, int* exitCode) {
  QProcess tool;
  tool.start(program, arguments);
  const bool ended = tool.waitForFinished(10000);
  // -1 stands for a tool that was still running after ten seconds, so a hung tool is never taken
  // for success.
  if (exitCode != nullptr) *exitCode = ended ? tool.exitCode() : -1;
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

namespace {

void RunXdotool(const QStringList& arguments) {
  int exitCode = -1;
  OutputOf(QStringLiteral("xdotool"), arguments, &exitCode);
  // EXPECT rather than ASSERT: a key that failed is reported, and the walk goes on to its next
  // check.
  EXPECT_EQ(exitCode, 0) << "xdotool " << arguments.join(' ').toStdString();
}

}  // namespace

QString TestDisplay() {
  // When the variable is unset the file name is empty, opening fails, and the display comes back
  // empty.
  QFile file(QString::fromUtf8(qgetenv("VANTOREL_DISPLAY_FILE")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

void PressKeys(const QStringList& keys) {
  // The X server takes the keys at once; the program reads them when its loop next runs.
  RunXdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
  QTest::qWait(150);
}

void TypeText(const QString& text) {
  RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("100"), text});
  QTest::qWait(300);
}

bool WaitUntil(const std::function<bool()>& condition, int ms) { return QTest::qWaitFor(condition, ms); }

QString SaveScreen(const QString& name) {
  QTest::qWait(200);  // the last paint reaches the server
  const QString folder = QDir::currentPath() + QStringLiteral("/screens/display");
  QDir().mkpath(folder);
  const QString path = folder + "/" + name + ".png";
  QScreen* screen = QGuiApplication::primaryScreen();
  // If there is no screen, the failure is recorded and the path is still returned, though no
  // picture was written there.
  EXPECT_NE(screen, nullptr);
  if (screen != nullptr) {
    EXPECT_TRUE(screen->grabWindow(0).save(path)) << path.toStdString();
  }
  return path;
}

}  // namespace vantorel
