/*
 * Collects where the timetables' site goes, whether term calendars go with it and whether to open
 * its home page, then publishes when the publish button is pressed. The constructor builds the
 * form and ties the calendars box to both date fields. Publish checks the folder and the term,
 * writes the site and opens its index file. Any refusal shows in the red problem label while the
 * dialog stays open. The dialog is accepted only after the site is written and, when asked, its
 * home page opened.
 */
#include "ui/publish/PublishDialog.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/AppFolders.h"
#include "platform/OpenWithProgram.h"
#include "publish/PublishSite.h"
#include "publish/SiteFiles.h"
#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

constexpr int kHelpTopic = 1180;

// Copies year, month and day as they stand, with no shift in month numbering.
TDate DateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QDateEdit* DateField(const QDate& date) {
  auto* field = new QDateEdit(date);
  field->setCalendarPopup(true);
  field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  field->setLayoutDirection(Qt::LeftToRight);  // a date reads left to right, as in the pages and calendars
  // Off until the calendars box is ticked, which the constructor's connections turn on.
  field->setEnabled(false);
  return field;
}

}  // namespace

TPublishDialog::TPublishDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("نشر الجداول"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(QStringLiteral(
      "يكتب البرنامج جداول الشعب والمعلمين وجدول المدرسة صفحاتِ موقع في مجلد واحد: تُفتح من القرص مباشرة، "
      "أو من ذاكرة USB، أو من أي خادم ويب، على الهاتف والحاسوب، وتُطبع كل صفحة جدولاً على ورقة A4."));
  about->setWordWrap(true);
  layout->addWidget(about);

  auto* form = new QFormLayout;
  auto* folderRow = new QHBoxLayout;
  fFolder = new QLineEdit(QString::fromStdString(PathText(TAppFolders::GetDataFolder() / "timetables")));
  fFolder->setLayoutDirection(Qt::LeftToRight);
  auto* choose = new QPushButton(QStringLiteral("اختيار…"));
  folderRow->addWidget(fFolder, 1);
  folderRow->addWidget(choose);
  form->addRow(QStringLiteral("المجلد:"), folderRow);

  fCalendars = new QCheckBox(QStringLiteral("ملفات تقويم لكل معلم وشعبة (iCalendar) للفصل الدراسي"));
  form->addRow(fCalendars);
  const QDate today = QDate::currentDate();
  fTermStart = DateField(today);
  // The term's end is offered sixteen weeks after today, that is 112 days on.
  fTermEnd = DateField(today.addDays(7 * 16));
  form->addRow(QStringLiteral("بداية الفصل:"), fTermStart);
  form->addRow(QStringLiteral("نهاية الفصل:"), fTermEnd);
  fOpen = new QCheckBox(QStringLiteral("افتح الصفحة الرئيسية في المتصفح بعد النشر"));
  fOpen->setChecked(true);
  form->addRow(fOpen);
  layout->addLayout(form);

  fProblem = new QLabel;
  fProblem->setWordWrap(true);
  fProblem->setStyleSheet(QStringLiteral("color: #a00000;"));
  fProblem->setVisible(false);
  layout->addWidget(fProblem);

  auto* buttons = new QDialogButtonBox;
  fPublish = buttons->addButton(QStringLiteral("نشر"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("إلغاء"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  setMinimumWidth(560);

  connect(choose, &QPushButton::clicked, this, &TPublishDialog::ChooseFolder);
  // Both date fields follow the calendars box, so they can be edited only when calendars will be
  // written.
  connect(fCalendars, &QCheckBox::toggled, fTermStart, &QWidget::setEnabled);
  connect(fCalendars, &QCheckBox::toggled, fTermEnd, &QWidget::setEnabled);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPublishDialog::Publish);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  HelpWindow::OfferHelpKey(*this, kHelpTopic);
}

void TPublishDialog::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("مجلد الموقع"), fFolder->text());
  if (!folder.isEmpty()) fFolder->setText(QDir::toNativeSeparators(folder));
}

void TPublishDialog::Publish() {
  // Each refusal shows its text in the problem label and returns without accepting, so the person
  // can fix the entry and press again.
  const auto refuse = [this](const QString& text) {
    fProblem->setText(text);
    fProblem->setVisible(true);
  };
  const QString folderText = fFolder->text().trimmed();
  if (folderText.isEmpty()) return refuse(QStringLiteral("اكتب مجلد الموقع أو اختره."));
  // Without the calendars box the term stays empty, so the date fields are neither read nor
  // checked.
  TPublishOptions options{TodayDate(), std::nullopt};
  if (fCalendars->isChecked()) {
    options.term = TTerm{DateOf(fTermStart->date()), DateOf(fTermEnd->date()), UtcStamp()};
    // A non-empty text from TermProblem refuses the term before anything is written to the folder.
    if (const std::string problem = TermProblem(*options.term); !problem.empty())
      return refuse(QString::fromStdString(problem));
  }
  const std::filesystem::path folder = folderText.toStdString();
  if (const std::string problem = PublishSite(folder, options); !problem.empty())
    return refuse(QString::fromStdString(problem));
  // The site is written by now, so a problem left from an earlier press is hidden.
  fProblem->setVisible(false);
  if (fOpen->isChecked()) {
    // The opener's own words are English and name no way on; the person needs the file's place.
    if (!OpenWithAssociatedProgram(folder / kIndexFile))
      return refuse(QStringLiteral("نُشرت الجداول، لكن لم يُفتح متصفح يعرضها. افتح بمتصفحك الملف\n") +
                    QString::fromStdString(IsolatedPathText(folder / kIndexFile)));
  }
  // Reached only when publishing succeeded and, if asked, the index page was opened.
  accept();
}

}  // namespace vantorel
