#pragma once
// The data-entry windows as the person meets them: a shell with every window registered, and
// helpers that type into the real widgets.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <string>

#include "ShellFixture.h"
#include "base/Random.h"
#include "model/CurrentIndex.h"
#include "model/Globals.h"
#include "school/School.h"
#include "support/ScriptedPort.h"
#include "ui/shell/Windows.h"

namespace vantorel {

class DataFormTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    RegisterWindows(*fShell);
    ResetCurrentIndex();
  }

  // A data set built in the test, brought to the form a session holds after loading it (loading
  // adds the substitute duty slots, for one), with nothing left to undo.
  void AsLoaded() {
    ASSERT_EQ(School().LoadFromBytes(Bytes()), TLoadResult::Loaded);
    fShell->Document().DataSetReplaced();
    DataModified = false;
  }
  // The data set as the data file holds it; the random size fields drawn alike every time.
  static std::string Bytes() {
    SeedRandom(4711);
    return DataSetImage();
  }
  // Walks one refusal: `attempt` tries the change and answers the field the focus must stay on (none
  // for a refusal that names no field). Exactly one message must tell `text` under `caption`, the
  // window must stay open on that field, and neither the data file's bytes nor the modified flag
  // may change. `answer` answers a refusal that asks.
  void ExpectRefusal(const std::function<QWidget*()>& attempt, const std::function<std::string()>& text,
                     const std::string& caption, Button answer = Button::Ok) {
    ScriptedPort port;
    if (answer != Button::Ok) port.Answer(answer);
    const std::string before = Bytes();
    QWidget* field = attempt();
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Last().text, text());
    EXPECT_EQ(port.Last().caption, caption);
    if (field != nullptr) {
      EXPECT_EQ(field->window()->focusWidget(), field);
      EXPECT_TRUE(field->window()->isVisible());
    }
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(DataModified);
  }

 public:
  // Opens the window as its command does and makes it the active one.
  template <class Form>
  Form& OpenWindow(WindowId id) {
    fShell->Open(id);
    auto* form = dynamic_cast<Form*>(fShell->Window(id));
    EXPECT_NE(form, nullptr);
    Activate(*form);
    return *form;
  }

  // Types the text key by key; Arabic letters come as key events that carry their text, as an
  // Arabic keyboard sends them.
  static void KeyClicks(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(widget, ch.toLatin1());
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(widget, &release);
    }
  }
  // Replaces the field's text by typing, as the person would.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    KeyClicks(edit, text);
  }
  static void Type(QSpinBox* box, int value) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    // Leaving the box commits what was typed.
    QTest::keyClick(box, Qt::Key_Tab);
  }
  static void Choose(QComboBox* list, int item) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
  }
};

}  // namespace vantorel
