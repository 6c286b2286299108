// From empty folders to a saved and printed timetable on a real display: the school typed in
// window by window, the schedules window by its key, the run, the save by its key and the
// school's timetable printed to a PDF file, with the program's own message boxes on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "MessageWatcher.h"
#include "RealDisplay.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/QtPersonPort.h"
#include "ui/SampleEntry.h"
#include "ui/UiTestSupport.h"

namespace vantorel {
namespace {

class FullWalkTest : public SampleEntryTest {
 protected:
  void SetUp() override {
    SampleEntryTest::SetUp();
    fInstalled.emplace(fPort);
  }
  void TearDown() override {
    SampleEntryTest::TearDown();
    fInstalled.reset();
  }

  QtPersonPort fPort;
  std::optional<ScopedPersonPort> fInstalled;
  MessageWatcher fWatcher;
};

TEST_F(FullWalkTest, FromEmptyFoldersToASavedAndPrintedTimetable) {
  const std::filesystem::path working = fFolder / kDefaultFileName;
  ASSERT_FALSE(std::filesystem::exists(working));
  fShell->Main().show();
  ASSERT_TRUE(WaitUntil([&] { return fShell->Main().isActiveWindow(); }));

  const std::pair<const char*, std::function<void()>> steps[] = {
      {"school", [this] { EnterSchool(); }},
      {"bell schedules", [this] { EnterTimings(); }},
      {"grades", [this] { EnterGrades(); }},
      {"subjects", [this] { EnterSubjects(); }},
      {"periods", [this] { EnterPeriods(); }},
      {"teachers", [this] { EnterTeachers(); }},
      {"assignments", [this] { EnterAssignments(); }},
      {"daily limits", [this] { EnterDailyLimits(); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    SaveScreen(QStringLiteral("full-walk-%1").arg(QString::fromUtf8(name).replace(' ', '-')));
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(fWatcher.Texts().isEmpty()) << fWatcher.Texts().join('\n').toStdString();
  ASSERT_EQ(School().SubjectCount(), static_cast<int>(source["subjects"].size()));
  ASSERT_EQ(School().TeacherCount(), static_cast<int>(source["teachers"].size()));
  Activate(fShell->Main());
  SaveScreen(QStringLiteral("full-walk-entered"));

  PressKeys({QStringLiteral("F7")});
  TGeneralInputForm* schedules = fShell->Window(WindowId::Run);
  ASSERT_TRUE(WaitUntil([&] { return schedules->isActiveWindow(); })) << "F7 opens the schedules window";
  fShell->Commands().Action(CommandId::RunAll)->trigger();
  EXPECT_EQ(School().RemainPeriodCount(), 0) << "every lesson placed";
  EXPECT_GT(School().DonePeriodCount(), 0);
  ASSERT_TRUE(WaitUntil([&] { return schedules->isActiveWindow(); }));
  SaveScreen(QStringLiteral("full-walk-scheduled"));

  PressKeys({QStringLiteral("ctrl+s")});
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(working); })) << "Ctrl+S saves the working file";
  EXPECT_FALSE(DataModified);

  const std::filesystem::path pdf = fFolder / "school.pdf";
  fShell->SetFileChooser([pdf](const TFileDialogSpec&) { return pdf; });
  OnNextModal([](QWidget* dialog) {
    auto* form = qobject_cast<TPrintForm*>(dialog);
    ASSERT_NE(form, nullptr);
    SaveScreen(QStringLiteral("full-walk-print-window"));
    form->KindButton(TPrintKind::SchoolTimetable)->click();
    form->PdfChoice()->setChecked(true);
    form->PrintButton()->click();
    // The print window stays for another printout until it is closed.
    form->CancelButton()->click();
  });
  fShell->Commands().Action(CommandId::Print)->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  // The printed page, as a picture to look at.
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QString::fromStdString(pdf.string()),
                     QDir::currentPath() + QStringLiteral("/screens/display/full-walk-printed")});
  EXPECT_TRUE(fWatcher.Texts().isEmpty()) << fWatcher.Texts().join('\n').toStdString();

  // Saved: nothing to ask on the way out.
  EXPECT_TRUE(fShell->Main().close());
  EXPECT_TRUE(fWatcher.Texts().isEmpty()) << fWatcher.Texts().join('\n').toStdString();
}

}  // namespace
}  // namespace vantorel
