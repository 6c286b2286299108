#include "ui/shell/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "reports/ProductInfo.h"

namespace vantorel {
namespace {

QString PageOf(int topic) { return QStringLiteral("qrc:/guide/%1.html").arg(topic); }

}  // namespace

HelpWindow& HelpWindow::Instance() {
  static HelpWindow* window = new HelpWindow();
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

QString HelpWindow::CurrentPage() const { return fBrowser->source().toString(); }

}  // namespace vantorel
