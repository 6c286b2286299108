/*
 * Drives the print window through its own buttons against the shared print test school. Messages
 * go to a scripted port, and a file chooser from Chooser() records every save request. Each test
 * builds a TPrintForm, picks a kind, may tick the PDF choice and presses print. It then reads
 * LastResult, the recorded requests, the written file and the port's messages. The kept print
 * options are reset before and after each test, so a rooms choice ticked in one test cannot reach
 * the next.
 */
#include "ui/print/PrintForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QPrintDialog>
#include <QPushButton>

#include "UiTestSupport.h"
#include "base/FileBytes.h"
#include "reports/PrintTestSchool.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "ui/shell/QtFileChooser.h"

namespace vantorel {
namespace {

class PrintFormTest : public SchoolFixture {
 protected:
  // The base SetUp runs first, then the school is built through b. The folder must exist before a
  // PDF is written into it, and the cancelling test checks that it is still empty.
  void SetUp() override {
    SchoolFixture::SetUp();
    BuildPrintTestSchool(b);
    std::filesystem::create_directories(folder);
    // The print options outlive each form, as the rooms test shows, so they start from their
    // defaults.
    PrintOptions() = {};
  }
  // Options are reset and the folder removed before the base fixture is torn down, which mirrors
  // SetUp.
  void TearDown() override {
    PrintOptions() = {};
    std::filesystem::remove_all(folder);
    SchoolFixture::TearDown();
  }

  // A chooser that answers `file` (or cancels when it is empty) and keeps what it was asked.
  TFileChooser Chooser(const std::optional<std::filesystem::path>& file) {
    // The answer is kept as a plain path and a flag: GCC's maybe-uninitialised warning misreads a
    // copied empty optional path.
    const bool answers = file.has_value();
    const std::string chosen = answers ? file->string() : std::string();
    // The spec is recorded before answering, so `asked` counts every save dialog, cancelled ones
    // included. The lambda captures this, so the fixture must outlive the form that holds it.
    return [this, answers, chosen](const TFileDialogSpec& spec) -> std::optional<std::filesystem::path> {
      asked.push_back(spec);
      if (!answers) return std::nullopt;
      return std::filesystem::path(chosen);
    };
  }

