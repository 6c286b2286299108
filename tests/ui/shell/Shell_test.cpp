/*
 * Tests for the application shell that drive real windows and keyboard input: which commands are
 * enabled, the guided F6 walk through the data windows, restoring files, undo and redo, quitting
 * and sending the timetable to a spreadsheet. Each test builds on ShellFixture's shell and data
 * folder and installs a ScriptedPort, which records every message shown and supplies the button
 * the test scripts as each one's answer. Modal dialogs are answered by handlers registered with
 * OnNextModal before the action that opens them, because the action does not return until the
 * dialog closes.
 */
#include "ui/shell/Shell.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "ShellFixture.h"
#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "base/Setting.h"
#include "model/CurrentIndex.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "ui/print/PrintDialog.h"
#include "ui/shell/ExplainDlg.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Navigation.h"

namespace vantorel {
namespace {

// Stands for a window a later piece of work builds: the base window with the identity's rules.
void RegisterBareWindows(Shell& shell) {
  // Casting ints back to WindowId requires every identity from SchoolInfo to SectionCode to be
  // contiguous in the enum; the lambda captures id by value so each factory builds its own
  // identity, not the loop's last one.
  for (int i = static_cast<int>(WindowId::SchoolInfo); i <= static_cast<int>(WindowId::SectionCode); ++i) {
    const auto id = static_cast<WindowId>(i);
    shell.RegisterWindow(id, [id](Shell& s) { return new TGeneralInputForm(id, s); });
  }
}

class ShellTest : public ShellFixture {
 protected:
  // Each command's QAction comes from the shell's command table, so tests check exactly what the
  // menus and shortcuts use.
  QAction* Action(CommandId id) { return fShell->Commands().Action(id); }
  // Null when the active window is not a TGeneralInputForm, since qobject_cast yields null on a
  // type mismatch.
  TGeneralInputForm* ActiveForm() { return qobject_cast<TGeneralInputForm*>(QApplication::activeWindow()); }
};

TEST_F(ShellTest, OnAnEmptyDataSetOnlyTheWindowsWithoutPrerequisitesAreEnabled) {
  RegisterBareWindows(*fShell);
  ScriptedPort port;
  Activate(fShell->Main());
  struct Case {
    CommandId command;
    bool enabled;
  };
  // With no data loaded, the data windows that need grades, subjects or teachers stay off, as do
  // Print and both Undo and Redo, because no edit has been made yet.
  const Case cases[] = {
      {CommandId::Save, true},          {CommandId::CheckData, true},      {CommandId::Next, true},
      {CommandId::HotKeys, true},       {CommandId::About, true},          {CommandId::SchoolInfo, true},
      {CommandId::Timing, true},        {CommandId::Grades, true},         {CommandId::Subjects, true},
      {CommandId::SectionCodes, false}, {CommandId::GradeSubjects, false}, {CommandId::Teachers, false},
      {CommandId::Assignment, false},   {CommandId::Conditions, false},    {CommandId::Schedules, false},
      {CommandId::Print, false},        {CommandId::Undo, false},          {CommandId::Redo, false},
  };
  for (const Case& c : cases) {
    // Labels a failing expectation with the action's visible text, so the log shows which command
    // was wrong.
    SCOPED_TRACE(Action(c.command)->text().toStdString());
    EXPECT_EQ(Action(c.command)->isEnabled(), c.enabled);
  }
}

TEST_F(ShellTest, AWindowNotBuiltYetLeavesItsCommandDisabled) {
  LoadSample();
  ScriptedPort port;
  Activate(fShell->Main());
  EXPECT_FALSE(Action(CommandId::Schedules)->isEnabled());
  // Even with the sample loaded, Schedules stays off until a factory for the Run window is
  // registered and UpdateActions is called explicitly to recompute the states.
  fShell->RegisterWindow(WindowId::Run, [](Shell& s) { return new TGeneralInputForm(WindowId::Run, s); });
  fShell->UpdateActions();
  EXPECT_TRUE(Action(CommandId::Schedules)->isEnabled());
}

TEST_F(ShellTest, NextWalksTheGuidedOrderWithEachExplanation) {
  RegisterBareWindows(*fShell);
  LoadSample();
  ScriptedPort port;
  ShowExplanation = true;
  Activate(fShell->Main());
  struct Step {
    WindowId window;
    int page;  // the schedules window's page after the step, -1 for others
  };
  // The Run window appears three times because each F6 press inside it turns to its next page (1,
  // then 2, then 0) before the walk leaves for Main.
  const Step walk[] = {
      {WindowId::SchoolInfo, -1},   {WindowId::Timing, -1},
      {WindowId::Grade, -1},        {WindowId::SectionCode, -1},
      {WindowId::Subject, -1},      {WindowId::GradeSubject, -1},
      {WindowId::Teacher, -1},      {WindowId::JoinTeacherSection, -1},
      {WindowId::Restrictions, -1}, {WindowId::Run, 1},
      {WindowId::Run, 2},           {WindowId::Run, 0},
      {WindowId::Main, -1},
  };
  for (const Step& step : walk) {
    SCOPED_TRACE(std::string(WindowName(step.window)) + " page " + std::to_string(step.page));
    // Pages other than the Run window's pass 0, the same page the check below ignores for them.
    const std::string expected =
        ExplainText(step.window, CurrentIndex().RestrictionsPage, step.page >= 0 ? step.page : 0);
    QString shown;
    // Reads the explanation text and accepts the dialog so the key press below can return and the
    // walk continue.
    OnNextModal([&shown](QWidget* dialog) {
      shown = dialog->findChild<QPlainTextEdit*>()->toPlainText();
      static_cast<QDialog*>(dialog)->accept();
    });
    // The key goes to whatever window is active, which Activate below keeps as the one just
    // reached.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F6);
    // Reaching Main shows the closing explanation instead of a window's own text.
    EXPECT_EQ(shown.toStdString(), step.window == WindowId::Main ? ClosingExplanation() : expected);
    TGeneralInputForm* window = fShell->Window(step.window);
    EXPECT_TRUE(window->isVisible());
    Activate(*window);
    if (step.page >= 0) {
      EXPECT_EQ(CurrentIndex().RunFormPage, step.page);
    }
  }
  // Only the main window and the one just opened are on screen.
  for (TGeneralInputForm* window : fShell->OpenedWindows()) {
    EXPECT_EQ(window->isVisible(), window->Id() == WindowId::Main) << WindowName(window->Id());
  }
  // No refusal or error message was shown at any step of the walk.
  EXPECT_TRUE(port.Messages().empty());
}

// The data has a grade with two sections and a subject but no teacher, so moving from the teacher
// window to the assignment window must be refused with an error caption.
TEST_F(ShellTest, NextRefusesTheAssignmentWindowWithoutTeacherData) {
  RegisterBareWindows(*fShell);
  School().CreateGrade()->SetMySectionCount(2);
  School().CreateSubject();
  ScriptedPort port;
  fShell->Open(WindowId::Teacher);
  Activate(*fShell->Window(WindowId::Teacher));
  QTest::keyClick(fShell->Window(WindowId::Teacher), Qt::Key_F6);
  EXPECT_EQ(port.LastText(), "من فضلك أدخل بيانات المعلمين أولاً.");
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_FALSE(fShell->Window(WindowId::JoinTeacherSection)->isVisible());
  EXPECT_TRUE(fShell->Window(WindowId::Teacher)->isVisible());
}

TEST_F(ShellTest, RestoringAFileThroughTheChooserUpdatesTheSummary) {
  ScriptedPort port;
  Activate(fShell->Main());
  // Replacing the chooser avoids a real file dialog; it returns the sample file whatever the spec
  // asks for.
  fShell->SetFileChooser([](const TFileDialogSpec&) { return kSampleSchoolFile; });
  Action(CommandId::Restore)->trigger();
  EXPECT_EQ(port.LastText(), "تم الاسترجاع بنجاح");
  const QStringList summary = fShell->Main().SummaryLines();
  // The summary's second and third lines hold the teacher and section counts.
  EXPECT_EQ(summary[1], QStringLiteral("عدد المعلمين: %1").arg(School().TeacherCount()));
  EXPECT_EQ(summary[2], QStringLiteral("عدد الشعب: %1").arg(School().SectionCount()));
  EXPECT_GT(School().SectionCount(), 0);
}

// A data file the program is started with (a double-click on it) is read after the working file (none
// here, so nothing is asked); the working file is written only by the next save.
TEST_F(ShellTest, AFileGivenAtStartIsRestoredOnTheFirstActivation) {
  ScriptedPort port;
  // Any prompt the test does not script gets a harmless answer instead of blocking.
  port.AnswerSafelyWhenUnscripted();
  fShell = std::make_unique<Shell>(false);
  fShell->Main().OpenAtStart(kSampleSchoolFile);
  Activate(fShell->Main());
  // The restore runs after activation rather than inside it, so the test waits until sections
  // appear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return School().SectionCount() > 0; }));
  EXPECT_TRUE(fShell->Main().Outcome().contains(QStringLiteral("sample-school.vtr")));
  EXPECT_GT(School().SectionCount(), 0);
  EXPECT_EQ(fShell->Main().SummaryLines()[2], QStringLiteral("عدد الشعب: %1").arg(School().SectionCount()));
  // The working file in the data folder must not exist yet.
  EXPECT_FALSE(std::filesystem::exists(TAppFolders::GetDataFolder() / DefaultFileName));
}

// Each Edit call records one undoable step: first the name change, then a whole distribution run.
TEST_F(ShellTest, UndoAndRedoTakeBackADataEditAndAWholeRunAndTheModifiedMarkFollows) {
  LoadSample();
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  Activate(fShell->Main());
  ASSERT_FALSE(DataModified);
  const int remainingBefore = School().RemainPeriodCount();
  ASSERT_GT(remainingBefore, 0);

  fShell->Document().Edit(QStringLiteral("اسم المدرسة"), [] { School().SchoolRec().SetName("مدرسة أخرى"); });
  EXPECT_TRUE(DataModified);
  fShell->Document().Edit(QStringLiteral("توزيع"), [] { School().RunAll(); });
  const int remainingAfterRun = School().RemainPeriodCount();
  EXPECT_LT(remainingAfterRun, remainingBefore);

  // The first Ctrl+Z takes back only the run, so the remaining count returns while the new name
  // stays.
  QTest::keyClick(&fShell->Main(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(School().RemainPeriodCount(), remainingBefore);
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة أخرى");
  EXPECT_TRUE(DataModified);
  QTest::keyClick(&fShell->Main(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(School().SchoolRec().name(), "مدرسة أخرى");
  // With both steps undone the modified mark clears and Undo turns off.
  EXPECT_FALSE(DataModified);  // back at the state that was loaded
  EXPECT_FALSE(Action(CommandId::Undo)->isEnabled());

  // Two Ctrl+Y presses redo in the original order, name then run.
  QTest::keyClick(&fShell->Main(), Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(&fShell->Main(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة أخرى");
  EXPECT_EQ(School().RemainPeriodCount(), remainingAfterRun);
  EXPECT_TRUE(DataModified);
  // The fifth summary line shows the remaining periods after the redone run.
  EXPECT_EQ(fShell->Main().SummaryLines()[4], QStringLiteral("مجموع الحصص الباقية: %1").arg(remainingAfterRun));
}

TEST_F(ShellTest, QuittingWithUnsavedChangesAsksAndCancelKeepsTheProgramOpen) {
  Activate(fShell->Main());
  ScriptedPort port;
  fShell->Document().Edit(QStringLiteral("بيانات المدرسة"), [] { School().SchoolRec().SetName("مدرسة أخرى"); });
  port.Answer(Button::Cancel);
  // Cancel at the save prompt makes close() report false and leaves the data marked modified.
  EXPECT_FALSE(fShell->Main().close());
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(port.LastText(), "هل أحفظ البيانات قبل إنهاء البرنامج");
  EXPECT_EQ(port.Last().caption, "إنهاء البرنامج");

  port.Answer(Button::No);
  // Answering No quits without saving the data, yet the settings file is still written, with its
  // lines separated by bare carriage returns.
  EXPECT_TRUE(fShell->Main().close());
  EXPECT_EQ(ReadFileBytes(fFolder / "VantorelSetting.json"), "{\r\"show_explanation\": false\r}");
}

// Answers the options dialog the way the person would: ticks "left to right" and presses a button.
void AnswerWorkbookOptions(bool send) {
  // ASSERT_NE inside the handler returns only from the lambda, so a wrong dialog type skips the
  // clicks without stopping the test.
  OnNextModal([send](QWidget* modal) {
    auto* dialog = qobject_cast<TPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("الإرسال إلى إكسل"));
    // The dialog opens with focus on the show-timing box and left-to-right unticked; the tick is
    // made with the keyboard, as a person would.
    EXPECT_EQ(dialog->focusWidget(), dialog->ShowTimingBox());
    EXPECT_FALSE(dialog->LeftToRightBox()->isChecked());
    SaveScreenshot(*dialog, "workbook-options");
    dialog->LeftToRightBox()->setFocus();
    QTest::keyClick(dialog->LeftToRightBox(), Qt::Key_Space);
    QTest::mouseClick(send ? dialog->SendButton() : dialog->CancelButton(), Qt::LeftButton);
  });
}

TEST_F(ShellTest, SendToSpreadsheetAsksForTheOptionsAndWritesTheWorkbookWithThem) {
  LoadSample();
  ScriptedPort port;
  Activate(fShell->Main());
  // WorkbookOptions is shared state outlasting this test, so the original is kept and put back at
  // the end.
  const TWorkbookOptions kept = WorkbookOptions();
  const std::filesystem::path xml = fFolder / kWorkbookXmlFileName;
  const std::filesystem::path xlsx = fFolder / kWorkbookXlsxFileName;

  // Cancelling must neither store the tick nor write either workbook file.
  AnswerWorkbookOptions(false);
  Action(CommandId::SendToExcel)->trigger();
  EXPECT_FALSE(WorkbookOptions().LeftToRight) << "cancel stores nothing";
  EXPECT_FALSE(std::filesystem::exists(xml));
  EXPECT_FALSE(std::filesystem::exists(xlsx));

  AnswerWorkbookOptions(true);
  Action(CommandId::SendToExcel)->trigger();
  EXPECT_TRUE(WorkbookOptions().LeftToRight);
  // The XML workbook carries the left-to-right marker, and the xlsx begins with the zip signature.
  EXPECT_NE(ReadFileBytes(xml).find("<DisplayLeftToRight/>"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(xlsx));
  EXPECT_EQ(ReadFileBytes(xlsx).substr(0, 2), "PK");  // a zip container, as every .xlsx is
  // Opening it needs a desktop opener this machine may lack; if it failed, the person was told, and
  // not as of an error: the workbook was written.
  for (const RecordedMessage& message : port.Messages()) EXPECT_EQ(message.caption, "");
  WorkbookOptions() = kept;
}

TEST_F(ShellTest, ReadingTheExchangeFileOffersToSaveUnsavedChangesFirst) {
  LoadSample();
  ScriptedPort port;
  Activate(fShell->Main());
  // An unsaved change must make the import ask first.
  fShell->Document().Edit(QStringLiteral("اسم المدرسة"), [] { School().SchoolRec().SetName("مدرسة أخرى"); });
  ASSERT_TRUE(DataModified);
  port.Answer(Button::Cancel);
  Action(CommandId::ReadScholariaFile)->trigger();
  // rfind with position 0 checks that the prompt starts with this line; further text may follow
  // it.
  EXPECT_EQ(port.LastText().rfind("هل أحفظ البيانات قبل استيراد ملف جديد؟\r\n", 0), 0u);
  // Cancel abandons the import, so the edited name and the modified mark remain.
  EXPECT_EQ(School().SchoolRec().name(), "مدرسة أخرى");
  EXPECT_TRUE(DataModified);
}

}  // namespace
}  // namespace vantorel
