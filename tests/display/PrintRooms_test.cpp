// The print window of a school with rooms on a real display: the rooms choices as the person sees
// them, and the sections' timetables printed with the rooms into a PDF file, as a picture of the page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>

#include "RealDisplay.h"
#include "reports/PrintTestSchool.h"
#include "ui/ShellFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/print/PrintForm.h"

namespace vantorel {
namespace {

class PrintRoomsWalkTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    PrintOptions() = {};
  }
  void TearDown() override {
    PrintOptions() = {};
    ShellFixture::TearDown();
  }
};

TEST_F(PrintRoomsWalkTest, TheSectionsPrintWithTheirRoomsFromThePrintWindow) {
  SchoolBuilder b;
  BuildPrintTestSchool(b);
  AddPrintTestRooms(b);
  fShell->Document().DataSetReplaced();
  fShell->Main().show();
  ASSERT_TRUE(WaitUntil([&] { return fShell->Main().isActiveWindow(); }));

  const std::filesystem::path pdf = fFolder / "sections.pdf";
  fShell->SetFileChooser([pdf](const TFileDialogSpec&) { return pdf; });
  bool offered = false;
  OnNextModal([&offered](QWidget* dialog) {
    auto* form = qobject_cast<TPrintForm*>(dialog);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitUntil([form] { return form->isActiveWindow(); }));
    offered = form->ShowRoomsChoice()->isEnabled() && form->KindButton(TPrintKind::RoomTimetables)->isEnabled();
    form->KindButton(TPrintKind::SectionTimetables)->click();
    form->ShowRoomsChoice()->click();
    form->PdfChoice()->setChecked(true);
    SaveScreen(QStringLiteral("print-rooms-window"));
    form->PrintButton()->click();
    form->CancelButton()->click();
  });
  fShell->Commands().Action(CommandId::Print)->trigger();
  EXPECT_TRUE(offered);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The printed page, as a picture to look at.
  QProcess::execute(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
       QStringLiteral("-l"), QStringLiteral("1"), QString::fromStdString(pdf.string()),
       QDir::currentPath() + QStringLiteral("/screens/display/print-rooms-printed")});
}

}  // namespace
}  // namespace vantorel
