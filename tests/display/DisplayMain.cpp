// The walks run on the real display the display fixture started, on Qt's X11 platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "RealDisplay.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/shell/AppStyle.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const QString display = vantorel::TestDisplay();
  if (display.isEmpty()) {
    std::fprintf(stderr, "no test display: run through ctest, whose display fixture starts Xvfb and openbox\n");
    return 1;
  }
  qputenv("DISPLAY", display.toUtf8());
  qputenv("QT_QPA_PLATFORM", "xcb");
  vantorel::GuardedApplication app(argc, argv);
  vantorel::ApplyAppStyle(app);
  return RUN_ALL_TESTS();
}
