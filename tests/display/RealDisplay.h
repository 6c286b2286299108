#pragma once
// Driving the program on a real X display: keys go through the X server (xdotool's XTEST), so the
// window manager decides focus and activation as it would for a person; pictures are of the whole
// screen, frames and stacking included.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vantorel {

// The display the walks run on, read from the file the display fixture wrote; empty when none.
QString TestDisplay();

// What a command of the X tools (xdotool, xwininfo) prints; `exitCode` gets its exit code, -1 when
// it did not end.
QString OutputOf(const QString& program, const QStringList& arguments, int* exitCode = nullptr);

// Presses keys as a person would (xdotool key names: "F6", "Return", "ctrl+s").
void PressKeys(const QStringList& keys);
// Types text into the focused field through the keyboard.
void TypeText(const QString& text);
// Waits for the condition while the program runs; answers whether it came within `ms`.
bool WaitUntil(const std::function<bool()>& condition, int ms = 10000);

// The whole screen, saved for review under the build tree's screens/display folder.
QString SaveScreen(const QString& name);

}  // namespace vantorel
