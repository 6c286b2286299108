/*
 * Builds a fixed, right-to-left about dialog: title, release number, two publisher links, the
 * publisher's name, and one button that accepts.
 */
#include "ui/shell/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/ProductInfo.h"
#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

// A centred rich-text link. With external links open, a click hands the address to the system's
// browser instead of emitting linkActivated.
QLabel* Link(const QString& caption, const QString& address, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address, caption), parent);
  label->setOpenExternalLinks(true);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("about"));
  setWindowTitle(QStringLiteral("حول البرنامج"));
  setLayoutDirection(Qt::RightToLeft);
  // A palette colour fills the background only when auto-fill is on, so both steps are needed for
  // the white window.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("جدول الحصص المدرسي"), this);
  QFont titleFont = title->font();
  titleFont.setPointSize(20);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  // The release is shown as a plain number after the caption.
  auto* version = new QLabel(QStringLiteral("الإصدار  ") + QLatin1Char(' ') + QString::number(kProgramRelease), this);
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);
  auto* latest = new QLabel(QStringLiteral("يمكنكم الحصول على أحدث إصدار من موقع البرنامج"), this);
  latest->setAlignment(Qt::AlignCenter);
  layout->addWidget(latest);
  const QString web = QString::fromUtf8(kPublisherWeb);
  layout->addWidget(Link(web, web, this));
  layout->addWidget(Link(QStringLiteral("للاتصال بنا"), web + QStringLiteral("/contact"), this));
  auto* publisher = new QLabel(QString::fromUtf8(kPublisherName), this);
  publisher->setAlignment(Qt::AlignCenter);
  layout->addWidget(publisher);
  auto* go = new QPushButton(QStringLiteral("تابع"), this);
  // As the default button, Enter closes the dialog through accept.
  go->setDefault(true);
  connect(go, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(go, 0, Qt::AlignCenter);
  resize(460, 320);
  // Registers the dialog's help topic number with HelpWindow.
  constexpr int kAboutTopic = 200;
  HelpWindow::OfferHelpKey(*this, kAboutTopic);
}

}  // namespace vantorel
