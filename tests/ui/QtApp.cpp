// One QApplication for all UI tests, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/shell/GuardedApplication.h"
#include "ui/shell/AppStyle.h"
#include "ui/shell/QtArabic.h"

namespace {

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    fApp = new vantorel::GuardedApplication(argc, argv);
    // The program's own style, font and Qt translations, so that tests and their pictures see what
    // the person sees.
    vantorel::ApplyAppStyle(*fApp);
    vantorel::UseArabicInQtDialogs(*fApp);
  }
  void TearDown() override {
    delete fApp;
    fApp = nullptr;
  }

 private:
  QApplication* fApp = nullptr;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