  // Builds into the fixture's school; a form reads rooms and the school when it is constructed.
  SchoolBuilder b;
  // Collects every message box. Tests that expect a quiet print check that its list is empty.
  ScriptedPort port;
  const std::filesystem::path folder = UniqueTestFolder();
  std::vector<TFileDialogSpec> asked;
};

// The three timetable kinds appear in TPrintKind order, and teachers are preselected.
TEST_F(PrintFormTest, OffersTheThreePrintoutsWithTheTeachersChosenAtFirst) {
  TPrintForm form(nullptr, Chooser(std::nullopt));
  form.show();
  SaveScreenshot(form, "print-form");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("الطباعة"));
  EXPECT_EQ(form.layoutDirection(), Qt::RightToLeft);
  const QString captions[] = {QStringLiteral("جداول المعلمين"), QStringLiteral("جداول الشعب"),
                              QStringLiteral("جدول المدرسة")};
  // Kinds 0 to 2 are cast straight to TPrintKind, so the captions array must follow the enum's
  // order.
  for (int kind = 0; kind < 3; ++kind)
    EXPECT_EQ(form.KindButton(static_cast<TPrintKind>(kind))->text(), captions[kind]);
  EXPECT_EQ(form.ChosenKind(), TPrintKind::TeacherTimetables);
  EXPECT_EQ(form.PrintButton()->text(), QStringLiteral("ا&طبع"));
  EXPECT_EQ(form.PrintButton()->toolTip(), QStringLiteral("إرسال إلى الطابعة"));
  EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("إل&غاء الامر"));
  // With no close button, Cancel is the way out, and it leaves the dialog rejected and hidden.
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));

  form.CancelButton()->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(PrintFormTest, TheChosenPrintoutGoesIntoThePdfFileNamedInTheSaveDialog) {
  const std::filesystem::path pdf = folder / "school.pdf";
  TPrintForm form(nullptr, Chooser(pdf));
  form.KindButton(TPrintKind::SchoolTimetable)->click();
  form.PdfChoice()->setChecked(true);
  form.PrintButton()->click();

  EXPECT_EQ(form.LastResult(), TPrintResult::Printed);
  // Exactly one save dialog is shown per print.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].forSaving);
  // The name carries the day, so that one day's PDF does not replace the last.
  EXPECT_EQ(asked[0].initialName,
            "جدول المدرسة " + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString() + ".pdf");
  // ToolkitFilter gives the Qt filter string, which lists both cases of the extension.
  EXPECT_EQ(ToolkitFilter(asked[0].filter), QStringLiteral("PDF (*.pdf *.PDF)")) << "the dialog lists PDF files only";
  // Only the file's first five bytes, the PDF header, are checked, not its pages.
  EXPECT_EQ(ReadFileBytes(pdf).substr(0, 5), "%PDF-");
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(PrintFormTest, CancellingTheSaveDialogPrintsNothing) {
  TPrintForm form(nullptr, Chooser(std::nullopt));
  form.PdfChoice()->setChecked(true);
  form.PrintButton()->click();
  // A cancelled save dialog ends the print as Cancelled, and nothing is written.
  EXPECT_EQ(form.LastResult(), TPrintResult::Cancelled);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(PrintFormTest, ThePrinterDialogOffersEveryPageOfTheChosenPrintout) {
  TPrintForm form(nullptr, Chooser(std::nullopt));
  form.KindButton(TPrintKind::SectionTimetables)->click();
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  bool rangeOffered = false;
  // The handler runs when the print dialog opens. It reads the offered page range and rejects the
  // dialog, so nothing reaches a printer.
  OnNextModal([&](QWidget* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(print, nullptr);
    minPage = print->minPage();
    maxPage = print->maxPage();
    fromPage = print->fromPage();
    toPage = print->toPage();
    rangeOffered = print->testOption(QAbstractPrintDialog::PrintPageRange);
    SaveScreenshot(*dialog, "print-dialog");
    print->reject();
  });
  form.PrintButton()->click();
  // Rejecting the printer dialog counts as Cancelled, as cancelling the save dialog does.
  EXPECT_EQ(form.LastResult(), TPrintResult::Cancelled);
  // One section: one page on any paper that takes a block.
  EXPECT_TRUE(rangeOffered);
  EXPECT_EQ(minPage, 1);
  EXPECT_EQ(maxPage, 1);
  EXPECT_EQ(fromPage, 1);
  EXPECT_EQ(toPage, 1);
}

// A school without rooms has no rooms to show: both room choices are off, and their hints say why.
TEST_F(PrintFormTest, WithoutRoomsTheRoomChoicesAreOffAndSayWhy) {
  TPrintForm form(nullptr, Chooser(std::nullopt));
  EXPECT_EQ(form.ShowRoomsChoice()->text(), QStringLiteral("إظهار القاعات"));
  EXPECT_FALSE(form.ShowRoomsChoice()->isEnabled());
  EXPECT_FALSE(form.ShowRoomsChoice()->isChecked());
  QAbstractButton* roomsKind = form.KindButton(TPrintKind::RoomTimetables);
  EXPECT_EQ(roomsKind->text(), QStringLiteral("جداول القاعات"));
  EXPECT_FALSE(roomsKind->isEnabled());
  // The same hint check is applied to the option box and to the rooms kind button.
  for (const QWidget* choice :
       {static_cast<const QWidget*>(form.ShowRoomsChoice()), static_cast<const QWidget*>(roomsKind)})
    EXPECT_TRUE(choice->toolTip().contains(QStringLiteral("لا قاعات"))) << choice->toolTip().toStdString();
}

// With rooms, the option is off at first; ticked, the sections' pages carry the rooms, and the
// window opens ticked the next time. The rooms' own pages are one a room.
TEST_F(PrintFormTest, WithRoomsTheOptionPrintsThemAndIsKeptForTheNextTime) {
  // Rooms are added before any form is built, because the form enables its room choices when it is
  // constructed.
  AddPrintTestRooms(b);
  const std::filesystem::path pdf = folder / "sections.pdf";
  {
    // The form lives in its own block, so it is destroyed before the kept option is read.
    TPrintForm form(nullptr, Chooser(pdf));
    ASSERT_TRUE(form.ShowRoomsChoice()->isEnabled());
    EXPECT_FALSE(form.ShowRoomsChoice()->isChecked());
    form.KindButton(TPrintKind::SectionTimetables)->click();
    form.ShowRoomsChoice()->click();
    form.PdfChoice()->setChecked(true);
    form.show();
    SaveScreenshot(form, "print-form-rooms");
    form.PrintButton()->click();
    EXPECT_EQ(form.LastResult(), TPrintResult::Printed);
  }
  EXPECT_EQ(ReadFileBytes(pdf).substr(0, 5), "%PDF-");
  // Ticking the box and printing stored the choice in the shared print options.
  EXPECT_TRUE(PrintOptions().showRooms);

  TPrintForm again(nullptr, Chooser(folder / "rooms.pdf"));
  // A new form opens ticked from the kept options without being touched.
  EXPECT_TRUE(again.ShowRoomsChoice()->isChecked());
  again.KindButton(TPrintKind::RoomTimetables)->click();
  again.PdfChoice()->setChecked(true);
  again.PrintButton()->click();
  EXPECT_EQ(again.LastResult(), TPrintResult::Printed);
  // The rooms kind, which is off without rooms, prints to its own PDF once rooms exist.
  EXPECT_TRUE(std::filesystem::exists(folder / "rooms.pdf"));
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
