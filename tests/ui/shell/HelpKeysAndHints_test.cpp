// F1 reaches the guide's page of what the person is on, in the print dialog and on a command with a
// page of its own in an open menu; a window's own hints for the shared commands show while it is the
// active one, and the shared hints come back after it.
#include <QMenu>

#include "ShellFixture.h"
#include "UiTestSupport.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Windows.h"

namespace vantorel {
namespace {

class HelpKeysAndHintsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    RegisterWindows(*fShell);
    LoadSample();
  }
  void TearDown() override {
    HelpWindow::Instance().hide();
    ShellFixture::TearDown();
  }
  static bool GuideShows(const char* page) {
    return HelpWindow::Instance().isVisible() && HelpWindow::Instance().CurrentPage().endsWith(QString::fromUtf8(page));
  }
};

TEST_F(HelpKeysAndHintsTest, F1InThePrintDialogShowsThePrintingPage) {
  TPrintForm form(&fShell->Main(), [](const TFileDialogSpec&) { return std::nullopt; });
  OnNextModal([](QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_F1);
    EXPECT_TRUE(GuideShows("/1500.html"));
    static_cast<QDialog*>(dialog)->reject();
  });
  form.exec();
}

TEST_F(HelpKeysAndHintsTest, F1OnTheLockCommandInAnOpenMenuShowsTheLockingPage) {
  fShell->Open(WindowId::Run);
  Activate(*fShell->Window(WindowId::Run));
  QMenu menu;
  QAction* lock = fShell->Commands().Action(CommandId::LockSelection);
  menu.addAction(fShell->Commands().Action(CommandId::ClearSelectedCell));
  menu.addAction(lock);
  menu.popup(QPoint(100, 100));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.setActiveAction(lock);
  QTest::keyClick(&menu, Qt::Key_F1);
  EXPECT_TRUE(GuideShows("/3850.html"));
  EXPECT_FALSE(menu.isVisible()) << "the menu gives way to the guide";
}

TEST_F(HelpKeysAndHintsTest, AWindowsOwnHintsShowOnlyWhileItIsActive) {
  QAction* next = fShell->Commands().Action(CommandId::Next);
  QAction* check = fShell->Commands().Action(CommandId::CheckData);
  const QString sharedNext = next->statusTip();
  const QString sharedCheck = check->statusTip();
  fShell->Open(WindowId::GradeSubject);
  Activate(*fShell->Window(WindowId::GradeSubject));
  EXPECT_EQ(next->statusTip(), QStringLiteral("F6-للانتقال إلى النافذة التالية حسب التسلسل في القائمة بيانات"));
  EXPECT_EQ(check->statusTip(), QStringLiteral("Ctrl+T اختبار صحة البيانات"));
  fShell->Open(WindowId::Teacher);
  Activate(*fShell->Window(WindowId::Teacher));
  EXPECT_EQ(next->statusTip(), sharedNext);
  EXPECT_EQ(check->statusTip(), sharedCheck);

  // Adding in the assignment window joins a teacher and a section: its own hint, on the tool bar too.
  QAction* add = fShell->Commands().Action(CommandId::AddRecord);
  const QString sharedAdd = add->statusTip();
  fShell->Open(WindowId::JoinTeacherSection);
  Activate(*fShell->Window(WindowId::JoinTeacherSection));
  const QString joining = QStringLiteral("لتعريف البرنامج بأن هذا المعلم سيعطي هذه الشعبة");
  EXPECT_EQ(add->statusTip(), joining);
  EXPECT_EQ(add->toolTip(), joining);
  fShell->Open(WindowId::Teacher);
  Activate(*fShell->Window(WindowId::Teacher));
  EXPECT_EQ(add->statusTip(), sharedAdd);
  EXPECT_EQ(add->toolTip(), sharedAdd);
}

}  // namespace
}  // namespace vantorel
