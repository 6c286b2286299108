// What a screen reader meets in every window of the window table, on the real display: the
// accessible tree as AT-SPI gives it (read by a separate process, as a screen reader reads it)
// names every control that takes the focus, and the Tab key reaches every input field.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>

#include "RealDisplay.h"
#include "ui/DataFormFixture.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/WindowTable.h"

namespace vantorel {
namespace {

struct TControl {
  QString role;
  QString name;
  QString path;
};

// The focusable controls of this process's window titled `title`, as the accessibility bus lists them.
std::vector<TControl> ControlsOnTheBus(const QString& title, QString& problem) {
  QProcess walker;
  walker.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(VANTOREL_SOURCE_DIR "/tests/display/accessible-controls.py"),
                QString::number(QCoreApplication::applicationPid()), title});
  // The program answers the walker's questions from its own event loop: keep it turning.
  QElapsedTimer clock;
  clock.start();
  while (!walker.waitForFinished(20) && clock.elapsed() < 120000) QCoreApplication::processEvents();
  if (walker.state() != QProcess::NotRunning) {
    walker.kill();
    walker.waitForFinished();
  }
  std::vector<TControl> controls;
  if (walker.exitStatus() != QProcess::NormalExit || walker.exitCode() != 0) {
    problem = QString::fromUtf8(walker.readAllStandardError());
    return controls;
  }
  for (const QByteArray& line : walker.readAllStandardOutput().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject control = QJsonDocument::fromJson(line).object();
    controls.push_back({control[QStringLiteral("role")].toString(), control[QStringLiteral("name")].toString(),
                        control[QStringLiteral("path")].toString()});
  }
  return controls;
}

bool InsideItemView(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(up) != nullptr) return true;
  return false;
}

// Where a person types or chooses: shown, enabled fields that take the focus by Tab. A grid's cell
// editors are reached through the grid; a radio group through its chosen button; a box's own line
// edit through the box.
std::vector<QWidget*> InputFields(QWidget& window) {
  std::vector<QWidget*> fields;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || !widget->isEnabled() || (widget->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (widget->window() != &window || InsideItemView(*widget)) continue;
    if (qobject_cast<QLineEdit*>(widget) != nullptr &&
        (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr ||
         qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr))
      continue;
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio != nullptr && !radio->isChecked()) continue;
    const bool input = qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
                       qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QAbstractButton*>(widget) != nullptr ||
                       qobject_cast<QAbstractItemView*>(widget) != nullptr ||
                       qobject_cast<QPlainTextEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr;
    if (input) fields.push_back(widget);
  }
  return fields;
}

// The widgets the focus visits on Tab from the window's first field until it comes round again. A
// grid keeps Tab for its cells, so the person leaves it with Ctrl+Tab, as here.
QSet<QWidget*> TabVisits(QWidget& window) {
  QSet<QWidget*> visited;
  QWidget* first = QApplication::focusWidget();
  if (first == nullptr || first->window() != &window) {
    QWidget* next = window.nextInFocusChain();
    while (next != &window && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) != 0))
      next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
    first = QApplication::focusWidget();
  }
  QWidget* at = first;
  int stay = 0;
  for (int step = 0; step < 400 && at != nullptr && at->window() == &window; ++step) {
    visited.insert(at);
    auto* grid = qobject_cast<QAbstractItemView*>(at);
    QTest::keyClick(at, Qt::Key_Tab, grid != nullptr && grid->tabKeyNavigation() ? Qt::ControlModifier : Qt::NoModifier);
    QWidget* next = QApplication::focusWidget();
    // A date box takes Tab through its day, month and year before it lets the focus go.
    if (next == at && ++stay < 8) continue;
    stay = 0;
    at = next;
    if (at == first) break;
  }
  return visited;
}

QString Describe(const QWidget& widget) {
  return QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(widget.metaObject()->className()), widget.objectName());
}

class AccessibilityTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    LoadSample();
  }

  // Every page of the window: the names on the bus, then the Tab walk.
  void CheckWindow(QWidget& window, const QString& name, int pages, const std::function<void(int)>& showPage) {
    for (int page = 0; page < pages; ++page) {
      SCOPED_TRACE(QStringLiteral("%1, page %2").arg(name).arg(page).toStdString());
      showPage(page);
      Activate(window);
      QTest::qWait(200);
      SaveScreen(QStringLiteral("accessible-%1-%2").arg(name).arg(page));
      QString problem;
      const std::vector<TControl> controls = ControlsOnTheBus(window.windowTitle(), problem);
      ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
      const std::vector<QWidget*> fields = InputFields(window);
      // The main window has only texts and links; a window with fields must show them on the bus.
      if (!fields.empty()) {
        EXPECT_FALSE(controls.empty()) << "the window's controls are not on the accessibility bus";
      }
      for (const TControl& control : controls)
        EXPECT_FALSE(control.name.trimmed().isEmpty())
            << "a " << control.role.toStdString() << " without a name: " << control.path.toStdString();

      const QSet<QWidget*> visited = TabVisits(window);
      for (QWidget* field : fields)
        EXPECT_TRUE(visited.contains(field)) << "Tab never reaches " << Describe(*field).toStdString();
    }
  }
};

TEST_F(AccessibilityTest, EveryWindowNamesItsControlsAndTabReachesEveryField) {
  for (const WindowEntry& entry : WindowTable()) {
    const QString name = QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    // The print window is a dialog of its own, walked after the others: when it goes, the window
    // manager hands the focus back to a window of its choosing, which would race the next opening.
    if (entry.id == WindowId::Print) continue;
    ASSERT_TRUE(entry.id == WindowId::Main || fShell->HasWindow(entry.id)) << name.toStdString();
    TGeneralInputForm* window = entry.id == WindowId::Main ? &fShell->Main() : nullptr;
    if (window == nullptr) {
      fShell->Open(entry.id);
      window = fShell->Window(entry.id);
    }
    ASSERT_NE(window, nullptr) << name.toStdString();
    // The next window is opened over this one, as the Windows menu does; the shell sends this one
    // away. (Hiding it here would let the window manager hand the focus back to the main window
    // late, and the main window's activation sends away whichever window is open by then.)
    CheckWindow(*window, name, window->PageCount(), [window](int page) { window->ShowPage(page); });
    if (HasFatalFailure()) return;
  }
  TPrintForm print;
  CheckWindow(print, QStringLiteral("print"), 1, [&print](int) { print.show(); });
}

}  // namespace
}  // namespace vantorel
