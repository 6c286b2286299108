#pragma once
// Helpers for driving real windows in tests.
#include <QString>
#include <QWidget>
#include <functional>

namespace vantorel {

// Runs `act` on the next modal dialog once it is shown (from inside its event loop).
void OnNextModal(std::function<void(QWidget* dialog)> act);

// Saves a picture of the widget under the build tree's "screens" folder for review; answers the path.
QString SaveScreenshot(QWidget& widget, const QString& name);
// Saves the picture and fails the test when it could not be made.
void ExpectPicture(QWidget& widget, const QString& name);

}  // namespace vantorel
