#include "ui/shell/MainForm.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/Setting.h"
#include "base/TextUtil.h"
#include "model/Globals.h"
#include "reports/ProductInfo.h"
#include "school/School.h"
#include "ui/shell/Navigation.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

constexpr int kSummaryLines = 5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* LinkLabel(const QString& caption, const QString& address, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address, caption), parent);
  label->setTextFormat(Qt::RichText);
  QObject::connect(label, &QLabel::linkActivated, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  return label;
}

}  // namespace

TMainForm::TMainForm(Shell& shell, bool installed) : TGeneralInputForm(WindowId::Main, shell), fInstalled(installed) {
  setWindowTitle(QStringLiteral(" جدول الحصص المدرسي") + QString::number(kProgramRelease));
  setStatusTip(QStringLiteral("اختر من شريط القوائم أو اضغط زر التالي"));
  QFont large = font();
  large.setPointSize(16);
  setFont(large);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* banner = new QLabel(QStringLiteral("جدول الحصص المدرسي"), central);
  QFont bannerFont = large;
  bannerFont.setPointSize(28);
  bannerFont.setBold(true);
  banner->setFont(bannerFont);
  banner->setAlignment(Qt::AlignCenter);
  layout->addWidget(banner);
  for (int i = 0; i < kSummaryLines; ++i) {
    auto* line = new QLabel(central);
    line->setTextFormat(Qt::PlainText);  // the school's name is shown as typed, never as markup
    line->setObjectName(QStringLiteral("summary%1").arg(i));
    layout->addWidget(line);
    fSummary.push_back(line);
  }
  layout->addStretch();
  const QString web = QString::fromUtf8(kPublisherWeb);
  layout->addWidget(LinkLabel(web, web, central));
  layout->addWidget(LinkLabel(QStringLiteral("سؤال وجواب"), web + QStringLiteral("/faq"), central));
  setCentralWidget(central);
  resize(900, 600);
  RefreshSummary();
}

void TMainForm::RefreshSummary() {
  const tSchool& school = School();
  const std::string lines[kSummaryLines] = {
      Format("%s: %s", "اسم المدرسة", school.SchoolRec().name().c_str()),
      Format("%s: %d", "عدد المعلمين", school.TeacherCount()),
      Format("%s: %d", "عدد الشعب", school.SectionCount()),
      Format("%s: %d", "مجموع حصص الشعب", school.TotalPeriodCount()),
      Format("%s: %d", "مجموع الحصص الباقية", school.RemainPeriodCount()),
  };
  for (int i = 0; i < kSummaryLines; ++i) fSummary[i]->setText(Text(lines[i]));
}

QStringList TMainForm::SummaryLines() const {
  QStringList lines;
  for (const QLabel* line : fSummary) lines << line->text();
  return lines;
}

std::string TMainForm::ExplainMsg() { return ClosingExplanation(); }

void TMainForm::Activated() {
  Beep();
  QTimer::singleShot(300, this, [] { Beep(); });
  if (!fActivated) {
    fActivated = true;
    // After the window is on screen, so that the message boxes have their owner.
    QTimer::singleShot(0, this, [this] { FirstActivation(); });
  }
  RefreshSummary();
}

void TMainForm::FirstActivation() {
  if (fInstalled) ShowInfo("تم تركيب البرنامج بنجاح.", "");
  School().LoadDefault();
  if (!fOpenAtStart.empty()) {
    // The file replaces whatever the start loaded, and the person has changed nothing yet (the
    // stack is clean): no question whether to save first.
    shell().Document().FollowCleanState();
    School().RestoreFile([this](const TFileDialogSpec&) { return std::optional(fOpenAtStart); });
  }
  shell().Document().DataSetReplaced();
  TSetting::LoadFromJson();
  shell().ShowExplainDlg(StartUpExplanation());
  RefreshSummary();
  shell().UpdateActions();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (shell().Document().Modified()) {
    switch (AskYesNoCancel("هل أحفظ البيانات قبل إنهاء البرنامج", "إنهاء البرنامج")) {
      case Button::Cancel: event->ignore(); return;
      case Button::Yes:
        // A save that failed has told the person why; the program stays open so nothing is lost.
        if (!School().SaveFile()) {
          event->ignore();
          return;
        }
        shell().Document().Saved();
        break;
      default: break;
    }
  }
  TSetting::SaveToJson();
  TLog::Save();
  event->accept();
  // The other windows close with the program.
  for (TGeneralInputForm* window : shell().OpenedWindows())
    if (window != this) window->hide();
}

}  // namespace vantorel
