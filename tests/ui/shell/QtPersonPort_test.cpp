#include "ui/shell/QtPersonPort.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "UiTestSupport.h"

namespace vantorel {
namespace {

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
  EXPECT_EQ(port.AskNextOrStop("عدد حصص المعلم أكبر من المسموح"), Button::Cancel);
  EXPECT_EQ(shownText, QStringLiteral("عدد حصص المعلم أكبر من المسموح"));
  EXPECT_TRUE(nextIsDefault);
  EXPECT_TRUE(rightToLeft);
}

// The core ends its lines with CR LF or a lone CR (the busy count's three lines): each is a line of
// the box.
TEST(QtPersonPortTest, EveryLineBreakOfTheCoreIsALineOfTheBox) {
  QtPersonPort port;
  QString shownText;
  OnNextModal([&](QWidget* dialog) {
    shownText = qobject_cast<QMessageBox*>(dialog)->text();
    SaveScreenshot(*dialog, "busy-count");
    dialog->close();
  });
  port.ShowInfo("عدد المعلمين المشغولين 2\rالشعبة1/أ\r\nالأحد الحصة 3");
  EXPECT_EQ(shownText, QStringLiteral("عدد المعلمين المشغولين 2\nالشعبة1/أ\nالأحد الحصة 3"));
}

// Every problem of a refused import at once: more lines than a box can hold on the screen keep
// the first in the box and scroll in its details, open from the start, so that OK stays in reach.
TEST(QtPersonPortTest, ALongTextScrollsInTheDetailsAndTheBoxFitsTheScreen) {
  QtPersonPort port;
  std::string text = "لم يُستورد شيء وبقيت البيانات كما هي:";
  for (int row = 2; row <= 51; ++row)
    text +=
        "\nالورقة «انشغال المعلمين»، السطر " + std::to_string(row) + "، العمود «اليوم»: «الجمعة» ليس من أيام الدوام";
  text += "\nو12 غيرها";
  QString shown, details;
  int height = 0, screen = 0;
  OnNextModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QTest::qWait(300);  // the details open once the box is shown, and the box takes their size
    shown = box->text();
    details = box->detailedText();
    height = box->sizeHint().height();
    screen = box->screen()->availableGeometry().height();
    SaveScreenshot(*dialog, "long-message");
    dialog->close();
  });
  port.ShowInfo(text);
  EXPECT_EQ(shown, QStringLiteral("لم يُستورد شيء وبقيت البيانات كما هي:"));
  EXPECT_EQ(details.count(QChar('\n')), 50);
  EXPECT_TRUE(details.endsWith(QStringLiteral("و12 غيرها")));
  EXPECT_LT(height, screen);
}

TEST(QtPersonPortTest, AnswersTheButtonPressed) {
  QtPersonPort port;
  struct Case {
    const char* press;
    Button expected;
  };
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
  int openedRecord = -5;
  port.SetWindowOpener([&](DataWindow window, int, int record) {
    opened = window;
    openedRecord = record;
  });
  port.OpenWindow(DataWindow::Teachers, 0, 4);
  EXPECT_EQ(opened, DataWindow::Teachers);
  EXPECT_EQ(openedRecord, 4);
}

// Shows progress until its dialog is on screen (it waits a moment before showing) and answers it.
QProgressDialog* ShownProgress(QtPersonPort& port) {
  for (int done = 0; done < 100; ++done) {
    port.ShowProgress("تقليل الفراغات في الجداول", done, 100);
    for (auto* dialog : QApplication::topLevelWidgets()) {
      if (auto* progress = qobject_cast<QProgressDialog*>(dialog); progress && progress->isVisible()) return progress;
    }
    QTest::qWait(20);
  }
  return nullptr;
}

TEST(QtPersonPortTest, AnOfferedStopIsTheProgressDialogsStopButtonAndEndsWithTheWork) {
  QtPersonPort port;
  QProgressDialog* progress = ShownProgress(port);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(ButtonCaptioned(progress, QStringLiteral("توقف")), nullptr) << "work that cannot stop offers no stop";
  port.EndProgress();

  port.OfferStop();
  progress = ShownProgress(port);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->layoutDirection(), Qt::RightToLeft);
  SaveScreenshot(*progress, "progress-with-stop");
  EXPECT_FALSE(port.StopAsked());
  QAbstractButton* stop = ButtonCaptioned(progress, QStringLiteral("توقف"));
  ASSERT_NE(stop, nullptr);
  QTest::mouseClick(stop, Qt::LeftButton);
  EXPECT_TRUE(port.StopAsked());
  port.ShowProgress("تقليل الفراغات في الجداول", 100, 100);  // the end of the bar keeps the stop
  EXPECT_TRUE(port.StopAsked());
  port.EndProgress();
  EXPECT_FALSE(port.StopAsked()) << "the stop belongs to the work that offered it";
  port.OfferStop();
  EXPECT_FALSE(port.StopAsked()) << "a new offer starts unanswered";
  port.EndProgress();
}

// A run nobody watches (the pictures run): every box is handed on while shown and takes its safe
// answer, whatever its kind; none waits for a press.
TEST(QtPersonPortTest, UnattendedEveryBoxIsHandedOnShownAndTakesItsSafeAnswer) {
  QtPersonPort port;
  QStringList handed;
  port.AnswerUnattended([&](QWidget& box) {
    auto* message = qobject_cast<QMessageBox*>(&box);
    box.show();
    handed << (message != nullptr && message->isVisible() ? message->text() : QStringLiteral("?"));
  });
  // Should a box wait after all, it is put away, so that the test fails instead of hanging.
  bool waited = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) {
      waited = true;
      modal->hide();
    }
  });
  guard.start(50);
  struct Case {
    const char* name;
    std::function<Button()> ask;
    Button safe;
  };
  const Case cases[] = {
      {"info", [&] { return port.ShowInfo("info"); }, Button::Ok},
      {"yes, no or cancel", [&] { return port.AskYesNoCancel("yes, no or cancel"); }, Button::Cancel},
      {"yes or no", [&] { return port.AskYesNo("yes or no"); }, Button::No},
      {"ok or cancel", [&] { return port.AskOkCancel("ok or cancel"); }, Button::Cancel},
      {"next or stop", [&] { return port.AskNextOrStop("next or stop"); }, Button::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handed.clear();
    EXPECT_EQ(c.ask(), c.safe);
    EXPECT_EQ(handed, QStringList{QString::fromUtf8(c.name)});
  }
  EXPECT_FALSE(waited);
}

}  // namespace
}  // namespace vantorel
