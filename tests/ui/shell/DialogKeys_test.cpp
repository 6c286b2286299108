// Escape and Enter in the program's own dialogs, as a person at the keyboard expects them: Escape
// closes the dialog without doing anything, Enter presses the dialog's one default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/print/PrintDialog.h"
#include "ui/print/PrintForm.h"
#include "ui/publish/PublishDialog.h"
#include "ui/run/SelectSectionsForm.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/ExplainDlg.h"
#include "ui/shell/HotKeysForm.h"

namespace vantorel {
namespace {

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
};

// The dialog's default buttons that are shown and enabled.
int DefaultButtons(const QDialog& dialog) {
  int count = 0;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible() && button->isEnabled()) ++count;
  return count;
}

TEST(DialogKeysTest, EscapeClosesAndEnterHasOneDefaultButton) {
  TWorkbookOptions options;
  const DialogCase cases[] = {
      {"explanation", [] { return std::make_unique<ExplainDlg>("نص التوضيح"); }},
      {"hot keys", [] { return std::make_unique<HotKeysForm>(); }},
      {"about", [] { return std::make_unique<AboutBox>(); }},
      {"select sections", [] { return std::make_unique<TSelectSectionsForm>(); }},
      {"publish", [] { return std::make_unique<TPublishDialog>(); }},
      {"workbook options", [&options] { return std::make_unique<TPrintDialog>(options); }},
      {"print", [] { return std::make_unique<TPrintForm>(); }},
  };
  for (const DialogCase& entry : cases) {
    SCOPED_TRACE(entry.name);
    std::unique_ptr<QDialog> dialog = entry.make();
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(DefaultButtons(*dialog), 1);

    bool rejected = false;
    QObject::connect(dialog.get(), &QDialog::rejected, [&rejected] { rejected = true; });
    QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(rejected);
    EXPECT_FALSE(dialog->isVisible());
  }
}

}  // namespace
}  // namespace vantorel
