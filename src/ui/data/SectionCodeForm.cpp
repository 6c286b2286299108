/*
 * Sets up the section-code window on the general data form: a grid with one row per section
 * (number, grade, code, a tick for no pupils) and a panel with the coding kind, the typed code and
 * the no-pupils box. The kind list and the no-pupils box each record their own change through
 * RunGuarded and Change as soon as they are used. The code box is written only by UpdateRecord,
 * when the correct button is used under the custom kind. ShowFields hides or shows the code box
 * and correct button by the kind and loads the chosen section into the fields. PrepareFields loads
 * the kind from the school record with the kind list's signals blocked.
 */
#include "ui/data/SectionCodeForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/CurrentIndex.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "school/School.h"
#include "ui/shell/Commands.h"

namespace vantorel {

// The four columns follow CellText's cases 0 to 3: record number, grade name, code, no-pupils
// tick.
TSectionCodeForm::TSectionCodeForm(Shell& shell)
    : TGeneralDataForm(WindowId::SectionCode, shell,
                       {{QStringLiteral("#"), 81},
                        {QStringLiteral("الصف"), 221},
                        {QStringLiteral("الشعبة"), 160},
                        {QStringLiteral("بلا طلاب"), 90}},
                       false) {
  setWindowTitle(QStringLiteral("رموز الشعب"));
  auto* title = new QLabel(QStringLiteral("رموز الشعب"), PnlFields());
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSize(titleFont.pointSize() + 4);
  title->setFont(titleFont);
  Fields()->addRow(title);
  fKind = new QComboBox(PnlFields());
  fKind->setObjectName(QStringLiteral("kind"));
  // The item index is the stored kind: PrepareFields and KindChosen pass it straight to and from
  // the school record, and item 3 is kCustomKind.
  fKind->addItems({QStringLiteral("1234"), QStringLiteral("ABCD"), QStringLiteral("أبجد"), QStringLiteral("مخصص")});
  Fields()->addRow(QStringLiteral("نوع الترميز:"), fKind);
  fCode = new QLineEdit(PnlFields());
  fCode->setObjectName(QStringLiteral("code"));
  fCodeLabel = new QLabel(QStringLiteral("رمز الشعبة:"), PnlFields());
  Fields()->addRow(fCodeLabel, fCode);
  fWithoutPupils = new QCheckBox(QStringLiteral("بلا طلاب"), PnlFields());
  fWithoutPupils->setObjectName(QStringLiteral("withoutPupils"));
  fWithoutPupils->setAccessibleName(QStringLiteral("الشعبة بلا طلاب"));
  const QString withoutPupilsHint =
      QStringLiteral("شعبة لاجتماعات المعلمين أو مناوباتهم: لا تُحسب حصصها الفارغة ولا فراغاتها، وتُحسب حصص معلميها");
  fWithoutPupils->setToolTip(withoutPupilsHint);
  fWithoutPupils->setStatusTip(withoutPupilsHint);
  Fields()->addRow(fWithoutPupils);
  auto* choose = new QLabel(QStringLiteral("اختر نوع الترميز"), PnlFields());
  choose->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  Fields()->addRow(choose);
  Fields()->addRow(new QLabel(QStringLiteral("(أرقام، حروف إنكليزية، حروف عربية)"), PnlFields()));
  auto* custom = new QLabel(QStringLiteral("أما إذا أردت إدخال رموز الشعب بشكل مختلف فنرجو أن تختار نوع الترميز "
                                           "\"مخصص\"، ثم أدخل الرمز الذي تريد."),
                            PnlFields());
  custom->setWordWrap(true);
  // A wrapped label in the form gets the height of fewer lines than it wraps to at the panel's
  // width, and the buttons below then cover its end.
  custom->setMinimumHeight(custom->fontMetrics().lineSpacing() * 5);
  Fields()->addRow(custom);
  // Only the kind list and the code box are passed to WatchField; the no-pupils box is handled by
  // its own connection below.
  WatchField(fKind);
  WatchField(fCode);
  setTabOrder(fKind, fCode);
  setTabOrder(fCode, fWithoutPupils);
  setTabOrder(fWithoutPupils, CorrectButton());
  // Choosing a kind writes the school record at once, without waiting for the correct button.
  connect(fKind, &QComboBox::currentIndexChanged, this,
          [this](int kind) { RunGuarded([this, kind] { KindChosen(kind); }); });
  // Each click is one step of its own, as the kind of codes is.
  connect(fWithoutPupils, &QCheckBox::toggled, this,
          [this](bool value) { RunGuarded([this, value] { WithoutPupilsChosen(value); }); });
  resize(900, 520);
}

int TSectionCodeForm::RecordCount() const { return School().SectionCount(); }

QString TSectionCodeForm::CellText(int record, int column) const {
  const tSection* section = School().GetSection(record);
  switch (column) {
    case 0: return QString::number(record + 1);
    // A section with no grade shows an empty grade cell.
    case 1: return section->Grade() != nullptr ? QString::fromStdString(section->Grade()->name()) : QString();
    case 2: return QString::fromStdString(section->code());
    case 3: return section->WithoutPupils() ? QStringLiteral("✓") : QString();
    default: return {};
  }
}

tSerialNo* TSectionCodeForm::Record(int record) const { return School().GetSection(record); }

// Never asked: this window deletes nothing.
std::string TSectionCodeForm::DeleteMessage(int /*record*/) const { return {}; }

QWidget* TSectionCodeForm::FirstField() const { return fKind; }

void TSectionCodeForm::PrepareFields() {
  const QSignalBlocker quiet(fKind);
  // Signals are blocked, so loading the stored kind does not reach KindChosen and is not recorded
  // as a change of kind.
  fKind->setCurrentIndex(School().SchoolRec().SectionCode());
}

int TSectionCodeForm::InitialRow() const { return CurrentIndex().Section(); }

void TSectionCodeForm::KindChosen(int kind) {
  Change(QStringLiteral("نوع ترميز الشعب"), [kind] { School().SchoolRec().SetSectionCode(kind); });
}

void TSectionCodeForm::WithoutPupilsChosen(bool value) {
  const int record = CurrentObjectNdx();
  // Nothing is recorded when no section is chosen or when the section already holds this value.
  if (record < 0 || School().GetSection(record)->WithoutPupils() == value) return;
  Change(QStringLiteral("شعبة بلا طلاب"), [record, value] { School().GetSection(record)->SetWithoutPupils(value); });
}

void TSectionCodeForm::ShowFields() {
  // Only custom codes are typed, so only then are the code box and "تصحيح" offered.
  const bool custom = fKind->currentIndex() == kCustomKind;
  fCode->setVisible(custom);
  fCodeLabel->setVisible(custom);
  CorrectButton()->setVisible(custom);
  const int record = CurrentObjectNdx();
  // The blocker keeps setChecked below from running WithoutPupilsChosen while a section's value is
  // only being shown.
  const QSignalBlocker quiet(fWithoutPupils);
  fWithoutPupils->setEnabled(record >= 0);
  if (record < 0) {
    fCode->clear();
    fWithoutPupils->setChecked(false);
    return;
  }
  fWithoutPupils->setChecked(School().GetSection(record)->WithoutPupils());
  // The shown section becomes the current one, which InitialRow reads the next time the window
  // opens.
  CurrentIndex().SetSection(record);
  // Under the other kinds the code box is hidden and is not refilled, so it keeps its old text.
  if (custom) fCode->setText(QString::fromStdString(School().GetSection(record)->code()));
}

void TSectionCodeForm::UpdateRecord() {
  const int record = CurrentObjectNdx();
  // Without a chosen section or under a kind other than custom there is no typed code to write,
  // and the correct button is hidden in that case too.
  if (record < 0 || fKind->currentIndex() != kCustomKind) return;
  // Typed as it is: a custom code may keep its spaces.
  const std::string code = fCode->text().toStdString();
  // ConfirmLookAlike gets the section's present code beside the new one. When it returns false,
  // nothing is written.
  if (!ConfirmLookAlike(fCode, TNamedKind::Section, code, record, School().GetSection(record)->code())) return;
  Change(QStringLiteral("رمز الشعبة"), [record, code] { School().GetSection(record)->SetCode(code); });
}

}  // namespace vantorel
