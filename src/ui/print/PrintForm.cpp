/*
 * Builds the print dialog and prints from it. The kinds are radio buttons whose ids are the
 * TPrintKind values. The subject and rooms boxes and the school address write run-wide state as
 * they change, so the form reopens as it was left. The print button turns the chosen kind and
 * boxes into a callback for PrintOnPrinterOrPdf. That function prints either on a printer device
 * or, once a file is chosen, on a PDF device, sets the outcome text on success, and answers the
 * result that PrintChosen keeps and emits when printed.
 */
#include "ui/print/PrintForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/AppFolders.h"
#include "base/PersonPort.h"
#include "base/Setting.h"
#include "qt/print/PdfPrintDevice.h"
#include "school/School.h"
#include "ui/print/PrinterPrintDevice.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/shell/WindowId.h"

namespace vantorel {

namespace {

// Indexed by the kind's id, so the order must follow TPrintKind; each caption also names the PDF
// file and the printer message, and kKindCount must equal the number of entries.
const char* const kKindCaptions[] = {"جداول المعلمين", "جداول الشعب", "جدول المدرسة", "جداول القاعات"};
constexpr int kKindCount = 4;

}  // namespace

TPrintForm::TPrintForm(QWidget* parent, TFileChooser chooseFile)
    : QDialog(parent), fChooseFile(chooseFile ? std::move(chooseFile) : TFileChooser(ChooseFileWithDialog)) {
  setWindowTitle(QStringLiteral("الطباعة"));
  // A fixed dialog with a title but no buttons in its title bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setLayoutDirection(Qt::RightToLeft);

  auto* group = new QGroupBox(QStringLiteral("الطباعة"), this);
  auto* groupLayout = new QVBoxLayout(group);
  fKinds = new QButtonGroup(this);
  for (int kind = 0; kind < kKindCount; ++kind) {
    auto* button = new QRadioButton(QString::fromUtf8(kKindCaptions[kind]), group);
    fKinds->addButton(button, kind);
    groupLayout->addWidget(button);
  }
  // Checking the first kind gives ChosenKind a checked id from the start; the exclusive group then
  // keeps one checked.
  fKinds->button(0)->setChecked(true);

  // Both choices are kept for the run, so the window opens again as the person left it.
  TPrintOptions& kept = PrintOptions();
  fShowSubject = new QCheckBox(QStringLiteral("إظهار المادة"), this);
  fShowSubject->setToolTip(QStringLiteral("في جداول المعلمين: اسم المادة بجانب رمز الشعبة"));
  fShowSubject->setChecked(kept.showSubject);
  // Each toggle writes the run-wide options at once, so a choice survives even when the form is
  // cancelled.
  connect(fShowSubject, &QCheckBox::toggled, this, [](bool on) { PrintOptions().showSubject = on; });
  // A school without rooms shows the box off, without forgetting the choice for one that has them.
  const bool hasRooms = School().HasRooms();
  fShowRooms = new QCheckBox(QStringLiteral("إظهار القاعات"), this);
  // Ticked before the connect below, so building the form never writes the kept choice.
  fShowRooms->setChecked(hasRooms && kept.showRooms);
  connect(fShowRooms, &QCheckBox::toggled, this, [](bool on) { PrintOptions().showRooms = on; });
  // A disabled box cannot be toggled by the person, so kept.showRooms stays for a school that has
  // rooms.
  fShowRooms->setEnabled(hasRooms);
  fShowRooms->setToolTip(
      QString::fromUtf8(hasRooms ? "في جداول المعلمين والشعب: قاعة كل درس تحت الدرس" : kNoRoomsHint));
  QAbstractButton* roomsKind = KindButton(TPrintKind::RoomTimetables);
  roomsKind->setEnabled(hasRooms);
  roomsKind->setToolTip(QString::fromUtf8(hasRooms ? "أسبوع كل قاعة في صفحة" : kNoRoomsHint));
  fPdfChoice = new QCheckBox(QStringLiteral("حفظ كملف PDF بدلاً من الطابعة"), this);

  // The school's own address heads every page; kept in the settings, so it is asked once.
  auto* webLabel = new QLabel(QStringLiteral("عنوان موقع المدرسة (أعلى كل صفحة):"), this);
  fWebAddress = new QLineEdit(QString::fromStdString(SchoolWebAddress), this);
  fWebAddress->setPlaceholderText(QStringLiteral("اختياري"));
  fWebAddress->setLayoutDirection(Qt::LeftToRight);
  webLabel->setBuddy(fWebAddress);
  // textEdited fires on the person's edits only, not on the text set above; the trimmed address is
  // stored at once.
  connect(fWebAddress, &QLineEdit::textEdited, this,
          [](const QString& address) { SchoolWebAddress = address.trimmed().toStdString(); });

  fPrintButton = new QPushButton(QStringLiteral("ا&طبع"), this);
  fPrintButton->setToolTip(QStringLiteral("إرسال إلى الطابعة"));
  fPrintButton->setDefault(true);
  fCancelButton = new QPushButton(QStringLiteral("إل&غاء الامر"), this);
  connect(fPrintButton, &QPushButton::clicked, this, &TPrintForm::PrintChosen);
  connect(fCancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(fPrintButton);
  buttons->addWidget(fCancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(fShowSubject);
  layout->addWidget(fShowRooms);
  layout->addWidget(fPdfChoice);
  layout->addWidget(webLabel);
  layout->addWidget(fWebAddress);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  HelpWindow::OfferHelpKey(*this, HelpTopic(WindowId::Print));
}

// addButton gave each button its TPrintKind value as id, so the cast yields the chosen kind.
TPrintKind TPrintForm::ChosenKind() const { return static_cast<TPrintKind>(fKinds->checkedId()); }

QAbstractButton* TPrintForm::KindButton(TPrintKind kind) const { return fKinds->button(static_cast<int>(kind)); }

void TPrintForm::PrintChosen() {
  const TPrintKind kind = ChosenKind();
  // Read at click time; a disabled rooms box is unticked, so a school without rooms prints none.
  const TPrintOptions options{.showSubject = fShowSubject->isChecked(), .showRooms = fShowRooms->isChecked()};
  QString outcome;
  // The callback copies kind and options; fLastResult keeps the result for callers after the
  // click.
  fLastResult = PrintOnPrinterOrPdf(
      this, fPdfChoice->isChecked(), fChooseFile, kKindCaptions[static_cast<int>(kind)], QDate::currentDate(),
      [kind, options](TPrintDevice& device) { return PrintKind(kind, device, options); }, outcome);
  // Only a finished print emits the outcome; the form stays open either way.
  if (fLastResult == TPrintResult::Printed) emit Printed(outcome);
}

TPrintResult PrintOnPrinterOrPdf(QWidget* parent, bool pdf, const TFileChooser& chooseFile, const std::string& caption,
                                 const QDate& day, const std::function<TPrintResult(TPrintDevice&)>& print,
                                 QString& outcome) {
  // Printer path: the outcome text is set only when printing succeeded.
  if (!pdf) {
    TPrinterPrintDevice printer(parent);
    const TPrintResult result = print(printer);
    if (result == TPrintResult::Printed)
      outcome = QStringLiteral("أُرسلت %1 إلى الطابعة").arg(QString::fromStdString(caption));
    return result;
  }
  TFileDialogSpec spec;
  spec.title = "حفظ كملف PDF";
  spec.filter = "PDF|*.pdf";
  spec.defaultExtension = "pdf";
  // The suggested name is the caption, a space, the day as year-month-day, and .pdf.
  spec.initialName = caption + " " + day.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + ".pdf";
  spec.initialFolder = TAppFolders::GetDataFolder();
  const std::optional<std::filesystem::path> file = chooseFile(spec);
  // No file chosen means nothing is written and Cancelled is answered.
  if (!file) return TPrintResult::Cancelled;
  const QString path = QString::fromStdString(PathText(*file));
  TPrintResult result = TPrintResult::Failed;
  {
    WaitCursor busy;
    TPdfPrintDevice device(path, {});
    result = print(device);
  }
  if (result == TPrintResult::Printed)
    outcome = QStringLiteral("كُتب الملف ") + QString::fromStdString(IsolatedPathText(*file));
  return result;
}

}  // namespace vantorel
