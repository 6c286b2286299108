#include "ui/print/PrintDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "UiTestSupport.h"
#include "reports/PrintTestSchool.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using PrintDialogTest = SchoolFixture;

// The workbook's rooms choice: off and saying why for a school without rooms; for one with rooms
// kept in the options only when the person sends.
TEST_F(PrintDialogTest, TheRoomsChoiceNeedsRoomsAndIsStoredOnSend) {
  SchoolBuilder b;
  BuildPrintTestSchool(b);
  TWorkbookOptions options;
  {
    TPrintDialog dialog(options);
    EXPECT_FALSE(dialog.ShowRoomsBox()->isEnabled());
    EXPECT_TRUE(dialog.ShowRoomsBox()->toolTip().contains(QStringLiteral("لا قاعات")));
  }
  AddPrintTestRooms(b);
  for (const bool send : {false, true}) {
    SCOPED_TRACE(send);
    TPrintDialog dialog(options);
    dialog.show();  // opening ticks the boxes from the kept options
    ASSERT_TRUE(dialog.ShowRoomsBox()->isEnabled());
    dialog.ShowRoomsBox()->click();
    if (send) SaveScreenshot(dialog, "workbook-options-rooms");
    (send ? dialog.SendButton() : dialog.CancelButton())->click();
    EXPECT_EQ(options.ShowRooms, send);
  }
}

}  // namespace
}  // namespace vantorel
