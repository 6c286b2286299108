#pragma once
// Qt Network needs an application object and an event loop. The desktop program has both; the
// command line makes an application object for the length of an online command and waits in a
// local loop until the exchange with the platform has ended.
#include <QCoreApplication>
#include <functional>
#include <memory>

namespace vantorel {

class TNetSession {
 public:
  TNetSession();
  ~TNetSession();
  TNetSession(const TNetSession&) = delete;
  TNetSession& operator=(const TNetSession&) = delete;

  // Runs `start`, which is given a `finished` callback, and processes events until it is called.
  static void RunUntilFinished(const std::function<void(std::function<void()> finished)>& start);

 private:
  std::unique_ptr<QCoreApplication> fOwned;  // null when an application already existed
};

}  // namespace vantorel
