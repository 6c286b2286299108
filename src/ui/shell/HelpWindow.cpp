#include "ui/shell/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "reports/ProductInfo.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

QString PageOf(int topic) { return QStringLiteral("qrc:/guide/%1.html").arg(topic); }

// Qt lays every table out left to right, whatever its direction, so the guide's pages (right to left
// throughout) have each row's cells turned round before Qt reads them: the first column comes to the
// right, as in a browser. A table narrower than the page goes to the right edge too.
QString TablesRightToLeft(QString page) {
  static const QRegularExpression row(
      QStringLiteral("(<tr\\b[^>]*>)(.*?)(</tr>)"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression cell(
      QStringLiteral("<(t[dh])\\b[^>]*>.*?</\\1>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression table(QStringLiteral("<table\\b"), QRegularExpression::CaseInsensitiveOption);
  QString mirrored;
  qsizetype done = 0;
  for (auto rows = row.globalMatch(page); rows.hasNext();) {
    const QRegularExpressionMatch match = rows.next();
    QStringList cells;
    for (auto found = cell.globalMatch(match.captured(2)); found.hasNext();) cells.prepend(found.next().captured());
    mirrored += QStringView(page).mid(done, match.capturedStart() - done);
    mirrored += match.captured(1) + cells.join(QString()) + match.captured(3);
    done = match.capturedEnd();
  }
  mirrored += QStringView(page).mid(done);
  return mirrored.replace(table, QStringLiteral("<table align=\"right\""));
}

// The guide's pages, with their tables right to left.
class GuideBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || resource.userType() != QMetaType::QByteArray) return resource;
    return TablesRightToLeft(QString::fromUtf8(resource.toByteArray()));
  }
};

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
  fBrowser = new GuideBrowser(this);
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
  // On a small screen its bottom, and the end of every page, would lie under the screen's edge.
  PlaceOnScreen(*this);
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
