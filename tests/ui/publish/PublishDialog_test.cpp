// The File menu's "نشر الجداول…": the dialog writes the site (with the term's calendars when asked),
// and a refusal stays in the dialog, saying what to fix, with nothing written.
#include "ui/publish/PublishDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ShellFixture.h"
#include "base/AppFolders.h"
#include "UiTestSupport.h"
#include "reports/PrintTestSchool.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "ui/shell/Commands.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The dialog is a member, so it is built with the fixture, before SetUp fills the school. SetUp
// unticks the open choice so an ordinary publish does not launch a browser. It then shows the
// dialog so that visibility checks on the problem label can pass.
class PublishDialogTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    BuildPrintTestSchool(b);
    fs::create_directories(folder);
    dialog.OpenChoice()->setChecked(false);
    dialog.show();
  }
  void TearDown() override {
    fs::remove_all(folder);
    SchoolFixture::TearDown();
  }

  // Types the target into the folder field and presses publish. The outcome is read afterwards
  // from dialog.result() and the problem label.
  void PublishInto(const fs::path& target) {
    dialog.FolderField()->setText(QString::fromStdString(target.string()));
    dialog.PublishButton()->click();
  }

  SchoolBuilder b;
  ScriptedPort port;
  const fs::path folder = UniqueTestFolder();
  TPublishDialog dialog;
};

// The term dates are off until the calendars choice is ticked. The dates given here run forward;
// the refusal test reverses them.
TEST_F(PublishDialogTest, WritesTheSiteWithTheTermsCalendars) {
  EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
  EXPECT_FALSE(dialog.TermStart()->isEnabled());
  dialog.CalendarsChoice()->setChecked(true);
  EXPECT_TRUE(dialog.TermEnd()->isEnabled());
  dialog.TermStart()->setDate(QDate(2026, 9, 6));
  dialog.TermEnd()->setDate(QDate(2027, 1, 14));
  ExpectPicture(dialog, "publish-dialog");
  PublishInto(folder / "site");
  // On failure the problem label's text is printed, to show why the dialog stayed open.
  EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.Problem()->text().toStdString();
  EXPECT_TRUE(fs::is_regular_file(folder / "site" / "index.html"));
  // A teacher's .ics file next to index.html shows the calendars were written along with the site.
  EXPECT_TRUE(fs::is_regular_file(folder / "site" / "teacher-1.ics"));
}

TEST_F(PublishDialogTest, RefusalsStayInTheDialogAndWriteNothing) {
  // A folder that already holds a file of its own is refused.
  WriteFileBytes(folder / "mine" / "notes.txt", "mine");
  PublishInto(folder / "mine");
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Problem()->isVisible());
  EXPECT_TRUE(dialog.Problem()->text().contains(QStringLiteral("اختر مجلدًا جديدًا أو فارغًا")))
      << dialog.Problem()->text().toStdString();
  // The refusal comes before any writing: no index.html joins the existing file.
  EXPECT_FALSE(fs::exists(folder / "mine" / "index.html"));
  ExpectPicture(dialog, "publish-dialog-refused");

  dialog.CalendarsChoice()->setChecked(true);
  dialog.TermStart()->setDate(QDate(2027, 1, 14));
  // The end is set before the start, so the term is reversed.
  dialog.TermEnd()->setDate(QDate(2026, 9, 6));
  PublishInto(folder / "new");
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Problem()->text().contains(QStringLiteral("نهاية الفصل قبل بدايته")));
  // Even the target folder is not created, so the dates are checked before anything is written.
  EXPECT_FALSE(fs::exists(folder / "new"));
}

TEST_F(PublishDialogTest, WithoutABrowserTheDialogSaysInArabicWhereThePublishedSiteIs) {
  fs::create_directories(folder / "no-programs");
  // PATH points at an empty folder, so no program is found to open the site. Publishing still
  // succeeds, and the dialog reports where the site is.
  ScopedEnvironment noOpener{"PATH", (folder / "no-programs").c_str()};
  dialog.OpenChoice()->setChecked(true);
  PublishInto(folder / "site");
  EXPECT_TRUE(fs::is_regular_file(folder / "site" / "index.html"));
  const QString problem = dialog.Problem()->text();
  EXPECT_TRUE(problem.startsWith(QStringLiteral("نُشرت الجداول"))) << problem.toStdString();
  // The path appears in the form IsolatedPathText gives it.
  EXPECT_TRUE(problem.contains(QString::fromStdString(IsolatedPathText(folder / "site" / "index.html"))));
  EXPECT_FALSE(problem.contains(QStringLiteral("xdg"))) << "the opener's English stays out";
}

// Uses the whole shell, since the command is reached from the main window's menu.
class PublishCommandTest : public ShellFixture {};

TEST_F(PublishCommandTest, TheFileMenuOpensTheDialog) {
  QAction* action = fShell->Commands().Action(CommandId::PublishTimetables);
  EXPECT_EQ(action->text(), QStringLiteral("نشر الجداول…"));
  EXPECT_FALSE(action->statusTip().isEmpty());
  // The menu bar's first action is taken to be the File menu.
  QMenu* fileMenu = fShell->Main().menuBar()->actions().value(0)->menu();
  ASSERT_NE(fileMenu, nullptr);
  EXPECT_TRUE(fileMenu->actions().contains(action));
  bool shown = false;
  // The handler records whether the modal window is the publish dialog and rejects it, so
  // trigger() returns.
  OnNextModal([&](QWidget* dialog) {
    shown = qobject_cast<TPublishDialog*>(dialog) != nullptr;
    static_cast<QDialog*>(dialog)->reject();
  });
  action->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantorel
