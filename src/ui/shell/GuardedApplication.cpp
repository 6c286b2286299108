#include "ui/shell/GuardedApplication.h"

#include <exception>
#include <new>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "school/School.h"
#include "ui/shell/QtFileChooser.h"

namespace vantorel {
namespace {

constexpr const char* kUnexpectedText =
    "حدث خطأ غير متوقع فتوقفت العملية:\n%s\n\nهل تريد حفظ البيانات في ملف باسم آخر قبل المتابعة؟";

TFileChooser& RescueChooser() {
  static TFileChooser chooser = &ChooseFileWithDialog;
  return chooser;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::SetRescueFileChooser(TFileChooser chooser) {
  RescueChooser() = chooser ? std::move(chooser) : TFileChooser(&ChooseFileWithDialog);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::bad_alloc&) {
    ReportUnexpectedError("نفدت الذاكرة");
  } catch (const std::exception& e) {
    ReportUnexpectedError(e.what());
  } catch (...) {
    ReportUnexpectedError("?");
  }
}

void ReportUnexpectedError(const std::string& what) {
  // A failure inside the report itself (a second error while saving) must not recurse.
  static bool reporting = false;
  if (reporting) return;
  reporting = true;
  try {
    if (AskYesNo(Format(kUnexpectedText, what.c_str()), kErrorCaption) == Button::Yes) {
      School().SaveFileAs(RescueChooser());
    }
  } catch (...) {
    // Nothing more can be done safely; the data in memory stay as they are.
  }
  reporting = false;
}

}  // namespace vantorel
