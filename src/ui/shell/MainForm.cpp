/*
 * The main window shows a banner, five summary lines and two web links. The summary is refreshed
 * on every activation and on Reread. The title follows the document's shown file through its
 * ShownFileChanged signal. The first activation runs on a zero-delay timer: it loads the working
 * file, optionally opens a file given at start, loads settings and shows the start explanation.
 * Closing offers a save when the data are modified, then saves settings and the log, and hides
 * every other window.
 */
#include "ui/shell/MainForm.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "base/AppFolders.h"
#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/SafeAnswer.h"
#include "base/Setting.h"
#include "base/TextUtil.h"
#include "model/Globals.h"
#include "reports/ProductInfo.h"
#include "school/School.h"
#include "storage/SchoolSummary.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/ImportStep.h"
#include "ui/shell/Navigation.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// This is the size of both the lines array in RefreshSummary and fSummary, which are indexed
// together, so the two must stay in step.
constexpr int kSummaryLines = 5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The link opens through QDesktopServices when activated, so the label itself opens nothing.
QLabel* LinkLabel(const QString& caption, const QString& address, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address, caption), parent);
  label->setTextFormat(Qt::RichText);
  QObject::connect(label, &QLabel::linkActivated, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  return label;
}

}  // namespace

TMainForm::TMainForm(Shell& shell, bool installed) : TGeneralInputForm(WindowId::Main, shell), fInstalled(installed) {
  // The title is set once now, and afterwards on each change of the shown file.
  RefreshTitle();
  connect(&shell.Document(), &DesktopDocument::ShownFileChanged, this, &TMainForm::RefreshTitle);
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
  // Each label is named summary0 to summary4, so tests can find it by object name.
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
  // This fills the summary with whatever School holds now. FirstActivation refreshes it again
  // after the working file is loaded.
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

void TMainForm::RefreshTitle() {
  // Example: a working file named data.vtr gives the program title, then a dash, then "data.vtr".
  // Only the file name is used, never the full path.
  QString title = QStringLiteral(" جدول الحصص المدرسي") + QString::number(kProgramRelease);
  // The person always sees whose school this is: the working file's, or the file opened last.
  const std::filesystem::path& shown = shell().Document().ShownFile();
  // An empty shown path leaves the title without a file name.
  if (!shown.empty()) title += QStringLiteral(" — ") + QString::fromStdString(PathText(shown.filename()));
  setWindowTitle(title);
}

QStringList TMainForm::SummaryLines() const {
  QStringList lines;
  for (const QLabel* line : fSummary) lines << line->text();
  return lines;
}

std::string TMainForm::ExplainMsg() { return ClosingExplanation(); }

void TMainForm::Activated() {
  // There are two beeps, 300 ms apart, on every activation, not just the first.
  Beep();
  QTimer::singleShot(300, this, [] { Beep(); });
  // fActivated is set before the timer fires, so a second activation in between cannot schedule
  // FirstActivation twice.
  if (!fActivated) {
    fActivated = true;
    // After the window is on screen, so that the message boxes have their owner.
    QTimer::singleShot(0, this, [this] { FirstActivation(); });
  }
  RefreshSummary();
}

void TMainForm::FirstActivation() {
  if (fInstalled) ShowInfo("تم تركيب البرنامج بنجاح.", "");
  // The working file is loaded and recorded as the shown file before any start file is opened.
  // That way the open becomes an undoable step on top of the working file.
  School().LoadDefault();
  shell().Document().DataSetReplaced();
  shell().Document().SetShownFile(TDataFile::DataPath(DefaultFileName));
  if (!fOpenAtStart.empty()) OpenFileGivenAtStart();
  // Settings are read after the data, whatever the start file did.
  TSetting::LoadFromJson();
  shell().ShowExplainDlg(StartUpExplanation());
  RefreshSummary();
  shell().UpdateActions();
}

void TMainForm::OpenFileGivenAtStart() {
  // When the working file holds no school, the question is skipped and the file opens at once.
  const TSchoolSummary working = SummaryOf(School());
  if (working.HoldsASchool()) {
    const std::filesystem::path workingFile = TDataFile::DataPath(DefaultFileName);
    const std::string question =
        "في ملف العمل " + IsolatedPathText(workingFile) + " المدرسة " + SummaryText(working) + ".\r\n" +
        "وفي الملف " + IsolatedPathText(fOpenAtStart) + " المدرسة " + SummaryText(SummarizeDataFile(fOpenAtStart)) +
        ".\r\n" + "هل أفتح الملف مكان مدرسة ملف العمل؟ تُحفظ نسخة من ملف العمل قبل ذلك، ويمكن التراجع عن الفتح.";
    // Any answer but Yes keeps the working school and reports that the file was not opened.
    if (AskYesNoSafely(question, kConfirmCaption) != Button::Yes) {
      ShowOutcome(QString::fromStdString("لم يُفتح الملف " + IsolatedPathText(fOpenAtStart)));
      return;
    }
  }
  // With sayRestored false, no box is shown. The outcome line appears here, and only when the
  // school was really replaced.
  if (OpenFileAsOneStep(shell().Document(), fOpenAtStart, QStringLiteral("فتح ملف"), "فتح الملف", false))
    ShowOutcome(QString::fromStdString("قُرئت البيانات من " + IsolatedPathText(fOpenAtStart)));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Unmodified data close without any question.
  if (shell().Document().Modified()) {
    switch (AskYesNoCancel("هل أحفظ البيانات قبل إنهاء البرنامج", "إنهاء البرنامج")) {
      // Ignoring the event keeps the window, and the program, open with nothing saved.
      case Button::Cancel: event->ignore(); return;
      case Button::Yes:
        // A save that failed has told the person why; the program stays open so nothing is lost.
        if (!School().SaveFile()) {
          event->ignore();
          return;
        }
        shell().Document().Saved();
        // After a save, the title names the working file again.
        shell().Document().SetShownFile(TDataFile::DataPath(DefaultFileName));
        break;
      // No, or any other answer, quits without saving the data.
      default: break;
    }
  }
  // Settings and the log are saved whether or not the data were.
  TSetting::SaveToJson();
  TLog::Save();
  event->accept();
  // The other windows close with the program.
  for (TGeneralInputForm* window : shell().OpenedWindows())
    if (window != this) window->hide();
}

}  // namespace vantorel
