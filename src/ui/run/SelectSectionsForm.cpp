/*
 * A dialog listing the school's sections, each with a check box, ticked from the current index's
 * chosen section set. The three buttons tick the sections with lessons left, tick all or untick
 * all. The caller reads Selection after the dialog is accepted. Selection and TickRemaining treat
 * list row i as section i.
 */
#include "ui/run/SelectSectionsForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/CurrentIndex.h"
#include "model/Section.h"
#include "school/School.h"
#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

// The set holds byte values: sections past the 256th can never be chosen.
constexpr int kLastSetIndex = 255;

}  // namespace

TSelectSectionsForm::TSelectSectionsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("select-sections"));
  setWindowTitle(QStringLiteral("قائمة الشعب"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("اختر الشعب التي تريد أن ترى جدول معلميها:"), this));
  fList = new QListWidget(this);
  const TVtSet& chosen = CurrentIndex().SelectedSectionSet();
  for (const tSection* section : School().Sections()) {
    auto* line = new QListWidgetItem(QString::fromStdString(section->code()), fList);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    const int index = section->ndx();
    // A section whose index is above kLastSetIndex always starts unticked, because the set cannot
    // hold it.
    line->setCheckState(index <= kLastSetIndex && chosen.Contains(index) ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(fList);

  auto* row = new QHBoxLayout();
  auto* remaining = new QPushButton(QStringLiteral("اختيار ال&شعب الباقية"), this);
  auto* all = new QPushButton(QStringLiteral(" اختيار ال&كل"), this);
  auto* none = new QPushButton(QStringLiteral("إلغاء الك&ل"), this);
  connect(remaining, &QPushButton::clicked, this, &TSelectSectionsForm::TickRemaining);
  connect(all, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { TickAll(false); });
  row->addWidget(remaining);
  row->addWidget(all);
  row->addWidget(none);
  layout->addLayout(row);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("&موافق"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("إل&غاء"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(360, 480);
  // The dialog's help key opens this topic.
  constexpr int kSectionChoiceTopic = 2975;
  HelpWindow::OfferHelpKey(*this, kSectionChoiceTopic);
}

void TSelectSectionsForm::TickRemaining() {
  // Sections with lessons left to place are ticked and every other section is unticked, so earlier
  // ticks are not kept.
  for (int i = 0; i < fList->count(); ++i)
    fList->item(i)->setCheckState(School().GetSection(i)->RemainPeriodCount() > 0 ? Qt::Checked : Qt::Unchecked);
}

void TSelectSectionsForm::TickAll(bool ticked) {
  for (int i = 0; i < fList->count(); ++i) fList->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

TVtSet TSelectSectionsForm::Selection() const {
  TVtSet chosen;
  // Rows past kLastSetIndex are never read, so ticking them has no effect on the result.
  for (int i = 0; i < fList->count() && i <= kLastSetIndex; ++i)
    if (fList->item(i)->checkState() == Qt::Checked) chosen.Add(i);
  return chosen;
}

}  // namespace vantorel
