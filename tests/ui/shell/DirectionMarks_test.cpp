// The direction marks the program writes do what they are for in Qt's own text layout: a sign put
// before a code or a number is drawn at the right end of a right-to-left line, where an Arabic
// reader starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "base/ArabicText.h"

namespace vantorel {
namespace {

// The text's visible characters from the right end of a right-to-left line to the left.
QString RightToLeftOrder(const QString& text) {
  QTextLayout layout(text, QApplication::font());
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1000);
  layout.endLayout();
  std::vector<std::pair<qreal, QChar>> drawn;
  for (int i = 0; i < text.size(); ++i) {
    const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
    if (!runs.isEmpty() && !runs.first().boundingRect().isEmpty() && !text[i].isSpace())
      drawn.emplace_back(runs.first().boundingRect().center().x(), text[i]);
  }
  std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QString order;
  for (const auto& [x, c] : drawn) order += c;
  return order;
}

TEST(DirectionMarksTest, ASignBeforeACodeOrANumberStaysAtTheRight) {
  struct Case {
    const char* what;
    std::string text;
    const char* rightmost;  // the first characters an Arabic reader meets
  };
  const Case cases[] = {
      {"locked lesson of section 2ب", MarkBefore("#", "2ب"), "#2"},
      {"locked two-period lesson", MarkBefore("@", MarkBefore("#", "2ب")), "@#2"},
      {"a section numbered 7/1", MarkBefore("#", "7/1"), "#"},
      {"a teacher with lessons left", MarkBefore("#", "3  أحمد الخطيب"), "#3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString order = RightToLeftOrder(QString::fromStdString(c.text));
    EXPECT_TRUE(order.startsWith(QString::fromUtf8(c.rightmost))) << order.toStdString();
  }
}

}  // namespace
}  // namespace vantorel
