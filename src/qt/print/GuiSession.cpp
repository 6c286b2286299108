/*
 * Makes a QGuiApplication only when no Qt application exists, and chooses the offscreen platform
 * unless QT_QPA_PLATFORM is already set.
 */
#include "qt/print/GuiSession.h"

namespace vantorel {

namespace {

int gArgc = 1;
char gProgramName[] = "vantorel";
char* gArgv[] = {gProgramName, nullptr};

}  // namespace

TGuiSession::TGuiSession() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  fOwned = std::make_unique<QGuiApplication>(gArgc, gArgv);
}

TGuiSession::~TGuiSession() = default;

}  // namespace vantorel
