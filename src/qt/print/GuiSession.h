#pragma once
// Fonts and painting need a Qt application object. The desktop program has one; the command line
// makes one for the length of a print command, on the offscreen platform unless told otherwise, so
// that it prints on a machine without a display.
#include <QGuiApplication>
#include <memory>

namespace vantorel {

class TGuiSession {
 public:
  TGuiSession();
  ~TGuiSession();
  TGuiSession(const TGuiSession&) = delete;
  TGuiSession& operator=(const TGuiSession&) = delete;

 private:
  std::unique_ptr<QGuiApplication> fOwned;  // null when an application already existed
};

}  // namespace vantorel
