/*
 * Checks that help pages read right to left: table columns run from the right, and narrow tables
 * sit at the right edge. Show opens a topic in the window's first QTextBrowser child and forces
 * layout, so rectangles can be measured at once. TableAt and CellText locate cells, and Where
 * gives a cell's first block in document coordinates. Each test compares these positions and then
 * takes a reference picture.
 */
#include "ui/shell/HelpWindow.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include "UiTestSupport.h"

namespace vantorel {
namespace {

QTextTable* TableAt(QTextDocument& document, int n) {
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame); table != nullptr && n-- == 0) return table;
  return nullptr;
}

std::string CellText(QTextTable& table, int row, int column) {
  return table.cellAt(row, column).firstCursorPosition().block().text().toStdString();
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { HelpWindow::Instance().hide(); }

  QTextDocument& Show(int topic) {
    HelpWindow& help = HelpWindow::Instance();
    help.ShowTopic(topic);
    QTextDocument& document = *help.findChild<QTextBrowser*>()->document();
    document.documentLayout()->documentSize();  // laid out now, not on the next paint
    return document;
  }
  static QRectF Where(QTextDocument& document, QTextTable& table, int row, int column) {
    return document.documentLayout()->blockBoundingRect(table.cellAt(row, column).firstCursorPosition().block());
  }
};

// A page's first column is the rightmost, as in a browser, although Qt lays tables out left to right.
TEST_F(HelpWindowTest, TheGuidesTablesReadFromTheRight) {
  QTextDocument& document = Show(2100);
  QTextTable* fields = TableAt(document, 0);
  ASSERT_NE(fields, nullptr);
  ASSERT_EQ(fields->columns(), 2);
  const int last = fields->columns() - 1;
  EXPECT_EQ(CellText(*fields, 0, last), "الحقل");
  EXPECT_EQ(CellText(*fields, 1, last), "اسم المدرسة:");
  // A larger left edge for the last column than for column 0 means the page's first column is
  // drawn at the right.
  EXPECT_GT(Where(document, *fields, 0, last).left(), Where(document, *fields, 0, 0).left());
  ExpectPicture(HelpWindow::Instance(), "help-school-fields");
}

// A table narrower than the page stands at its right edge.
TEST_F(HelpWindowTest, ANarrowTableStandsAtTheRight) {
  QTextDocument& document = Show(1150);
  QTextTable* keys = TableAt(document, 1);
  ASSERT_NE(keys, nullptr);
  const QRectF table = document.documentLayout()->frameBoundingRect(keys);
  // The width check ensures the table is truly narrower than the page; otherwise the next check
  // could not show where it stands.
  EXPECT_LT(table.width(), document.textWidth() * 0.9);
  // The left margin exceeding the right gap puts the table nearer the right edge.
  EXPECT_GT(table.left(), document.textWidth() - table.right());
  // Scrolls so the table's top is 40 pixels below the view's top before the picture.
  HelpWindow::Instance().findChild<QTextBrowser*>()->verticalScrollBar()->setValue(static_cast<int>(table.top()) - 40);
  ExpectPicture(HelpWindow::Instance(), "help-main-window");
}

}  // namespace
}  // namespace vantorel
