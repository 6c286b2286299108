/*
 * Shows a given text read-only beside an information icon in a right-to-left dialog, with a check
 * box and one default button that accepts. The caller reads DontShowAgain and Text back after the
 * dialog closes.
 */
#include "ui/shell/ExplainDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vantorel {

ExplainDlg::ExplainDlg(const std::string& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("explain"));
  setWindowTitle(QStringLiteral("توضيح"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  // Under the right-to-left layout a plain left alignment is mirrored, so the icon sits at the
  // right edge.
  picture->setAlignment(Qt::AlignLeft);
  layout->addWidget(picture);
  fText = new QPlainTextEdit(this);
  fText->setReadOnly(true);
  fText->setFrameShape(QFrame::NoFrame);
  QTextOption rightToLeft;
  rightToLeft.setAlignment(Qt::AlignRight);
  rightToLeft.setTextDirection(Qt::RightToLeft);
  // Set as the document's default option, so each paragraph of the plain text placed next aligns
  // and reads right to left.
  fText->document()->setDefaultTextOption(rightToLeft);
  fText->setPlainText(QString::fromStdString(text));
  fText->setMinimumSize(520, 140);
  QFont textFont = fText->font();
  textFont.setPointSize(13);
  fText->setFont(textFont);
  layout->addWidget(fText);
  fDontShow = new QCheckBox(QStringLiteral("لا تُظهر نافذة التوضيح"), this);
  layout->addWidget(fDontShow);
  auto* ok = new QPushButton(QStringLiteral("عُلِم"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  // Focus on the default button lets Enter or Space accept the dialog at once.
  ok->setFocus();
}

bool ExplainDlg::DontShowAgain() const { return fDontShow->isChecked(); }

QString ExplainDlg::Text() const { return fText->toPlainText(); }

}  // namespace vantorel
