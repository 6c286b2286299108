// The document is the only door to the data: whatever a window or command does, the data set is
// the "after" image of the step on top of the stack, undo gives that step's "before" image back
// byte for byte, and the modified mark says exactly "the stack is not at its clean state".
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <set>

#include "ShellFixture.h"
#include "support/ScriptedPort.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Windows.h"

namespace vantorel {
namespace {

using C = CommandId;

// Commands that leave the window walked (they open another one, a browser or the network) or end
// the program; the windows they open are walked on their own.
const std::set<C> kLeaveTheWindow = {
    C::Close,       C::Quit,       C::Next,          C::SchoolInfo, C::Timing,       C::Grades,     C::SectionCodes,
    C::Subjects,    C::GradeSubjects, C::Teachers,   C::Assignment, C::Conditions,   C::Schedules,  C::UserGuide,
    C::Help,        C::ContextHelp, C::HotKeys,      C::About,      C::ContactUs,    C::ScholariaImport,
    C::ScholariaExport, C::BackupConditions, C::DailyCover, C::Rooms,
};

class DocumentDoorTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    RegisterWindows(*fShell);
    fShell->SetFileChooser([](const TFileDialogSpec&) { return std::nullopt; });
    // A dialog a command opens (print, workbook options, choosing sections) is closed unanswered.
    fCloser.setInterval(20);
    QObject::connect(&fCloser, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    fCloser.start();
  }

  DesktopDocument& Document() { return fShell->Document(); }

  // The door's three rules, after `what`.
  void CheckDoor(const std::string& what, int stepsBefore) {
    SCOPED_TRACE(what);
    QUndoStack& stack = Document().UndoStack();
    EXPECT_EQ(DataModified, !stack.isClean());
    if (stack.index() == 0) {
      EXPECT_TRUE(DataSetImage() == fLoaded) << "changed without a step";
      return;
    }
    const auto [before, after] = Document().StepImages(stack.index() - 1);
    ASSERT_TRUE(DataSetImage() == after) << "the data set is not the top step's after image";
    if (stack.index() == stepsBefore && stack.count() == fCountBefore) return;
    stack.undo();
    EXPECT_TRUE(DataSetImage() == before) << "undo did not give the before image back";
    EXPECT_EQ(DataModified, !stack.isClean());
    stack.redo();
    EXPECT_TRUE(DataSetImage() == after) << "redo did not give the after image back";
    EXPECT_EQ(DataModified, !stack.isClean());
  }

  void Walk(WindowId id) {
    const std::string name = "window " + std::to_string(static_cast<int>(id));
    fShell->Open(id);
    TGeneralInputForm& window = *fShell->Window(id);
    Activate(window);
    CheckDoor(name + " opened", Document().UndoStack().index());
    for (int page = 0; page < window.PageCount(); ++page) {
      // The panels first, while the first record is the chosen one (Add would leave the new row).
      window.ShowPage(page);
      PressPanelButtons(window, name + " page " + std::to_string(page));
      if (HasFatalFailure()) return;
      for (int command = 0; command <= static_cast<int>(C::SortByTeacherList); ++command) {
        const auto id = static_cast<C>(command);
        if (kLeaveTheWindow.count(id) != 0) continue;
        window.ShowPage(page);
        QAction* action = fShell->Commands().Action(id);
        if (!action->isEnabled()) continue;
        const int stepsBefore = Document().UndoStack().index();
        fCountBefore = Document().UndoStack().count();
        action->trigger();
        QApplication::processEvents();
        CheckDoor(name + " page " + std::to_string(page) + " command " + action->text().toStdString(), stepsBefore);
        if (HasFatalFailure()) return;
        // A command that replaced the records (new) leaves nothing to walk: the sample comes back.
        if (School().TeacherCount() == 0) {
          LoadSample();
          fLoaded = DataSetImage();
        }
      }
    }
  }

  // The buttons of a window's own panels ("تصحيح", "رفع", "خفض", the conditions' calculations): each
  // is the window's, with the window's state, not a command of the program; pressed as they stand.
  void PressPanelButtons(TGeneralInputForm& window, const std::string& where) {
    std::set<QString> commandTexts;
    for (int command = 0; command <= static_cast<int>(C::SortByTeacherList); ++command)
      commandTexts.insert(fShell->Commands().Action(static_cast<C>(command))->text());
    QList<QPointer<QPushButton>> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) buttons.append(button);
    for (const QPointer<QPushButton>& button : buttons) {
      // Buttons that stand for a command were walked with it.
      if (button.isNull() || !button->isVisible() || !button->isEnabled() || commandTexts.count(button->text()) != 0)
        continue;
      const std::string text = button->text().toStdString();
      const int stepsBefore = Document().UndoStack().index();
      fCountBefore = Document().UndoStack().count();
      button->click();
      QApplication::processEvents();
      CheckDoor(where + " button " + text, stepsBefore);
      if (HasFatalFailure()) return;
      ++fButtonsPressed;
    }
  }

  std::string fLoaded;
  int fCountBefore = 0;
  int fButtonsPressed = 0;
  QTimer fCloser;
};

TEST_F(DocumentDoorTest, EveryCommandOfEveryWindowGoesThroughTheDocument) {
  LoadSample();
  fLoaded = DataSetImage();
  ScriptedPort port;
  port.GoAheadWhenUnscripted();
  for (const WindowId id : {WindowId::Main, WindowId::SchoolInfo, WindowId::Timing, WindowId::Grade,
                            WindowId::SectionCode, WindowId::Subject, WindowId::GradeSubject, WindowId::Teacher,
                            WindowId::JoinTeacherSection, WindowId::Restrictions, WindowId::BackupConditions,
                            WindowId::Run, WindowId::Room}) {
    Walk(id);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(Document().UndoStack().count(), 10) << "the walk changed too little to show anything";
  EXPECT_GE(fButtonsPressed, 8) << "the panels' buttons were not reached";
}

// A change made in one window shows in the others at once, the main window's summary among them,
// without any of them being activated.
TEST_F(DocumentDoorTest, TheOtherWindowsShowAChangeWithoutBeingActivated) {
  LoadSample();
  ScriptedPort port;
  port.GoAheadWhenUnscripted();
  // The main window's own activation settles first: it would put the schedules window away.
  Activate(fShell->Main());
  const QStringList before = fShell->Main().SummaryLines();
  fShell->Open(WindowId::Run);
  Activate(*fShell->Window(WindowId::Run));
  fShell->Commands().Action(C::RunAll)->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(Document().UndoStack().canUndo());
  EXPECT_FALSE(fShell->Main().isActiveWindow());
  EXPECT_NE(fShell->Main().SummaryLines(), before) << "the remaining lessons line still shows the old count";
  Document().UndoStack().undo();
  EXPECT_EQ(fShell->Main().SummaryLines(), before);
}

// New over an empty data set changes nothing to undo, but every record is another: the windows are
// told to let go of what they hold.
TEST_F(DocumentDoorTest, NewRecordsWithTheSameDataAreToldThoughNothingIsUndoable) {
  ResetSchool();
  Document().DataSetReplaced();
  QSignalSpy replaced(&Document(), &DesktopDocument::Replaced);
  EXPECT_FALSE(Document().Edit(QStringLiteral("جديد"), [] { ResetSchool(); }));
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_FALSE(Document().UndoStack().canUndo());
  EXPECT_FALSE(DataModified);
}

}  // namespace
}  // namespace vantorel
