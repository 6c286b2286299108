/*
 * Drives the Qt person port through real message boxes. Each test arms OnNextModal before the call
 * that shows a dialog; the handler inspects the dialog and clicks a button by its caption, and the
 * test then checks the answer the port returns. The last test checks that a window request reaches
 * the opener registered with SetWindowOpener, with its arguments unchanged.
 */
#include "ui/QtPersonPort.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "UiTestSupport.h"

namespace vantorel {
namespace {

// Searches every button under the dialog for an exact caption match; returns nullptr when none
// matches, which the callers assert against.
QAbstractButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
  for (auto* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

TEST(QtPersonPortTest, NextOrStopShowsArabicButtonsWithNextAsDefault) {
  QtPersonPort port;
  QString shownText;
  bool nextIsDefault = false;
  bool rightToLeft = false;
  // Runs while the dialog is up: what it sees is copied into the captured locals and checked after
  // AskNextOrStop returns. An ASSERT here leaves only the lambda.
  OnNextModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    rightToLeft = box->layoutDirection() == Qt::RightToLeft;
    auto* next = qobject_cast<QPushButton*>(ButtonCaptioned(dialog, QStringLiteral("التالي")));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(ButtonCaptioned(dialog, QStringLiteral("توقف")), nullptr);
    nextIsDefault = box->defaultButton() == next;
    SaveScreenshot(*dialog, "next-or-stop");
    ButtonCaptioned(dialog, QStringLiteral("توقف"))->click();
  });
  // Pressing "توقف" comes back as Button::Cancel.
  EXPECT_EQ(port.AskNextOrStop("عدد حصص المعلم أكبر من المسموح"), Button::Cancel);
  EXPECT_EQ(shownText, QStringLiteral("عدد حصص المعلم أكبر من المسموح"));
  EXPECT_TRUE(nextIsDefault);
  EXPECT_TRUE(rightToLeft);
}

TEST(QtPersonPortTest, AnswersTheButtonPressed) {
  QtPersonPort port;
  struct Case {
    const char* press;
    Button expected;
  };
  // Each caption maps to its Button value; the same question and title are shown once per case.
  const Case cases[] = {{"نعم", Button::Yes}, {"لا", Button::No}, {"إلغاء", Button::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    QString title;
    OnNextModal([&](QWidget* dialog) {
      title = dialog->windowTitle();
      auto* button = ButtonCaptioned(dialog, QString::fromUtf8(c.press));
      ASSERT_NE(button, nullptr);
      button->click();
    });
    EXPECT_EQ(port.AskYesNoCancel("هل أحفظ البيانات قبل إنهاء البرنامج", "إنهاء البرنامج"), c.expected);
    EXPECT_EQ(title, QStringLiteral("إنهاء البرنامج"));
  }
}

TEST(QtPersonPortTest, WindowRequestsGoToTheRegisteredOpener) {
  QtPersonPort port;
  DataWindow opened = DataWindow::School;
  // Start values the opener must overwrite for the checks below to pass.
  int openedRecord = -5;
  port.SetWindowOpener([&](DataWindow window, int, int record) {
    opened = window;
    openedRecord = record;
  });
  port.OpenWindow(DataWindow::Teachers, 0, 4);
  EXPECT_EQ(opened, DataWindow::Teachers);
  EXPECT_EQ(openedRecord, 4);
}

}  // namespace
}  // namespace vantorel
