// Names and messages come from the data file and the network: a label shows them as typed, never
// as markup (a school name holding tags must not turn the main window into a red table).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

#include "ShellFixture.h"
#include "model/SchoolRec.h"
#include "school/School.h"
#include "ui/shell/QtPersonPort.h"
#include "ui/shell/MainForm.h"

namespace vantorel {
namespace {

const QString kMarkup = QStringLiteral("<b style='color:red'>x</b><table><tr><td>y</td></tr></table>");

// What a person reads: Qt draws a text as markup whenever it looks like markup, unless told not to.
QString Shown(const QString& text, Qt::TextFormat format) {
  const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
  if (!rich) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

class PlainDataTextTest : public ShellFixture {};

TEST_F(PlainDataTextTest, MarkupInTheSchoolNameAnOutcomeAndAProgressStepIsShownLiterally) {
  School().SchoolRec().SetName(kMarkup.toStdString());
  fShell->Document().DataSetReplaced();
  fShell->Main().ShowOutcome(kMarkup);
  QtPersonPort port;
  port.ShowProgress(kMarkup.toStdString(), 0, 2);
  int holders = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    const auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr || !label->text().contains(kMarkup)) continue;
    ++holders;
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(Shown(label->text(), label->textFormat()).contains(kMarkup));
    EXPECT_TRUE(Shown(label->toolTip(), Qt::AutoText).contains(kMarkup) || label->toolTip().isEmpty());
  }
  EXPECT_EQ(holders, 3);  // the summary line, the outcome and the progress step
  port.EndProgress();
  EXPECT_EQ(fShell->Main().SummaryLines()[0], QStringLiteral("اسم المدرسة: ") + kMarkup);
}

}  // namespace
}  // namespace vantorel
