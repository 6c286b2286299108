// The file commands say where their work went, in the status bar of the window they were given in:
// the save, the copy under another name, the PDF and the workbook.
#include <QCheckBox>
#include <QPushButton>

#include "ShellFixture.h"
#include "UiTestSupport.h"
#include "base/AppFolders.h"
#include "model/SchoolRec.h"
#include "reports/TimetableWorkbook.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"
#include "ui/print/PrintDialog.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/Windows.h"

namespace vantorel {
namespace {

class ShellOutcomeTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    RegisterWindows(*fShell);
    LoadSample();
  }
  // A window other than the main one, made the active one: the commands are given there.
  TGeneralInputForm& Given() {
    fShell->Open(WindowId::Run);
    TGeneralInputForm& window = *fShell->Window(WindowId::Run);
    Activate(window);
    return window;
  }
  void Trigger(CommandId id) { fShell->Commands().Action(id)->trigger(); }
  // The path stands isolated left to right within the Arabic line.
  static std::string Line(const char* what, const std::filesystem::path& file) {
    return what + ("\u2066" + PathText(file) + "\u2069");
  }
};

TEST_F(ShellOutcomeTest, SavingSaysWhereTheDataWentUntilTheyChange) {
  ScriptedPort port;
  port.AnswerSafelyWhenUnscripted();
  TGeneralInputForm& window = Given();
  Trigger(CommandId::Save);
  const std::filesystem::path working = fFolder / DefaultFileName;
  ASSERT_TRUE(std::filesystem::exists(working));
  EXPECT_EQ(window.Outcome().toStdString(), Line("حُفظت البيانات في ", working));
  EXPECT_TRUE(fShell->Main().Outcome().isEmpty()) << "only the window the command was given in";
  QApplication::processEvents();
  ExpectPicture(window, "save-outcome");

  const std::filesystem::path copy = fFolder / "نسخة.VTR";
  fShell->SetFileChooser([copy](const TFileDialogSpec&) { return copy; });
  Trigger(CommandId::SaveAs);
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(window.Outcome().toStdString(), Line("حُفظت نسخة من البيانات في ", copy));

  // A cancelled copy writes nothing and says nothing new.
  fShell->SetFileChooser([](const TFileDialogSpec&) { return std::nullopt; });
  Trigger(CommandId::SaveAs);
  EXPECT_EQ(window.Outcome().toStdString(), Line("حُفظت نسخة من البيانات في ", copy));

  fShell->Document().Edit(QStringLiteral("تغيير"), [] { School().SchoolRec().SetName("مدرسة أخرى"); });
  EXPECT_TRUE(window.Outcome().isEmpty()) << "the data changed since they were saved";
}

TEST_F(ShellOutcomeTest, APdfPrintoutSaysWhichFileItWrote) {
  ScriptedPort port;
  TGeneralInputForm& window = Given();
  const std::filesystem::path pdf = fFolder / "school.pdf";
  fShell->SetFileChooser([pdf](const TFileDialogSpec&) { return pdf; });
  OnNextModal([](QWidget* modal) {
    auto* form = qobject_cast<TPrintForm*>(modal);
    ASSERT_NE(form, nullptr);
    form->PdfChoice()->setChecked(true);
    form->PrintButton()->click();
    form->reject();
  });
  Trigger(CommandId::Print);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(window.Outcome().toStdString(), Line("كُتب الملف ", pdf));
}

TEST_F(ShellOutcomeTest, AWorkbookNoProgramOpensIsStillWrittenAndSaysSoWithoutCallingItAnError) {
  ScriptedPort port;
  TGeneralInputForm& window = Given();
  // No desktop opener on the path: no program opens the workbook.
  const std::filesystem::path emptyBin = fFolder / "bin";
  std::filesystem::create_directories(emptyBin);
  ScopedEnvironment path("PATH", emptyBin.c_str());
  OnNextModal([](QWidget* modal) {
    auto* dialog = qobject_cast<TPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->SendButton()->click();
  });
  Trigger(CommandId::SendToExcel);
  const std::filesystem::path xlsx = fFolder / kWorkbookXlsxFileName;
  ASSERT_TRUE(std::filesystem::exists(xlsx));
  EXPECT_EQ(window.Outcome().toStdString(), Line("كُتب الملف ", xlsx));
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "");
  EXPECT_EQ(port.LastText().rfind("كُتب الملف \"\u2066" + xlsx.string() + "\u2069\"، ولم يفتحه برنامج", 0), 0u)
      << port.LastText();
}

}  // namespace
}  // namespace vantorel
