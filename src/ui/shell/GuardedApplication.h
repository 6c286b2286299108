#pragma once
// The desktop program's application object. Nothing thrown while an event is handled escapes the
// event loop: the person is told what happened, and may save the data under another name before
// anything else is tried, so a broken operation never costs the work of the day.
#include <QApplication>
#include <functional>
#include <string>

#include "storage/DataFile.h"

namespace vantorel {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The chooser the rescue save uses (the file dialog; tests give their own).
  static void SetRescueFileChooser(TFileChooser chooser);
};

// Tells the person that an operation failed unexpectedly and offers to save the data under another
// name. Used by the application object and by any handler that catches on its own.
void ReportUnexpectedError(const std::string& what);

// Runs `work` and tells the person about anything it throws (the one place commands fail).
void RunGuarded(const std::function<void()>& work);

}  // namespace vantorel
