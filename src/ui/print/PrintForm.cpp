#include "ui/print/PrintForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/AppFolders.h"
#include "base/PersonPort.h"
#include "ui/print/PrinterPrintDevice.h"
#include "ui/shell/QtFileChooser.h"
#include "qt/print/PdfPrintDevice.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/WindowId.h"

namespace vantorel {

namespace {

const char* const kKindCaptions[] = {"جداول المعلمين", "جداول الشعب", "جدول المدرسة"};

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
  for (int kind = 0; kind < 3; ++kind) {
    auto* button = new QRadioButton(QString::fromUtf8(kKindCaptions[kind]), group);
    fKinds->addButton(button, kind);
    groupLayout->addWidget(button);
  }
  fKinds->button(0)->setChecked(true);

  fPdfChoice = new QCheckBox(QStringLiteral("حفظ كملف PDF بدلاً من الطابعة"), this);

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
  layout->addWidget(fPdfChoice);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  HelpWindow::OfferHelpKey(*this, HelpTopic(WindowId::Print));
}

TPrintKind TPrintForm::ChosenKind() const { return static_cast<TPrintKind>(fKinds->checkedId()); }

QAbstractButton* TPrintForm::KindButton(TPrintKind kind) const { return fKinds->button(static_cast<int>(kind)); }

void TPrintForm::PrintChosen() {
  const TPrintKind kind = ChosenKind();
  if (!fPdfChoice->isChecked()) {
    TPrinterPrintDevice printer(this);
    fLastResult = PrintKind(kind, printer);
    if (fLastResult == TPrintResult::Printed)
      emit Printed(
          QStringLiteral("أُرسلت %1 إلى الطابعة").arg(QString::fromUtf8(kKindCaptions[static_cast<int>(kind)])));
    return;
  }
  TFileDialogSpec spec;
  spec.title = "حفظ كملف PDF";
  spec.filter = "PDF|*.pdf";
  spec.defaultExtension = "pdf";
  spec.initialName = std::string(kKindCaptions[static_cast<int>(kind)]) + ".pdf";
  spec.initialFolder = TAppFolders::GetDataFolder();
  const std::optional<std::filesystem::path> file = fChooseFile(spec);
  if (!file) {
    fLastResult = TPrintResult::Cancelled;
    return;
  }
  const QString path = QString::fromStdString(PathText(*file));
  {
    WaitCursor busy;
    TPdfPrintDevice pdf(path, {});
    fLastResult = PrintKind(kind, pdf);
  }
  // The path isolated left to right, or its slashes wander to the Arabic side.
  if (fLastResult == TPrintResult::Printed)
    emit Printed(QStringLiteral("كُتب الملف ") + QChar(0x2066) + path + QChar(0x2069));
}

}  // namespace vantorel
