#include "qt/net/NetSession.h"

#include <QEventLoop>
#include <QTimer>

namespace vantorel {

namespace {

int gArgc = 1;
char gProgramName[] = "vantorel";
char* gArgv[] = {gProgramName, nullptr};

}  // namespace

TNetSession::TNetSession() {
  if (QCoreApplication::instance() == nullptr) fOwned = std::make_unique<QCoreApplication>(gArgc, gArgv);
}

TNetSession::~TNetSession() = default;

void TNetSession::RunUntilFinished(const std::function<void(std::function<void()> finished)>& start) {
  QEventLoop loop;
  bool done = false;
  start([&] {
    done = true;
    // Queued, so that the loop also ends when `finished` came before it started.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  if (!done) loop.exec();
}

}  // namespace vantorel
