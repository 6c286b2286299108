#include "ui/shell/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "reports/ProductInfo.h"

namespace vantorel {
namespace {

QString PageOf(int topic) { return QStringLiteral("qrc:/guide/%1.html").arg(topic); }

}  // namespace

HelpWindow& HelpWindow::Instance() {
  // Made again should a dialog that held it go without giving it back.
  static QPointer<HelpWindow> window;
  if (window == nullptr) window = new HelpWindow();
  return *window;
}

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QStringLiteral("دليل الاستخدام"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout();
  auto* back = new QPushButton(QStringLiteral("رجوع"), this);
  auto* contents = new QPushButton(QStringLiteral("المحتويات"), this);
  buttons->addWidget(back);
  buttons->addWidget(contents);
  buttons->addStretch();
  layout->addLayout(buttons);
  fBrowser = new QTextBrowser(this);
  fBrowser->setOpenExternalLinks(true);
  layout->addWidget(fBrowser);
  connect(back, &QPushButton::clicked, fBrowser, &QTextBrowser::backward);
  connect(contents, &QPushButton::clicked, this,
          [this] { fBrowser->setSource(QUrl(QStringLiteral("qrc:/guide/index.html"))); });
  resize(760, 640);
}

bool HelpWindow::HasTopic(int topic) { return QFile::exists(QStringLiteral(":/guide/%1.html").arg(topic)); }

void HelpWindow::ShowTopic(int topic) {
  if (!HasTopic(topic)) {
    ShowInfo(std::string("يمكنك قراءة أحدث تعديل لدليل المستخدم على الموقع") + " " + kPublisherWeb, "");
    return;
  }
  fBrowser->setSource(QUrl(PageOf(topic)));
  show();
  raise();
  activateWindow();
}

void HelpWindow::OfferHelpKey(QDialog& dialog, int topic) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  QObject::connect(key, &QShortcut::activated, &dialog, [&dialog, topic] {
    HelpWindow& help = Instance();
    // A modal dialog blocks every window but its own, so the guide is one of its windows while it
    // waits, and goes back to being a window of its own when the dialog ends.
    if (help.parentWidget() != &dialog) {
      help.setParent(&dialog, Qt::Window);
      QObject::connect(
          &dialog, &QDialog::finished, &help,
          [&help] {
            const bool shown = help.isVisible();
            help.setParent(nullptr, Qt::Window);
            if (shown) help.show();
          },
          Qt::SingleShotConnection);
    }
    help.ShowTopic(topic);
  });
}

QString HelpWindow::CurrentPage() const { return fBrowser->source().toString(); }

}  // namespace vantorel
